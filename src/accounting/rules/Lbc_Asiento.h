#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>

namespace ado {
class Recordset;
}

namespace rules {

// The progress window and the wait pointer of the sub-journal build. The program uses the
// library's progress window; tests put their own in its place.
class AvanceSubdiarios {
public:
    virtual ~AvanceSubdiarios() = default;
    virtual void Abrir(const QString& titulo) = 0;
    // Returns (and sets) true when the operator asked to stop.
    virtual bool Avanzar(bool& detener, const QString& leyenda, const QString& detalle) = 0;
    virtual void Mostrar(bool mostrar) = 0;
    virtual void Cerrar() = 0;
    virtual void ModoEspera(bool espera) = 0;
};

// The rules of the journal that the report programs of the suite share: the current fiscal
// period and the dates of each period, the state of a period and of the one before it,
// journal-entry numbers, voucher and sub-journal checks, account and fixed-asset look-ups, and
// the two-column sub-journal work table.
//
// Every statement goes through the shared data-access object (gDB). Operations that trap their
// errors ask the operator through the error dialog: retry runs the failing step again, ignore
// goes on with the next, anything else leaves with the result held at that moment.
//
// Optional out arguments are pointers: nullptr means the caller did not pass them.
class Lbc_Asiento {
public:
    // Reads the current period from the setting "PERIODO". A missing setting, or one that is
    // not a whole number of the 16-bit range, raises a VbError that says so.
    Lbc_Asiento();
    ~Lbc_Asiento();
    Lbc_Asiento(const Lbc_Asiento&) = delete;
    Lbc_Asiento& operator=(const Lbc_Asiento&) = delete;

    // The current fiscal period of this object.
    qint16 PeriodoActual() const { return periodoActual_; }

    // --- fiscal periods ---

    // The first adjustment entry of the current period: its date ("dd/mm/yyyy"), how far it
    // adjusts (Ajuste_Hasta) and its number; empty texts and 0 when there is none.
    void UltimoAjuste(QString& fecha, QString& Periodo, QVariant& NroAsiento);
    // First and last day of a period ("dd/mm/yyyy"); the current one when Periodo is Empty.
    // Without that period, tells the operator that no periods exist and leaves both empty.
    // A period that is not a number raises error 13.
    void EjercicioRango(QString& FhDesde, QString& FhHasta, const QVariant& Periodo = {});
    // May the current period still take entries? A non-empty Periodo becomes this object's
    // current period first. Mensaje says why not.
    bool ValidaEstadoPeriodoActual(QString& Mensaje, QVariant* lCierre = nullptr, QVariant* lCancelacion = nullptr,
                                   QVariant* lNoCreado = nullptr, const QString& Periodo = {});
    // The last day of the last period; the zero date (30/12/1899) when there is none.
    QDateTime FechaHastaUltimoPeriodo();
    // True when neither date lies within a period other than lPeriodo (Empty: any period).
    bool ValidaRangoFechaEjercicio(QString Fecha_Desde, QString Fecha_Hasta, const QVariant& lPeriodo = {});
    // Is the period before QueEjercicio closed (or is there none)? "-1" stands for the current
    // period, and the argument receives its number.
    bool EjercicioAnteriorCerrado(QString& QueEjercicio);
    // The same for the period before the current one.
    bool EjercicioAnteriorCerrado();
    // True when the period has journal lines dated before NFecha_Desde or after NFecha_Hasta
    // (both days count as inside).
    bool ExistenMovFueraPeriodo(const QString& Periodo, QString NFecha_Desde, QString NFecha_Hasta);
    // Tests a date text against the operative range of the settings (FECHAOPERDESDE to
    // FECHAOPERHASTA, both allowed). Sets lhayError and Mensaje on a fault; never clears them.
    // The result is always Empty.
    QVariant FechaValidada(const QString& Campo, QString& Mensaje, bool& lhayError);
    // The last day of a month: 28 to 31.
    qint16 UltimoDiaMes(const QString& Mes, const QString& Anio);

    // --- journal-entry numbers ---

    // The next free number of a month and register (Empty: outside the sub-journals, where
    // lines carry "" or "ÿRS") in a period (Empty: the current one); at least 1.
    qint32 UltimoNumeroAsiento(const QVariant& Mes, const QVariant& Tipo_Reg = {}, const QVariant& Periodo = {});
    QString FormatDisplayNroAsiento(const QVariant& NroAsiento, const QVariant& fecha);
    QString FormatNroAsiento(const QString& Nro_Con_Formato);
    QString FMTNroAsiento(const QString& NroAsiento);
    QVariant EliminaCarNroAsiento(const QString& QueAsiento, const QVariant& Tipo = {}, const QVariant& CHar = {});

    // --- vouchers ---

    // Default branch and last number used of a voucher type for a letter (one of "ABCXEMR"),
    // from its lowest voucher book (of the business unit when given and it has one). Sets
    // gTalonario. A letter that is not exactly one voucher letter leaves everything as it was.
    void DatosComprobante(QString TC, QString& Suc, QString& Nro, QString& L, const QString& Uneg = {});
    // The letter of an invoice to a customer of that VAT condition.
    QString DeterminaLetra(const QString& COND_IVA_CLIEN);
    // True when the voucher is not in the journal. For a duplicate of a type that does not keep
    // its numbers the operator is offered the next number, as often as he accepts. The optional
    // texts narrow the first search (FechaAsto, Cuenta) and receive the entry of a duplicate
    // (MesOP, NroAsiento, FechaAsto, PeriodoModif). On an error the operator is told and every
    // argument gets back the value it came with.
    bool ValidaComprobante(QString TC, QString Sucursal, QString& Numero, QString Letra, QString& Mensaje,
                           QString* MesOP = nullptr, QString* NroAsiento = nullptr, QString* FechaAsto = nullptr,
                           QString* Cuenta = nullptr, QString* PeriodoModif = nullptr);
    // True for a voucher type received from suppliers.
    bool ComprobanteEntrada(const QString& TC);
    // True when a journal line of the voucher exists (of that supplier, when given: Proveedor
    // Empty is "not given"); lrcsaux, when given, is left open on that line.
    bool ExisteEnMVAsientos(const QString& TC, const QString& Suc, const QString& Nro, const QString& L,
                            const QVariant& Proveedor = {}, ado::Recordset* lrcsaux = nullptr);
    // The same within one entry, summary entries left out.
    bool ExisteEnMVAsientos2(const QString& TC, const QString& Suc, const QString& Nro, const QString& L,
                             const QVariant& TipoReg, const QString& NroAsiento, const QString& MesOP,
                             const QString& Periodo, const QVariant& Proveedor = {},
                             ado::Recordset* lrcsaux = nullptr);

    // --- sub-journals ---

    // False when a summary entry of the sub-journal in the current period, not reversed, covers
    // the date.
    bool ValidaFechaSubdiario(const QString& fecha, const QString& Subdiario);
    // True when the voucher type belongs to the sub-journal.
    bool ValidaSubdiarioTC(const QString& Subdiario, const QString& TC);
    // True (after telling the operator) when the summary entry "mm-nnnnnnn" of the sub-journal
    // has been reversed.
    bool AsientoResumenAnulado(const QString& Subdiario, const QString& NroAsiento_ConFomato);
    // True when some sub-journal has the voucher type.
    bool ValidaTCRegistraciones(const QString& Tipo);
    // Fills AUX_SUBDIARIOS with the entries of a register dated in the range, debit and credit
    // lines side by side, for the signed-on user. A blank Fecha_Desde becomes "01/01/1990".
    void GeneraAuxiliarSubdiarios(QString& Fecha_Desde, const QString& Fecha_Hasta, const QString& TipoSub,
                                  const QVariant& EsArchivoLegal = {});

    // --- accounts and fixed assets ---

    // The account exists, is active, not blocked and takes postings.
    bool CuentaImputable(const QString& Cuenta);
    // The account exists and is neither discontinued nor blocked; the outputs receive its
    // heading flag, name, fixed-asset flag and adjustment flag, as stored.
    bool ExisteCuentas(const QString& Valor_Buscado, QVariant* Tipo = nullptr, QVariant* NombreLeido = nullptr,
                       QVariant* BiendeUso = nullptr, QVariant* Ajustable = nullptr);
    // The account has additional data; LRsTmp comes back closed.
    bool ExisteDatosAdicionales(const QString& Valor_Buscado, ado::Recordset& LRsTmp);
    qint16 CalculoDV(const QVariant& Cuenta);
    // The next fixed-asset code, and the next movement number of an asset, as texts.
    QString UltimoIDBienDeUso();
    QString UltimoIDNovedadBienDeUso(const QString& CodigoBien);

    // The progress window of GeneraAuxiliarSubdiarios (not owned); nullptr goes back to the
    // library's.
    void setAvance(AvanceSubdiarios* avance);

private:
    bool validaComprobanteUnaVez(const QString& TC, const QString& Sucursal, QString& Numero, const QString& Letra,
                                 QString& Mensaje, QString& MesOP, QString& NroAsiento, QString& FechaAsto,
                                 const QString& Cuenta, QString& PeriodoModif, bool& otraVez);
    bool existeEnMVAsientos(const QString& rutina, const QString& sentencia, ado::Recordset* lrcsaux);
    AvanceSubdiarios& avance();

    qint16 periodoActual_ = 0;
    AvanceSubdiarios* avance_ = nullptr;
};

// The shared instance, created on first use; when its creation fails the next use tries again.
Lbc_Asiento& gAsiento();

// The current period as the setting "PERIODO" gives it; raises a VbError with a clear text
// when it is missing or is not a whole number of the 16-bit range.
qint16 PeriodoConfigurado();

namespace testing {
// Drops the shared instance, so that the next gAsiento() reads the settings again.
void ReiniciarAsientoCompartido();
} // namespace testing

} // namespace rules
