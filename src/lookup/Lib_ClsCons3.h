#pragma once

#include "lookup/Coleccion.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace lookup {

// The look-up driver: turns a table name (or a finished SELECT) into a statement, shows the list
// window (or the tree window) modally and leaves the choice in its public variables.
//
//     lookup::Lib_ClsCons3& c = lookup::gConsulta();
//     c.CampoDevuelto = "CODIGO";
//     QString where = "TITULO = 0";
//     c.ConsultaSearch("MA_CUENTAS", nullptr, nullptr, nullptr, &where);
//     const QString codigo = c.ValorDevuelto.toString();   // "" after a cancel
class Lib_ClsCons3 {
public:
    // Reads "MostrarStockenConsultas", "Stk_Nivel1" .. "Stk_Nivel4" and "UsaConsultaLike".
    Lib_ClsCons3();
    ~Lib_ClsCons3();
    Lib_ClsCons3(const Lib_ClsCons3&) = delete;
    Lib_ClsCons3& operator=(const Lib_ClsCons3&) = delete;

    // --- public variables, in slot order ---
    QVariant StkNivel1;
    QVariant StkNivel2;
    QVariant StkNivel3;
    QVariant StkNivel4;
    QString MuestraStock;
    // Created empty with the object; the look-ups never read it (callers may pass it on).
    Coleccion CmpsDevueltos;
    // The ticked rows' values, or the columns named in CmpsDevueltos; Nothing when none came back.
    Coleccion Valores;
    Coleccion Cantidades;
    // Check boxes in the next look-up; cleared after every look-up that showed a window.
    bool Checks = false;
    // The value chosen in the last look-up; "" after a cancel.
    QVariant ValorDevuelto;
    // The connection string of the look-ups: DB_Dll's when empty at the time of a look-up.
    QString gConnString;
    // The definitions file, and whether a table name is looked up in it first.
    QString gRutaMascaraConsultas;
    bool gUsarMascarasConsultas = false;
    bool UsaCantidades = false;
    // The column whose value comes back in ValorDevuelto; cleared after every look-up that
    // showed a window.
    QString CampoDevuelto;

    // The pick list over a table or view name, or over a finished statement (any text holding
    // "SELECT"). The pointer arguments are VB's optional arguments by reference: nullptr leaves
    // them out. The driver writes the search column it settled on into *CampoBusqueda and the
    // condition as it used it into *Where; after the look-up the collection *CmpsDevueltos is
    // emptied and the caller's reference set to Nothing.
    void ConsultaSearch(const QString& Sql, Coleccion* CmpsDevueltos = nullptr, QString* Clave = nullptr,
                        QString* CampoBusqueda = nullptr, QString* Where = nullptr, QString* SentenciaOpcional = nullptr,
                        bool* TreeView = nullptr, QString* ValoresDefault = nullptr);

    // Nothing to save.
    void GrabaConsultaDefault() {}

    // A list of options with check boxes. Each option's first character is its initial tick ("1"
    // ticked) and the rest is shown; the options come as the list, or as one list in its first
    // element. The ticked options come back in Valores; the result is always "".
    QString CheckOpciones(const QString& Titulo, const Coleccion& CmpsDevueltos, const QVariantList& Opc);
    // A single choice among options shown as they are; "" when cancelled.
    QString MenuOpciones(const QString& Titulo, const QVariantList& Opc);
    // A single choice among the lines of a text file; "" when cancelled or when there is no file.
    QString ConsultaDesdeArchivo(const QString& Titulo, const QString& QueArchivo, const QString& Separador = {});

    // The statement ConsultaSearch builds for a request, without showing a window: `sinCampo`
    // tells that the definitions record names a single column and no search column was given.
    QString ArmarSentencia(const QString& Sql, QString& CampoBusqueda, QString& Where, const QString& SentenciaOpcional,
                           bool* sinCampo = nullptr);

private:
    bool mUsaConsultaLike = false;
};

// The shared driver, created on first use with the settings that start-up left in
// app::gConsultaSettings.
Lib_ClsCons3& gConsulta();

} // namespace lookup
