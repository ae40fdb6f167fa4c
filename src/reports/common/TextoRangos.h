#pragma once

#include <QString>
#include <QStringList>

namespace reports {

// What a report was asked for, in the words its header prints under the title, on every page:
//
//     Cuentas: 1 a 3999999999 — Fechas: 01/01/2025 a 31/12/2025 — Excluye proformas
//
// The dialogs pass it to the report as the formula "rangos", as they pass the company's name.

// Whether the word for "all of them" agrees with a feminine or a masculine name.
enum class Genero { Femenino, Masculino };

// One range of two boxes: "Cuentas: 1 a 39", "Cuentas: desde 1", "Cuentas: hasta 39", or
// "Cuentas: todas" (todos) when both are blank.
QString DescribirRango(const QString& nombre, const QString& desde, const QString& hasta,
                       Genero genero = Genero::Femenino);
// One value: "Estructura: 001 - Flujo de fondos"; "Estructura: todas" when blank.
QString DescribirValor(const QString& nombre, const QString& valor, Genero genero = Genero::Femenino);
// The parts in order, the blank ones left out, joined by " — ".
QString UnirRangos(const QStringList& partes);
// The formula assignment that carries the text: rangos = '<texto>'. The runner reads the text up to
// the last quote, so that a quote inside stays text.
QString FormulaRangos(const QString& texto);

} // namespace reports
