#pragma once

#include "platform/vb/Currency.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace rules {
class Lbc_Asiento;
}

namespace cashflow_assets {

// One row of the fixed-asset schedule as it goes into AUX_ANEXOA: the title account, the asset's
// account and code, and the amount columns COLUMNA2 to COLUMNA11 by their number. A column that
// no step of the row set stays empty (NULL in the table).
//   2 value at the start of the year (with the restatement of 11 added at the end)
//   3 additions, 4 disposals, 5 value at the end = 2 + 3 - 4
//   6 depreciation accumulated at the start, 7 of the disposals, 8 of the year,
//   9 accumulated at the end = 6 - 7 + 8 (+ what a carried-over calculation adds)
//  10 net value = 5 - 9, 11 restatement of the cost (CA_VC - COSTO)
struct FilaAnexoA {
    QString cuentaTitulo;
    QString cuenta;
    qint32 codigo = 0;
    std::array<std::optional<vb::Currency>, 12> columnas;

    std::optional<vb::Currency>& columna(int numero) { return columnas.at(size_t(numero)); }
    const std::optional<vb::Currency>& columna(int numero) const { return columnas.at(size_t(numero)); }
};

// What the schedule reads of one asset (novelty 0) or of one of its later movements.
struct EntradaAnexoA {
    QString cuenta;                 // trimmed; empty when the asset has none
    qint32 codigo = 0;
    qint32 novedad = 0;             // ID of MA_BIENES_NOVEDADES, 0 for the asset itself
    QDate compra;                   // purchase date, or the movement's date
    std::optional<QDate> baja;      // disposal date of the asset, none while in service
    vb::Currency costo;
};

// A row of the depreciation calculation (MV_CALCULO_BIENES) with its values as stored.
struct CalculoBien {
    QVariant costo;
    QVariant caVc;
    QVariant depEjercicio;
    QVariant depAcumulada;
    QVariant depAjustada;
    QVariant idControl;
};

// The calculation rows the schedule of a period may look at, found by account (compared as the
// server compares texts: letter case and trailing blanks ignored), asset, novelty and period.
// Of two rows with the same keys the first one added is kept.
class CalculosBienes {
public:
    void Agregar(const QString& cuenta, qint32 codigo, qint32 novedad, qint32 periodo, const CalculoBien& fila);
    const CalculoBien* Buscar(const QString& cuenta, qint32 codigo, qint32 novedad, qint32 periodo) const;
    qsizetype size() const { return filas_.size(); }

private:
    QHash<QString, CalculoBien> filas_;
};

// The account-code length up to each level.
struct LargosNiveles {
    int capitulo = 0;
    int subcapitulo = 0;
    int rubro = 0;
    int subrubro = 0;
    int cuenta = 0;
    int subcuenta = 0;

    // As the configuration gives them (CargarDigitosNiveles and CargarLargosNiveles).
    static LargosNiveles DeLaConfiguracion();
};

// The title account of an account: the code cut to the length of the level above its own. An
// account whose length is no level length of the chart is cut to the longest level length
// shorter than it, and is its own title when there is none.
QString CuentaTituloAnexoA(const QString& cuenta, const LargosNiveles& largos);

// The schedule of one entry for the fiscal period `periodo`, which runs from `inicio` to `fin`
// (both days inside): its case by the purchase and disposal dates, the calculation row of the
// period or, failing that, of the latest earlier period, and the closing sums. Raises error 94
// when a carried-over calculation row lacks the amounts its depreciation needs.
FilaAnexoA CalcularFilaAnexoA(const EntradaAnexoA& entrada, qint32 periodo, const QDate& inicio, const QDate& fin,
                              const CalculosBienes& calculos, const LargosNiveles& largos);

// The fill of the station's rows of AUX_ANEXOA for one fiscal period: the station's old rows
// deleted and one row written for every asset registered up to the period and not disposed of
// before it, and for every novelty of those assets up to the period, all in one transaction.
// A failure is shown to the operator, who may try the whole fill again; otherwise the
// station's previous rows stay as they were.
class AnexoATabla {
public:
    AnexoATabla();
    ~AnexoATabla();
    AnexoATabla(const AnexoATabla&) = delete;
    AnexoATabla& operator=(const AnexoATabla&) = delete;

    // True when the station's rows of the period are in place.
    bool Generar(const QString& periodo);

    // The rows of the last fill, in the order they were written.
    const std::vector<FilaAnexoA>& filas() const { return filas_; }

    // The routine name the error dialog shows.
    static QString Rutina() { return QStringLiteral("Genera_Axiliar_AnexoA"); }

private:
    void Llenar(qint32 periodo, const QDate& inicio, const QDate& fin);

    std::unique_ptr<rules::Lbc_Asiento> asiento_;
    std::vector<FilaAnexoA> filas_;
};

} // namespace cashflow_assets
