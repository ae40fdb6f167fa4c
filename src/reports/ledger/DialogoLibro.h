#pragma once

#include "reports/common/ReportDialogFrame.h"

#include "platform/ado/Recordset.h"
#include "platform/ui/BasicControls.h"

#include <QString>
#include <QStringList>

namespace ledger {

// What the chart of accounts, the journal, the ledger and the sub-journal dialogs share on top of
// the report dialog frame: the checks of their boxes, the account look-up over the whole chart,
// the "Excluir Proformas" option as the trial balance has it, and the texts of the ranges that
// every page of their reports prints under the title.
class DialogoLibro : public reports::ReportDialogFrame {
    Q_OBJECT
public:
    // The boxes by their DataField, a blank box being valid:
    // - "CUENTA_DESDE", "CUENTA_HASTA": an account found by its code or its alternate code takes
    //   its code; a code that no account has stays as typed, a bound of the range; the to-account
    //   must not sort before the from-account ("Cuenta desde mayor a Cuenta Hasta").
    // - "FECHA_DESDE", "FECHA_HASTA": dates ("La fecha ingresada no es correcta!!"), the to-date not
    //   before the from-date ("La fecha desde es mayor que la fecha Hasta").
    // - "ASIENTO_DESDE", "ASIENTO_HASTA": entry numbers, written back in their display form
    //   ("03125" and "03-125" become "03-0000125"), the month from 01 to 12; the to-entry not before
    //   the from-entry.
    void ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c) override;

    // The option, on the dialogs that have it (nullptr elsewhere).
    ui::CheckBox* chkExcProforma = nullptr;

    // An entry number's place in the order of a fiscal year: month × 10,000,000 + number; -1 when
    // the text is no entry number in display form.
    static qint64 ClaveAsiento(const QString& numero);
    // "Cuentas: 1 a 3999999999", "Cuentas: desde 1", "Cuentas: hasta 3", "Cuentas: todas".
    static QString TextoRango(const QString& titulo, const QString& desde, const QString& hasta,
                              const QString& sinLimites);
    // The parts joined by " — ".
    static QString UnirTextos(const QStringList& partes);
    // The formula that carries the ranges to the report's page header.
    static QString FormulaRangos(const QString& texto);
    // A text as a literal of a selection formula, a quote inside doubled.
    static QString LiteralFormula(const QString& texto);
    // A value read from the database as text; Null and Empty give "".
    static QString TextoDe(const QVariant& valor);

protected:
    DialogoLibro(const QString& nombre, const QString& caption, double anchoCliente, double altoCliente,
                 double anchoBarra);

    // The look-up of an account box offers the whole chart (its columns come from the look-up
    // definitions).
    QString SentenciaConsultaCuentas() const override;

    // The "Excluir Proformas" check box inside a frame.
    void AgregarExcluirProformas(ui::Frame* marco, double left, double top);
    // At load, as the trial balance shows it: to everybody when no application user is signed on,
    // else only when the company uses pro-forma vouchers ("UsaFacturaProforma") and the user may
    // see them.
    void PrepararExcluirProformas();
    // At print: whether the pro-forma vouchers stay out. A login that may not see them always
    // gets the report without them (the box is then ticked).
    bool ExcluyeProformas();
    // "Proformas excluidas" or "Proformas incluidas".
    static QString TextoProformas(bool excluidas);

    // Both dates given, or "Debe informar un rango de fechas!!!" and false.
    bool RangoDeFechasInformado();

    // Reads "periodo" and gives the first and last day of that fiscal year ("dd/mm/yyyy"); empty
    // texts when it has none.
    static void FechasEjercicioActual(QString& desde, QString& hasta);

private:
    void ValidarCuenta(int Index, ui::TextBox* Texto, bool hasta);
    void ValidarFecha(int Index, ui::TextBox* Texto, bool hasta);
    void ValidarAsiento(int Index, ui::TextBox* Texto, bool hasta);

    ado::Recordset rsCuenta_;
};

} // namespace ledger
