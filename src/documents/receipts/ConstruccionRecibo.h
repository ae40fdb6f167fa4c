#pragma once

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Currency.h"
#include "platform/vb/StepRunner.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace receipts::detail {

// Fields of a row set read as the builder reads them: Null (and no current row) as empty.
QVariant NoNulo(ado::Recordset& rs, const QString& campo);
QString TextoDe(ado::Recordset& rs, const QString& campo);
QString TextoDe(const QVariant& valor);
// An amount read into a Currency, an empty or Null value as 0.
vb::Currency MonedaDe(ado::Recordset& rs, const QString& campo);
// The money text of the receipt's rows: the workstation's currency digits, no grouping.
QString TextoImporte(const QString& importe);
// The payment amounts: "########0.00".
QString TextoMedioPago(vb::Currency importe);
bool Igual(const QString& a, const QString& b);
// Open and on a row.
bool ConFila(ado::Recordset& rs);
bool EsUno(const QString& valor, std::initializer_list<const char*> lista);

// One build of a receipt's rows and formulas.
class ConstruccionRecibo {
public:
    ConstruccionRecibo(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                       const QString& cuenta, QStringList& formulas, qint32 copias, qint32 items);

    // Runs the build; false when the operator ended it.
    bool Ejecutar();

private:
    void CargarCabecera();
    void AbrirListas();
    static long Contar(ado::Recordset& rs);
    void FilasRecibo();
    void FilaNueva();

    // Settled documents (left half of a receipt row).
    void CargarDocumentoAplicado();
    QString CondicionCuenta(QVariantList& valores) const;
    ado::Recordset Consultar(const QString& sentencia, const QVariantList& valores);

    // Journal lines (right half).
    void CargarMedioDePago();
    void FilaEfectivo(const QString& descripcion);
    void FilaChequeBanco(const QString& descripcion);
    void FilaTarjeta(const QString& descripcion);
    void SumarRetencionOtra(const QString& cuentaLinea, vb::Currency importe);

    void FilasContraDocumentos();
    void FilasEnBlanco();
    void Copias();
    void TotalesDelComprobante();
    void Formulas();
    void AgregarFormula(const QString& texto);

    bool EsCobranza() const;

    // Arguments.
    const QString tc_;
    const QString sucursal_;
    const QString numero_;
    const QString letra_;
    const QString cuenta_;
    QStringList& formulas_;
    const qint32 copias_;
    const qint32 items_;

    // Derived once.
    QString clave_;          // the station key
    QString idComprobante_;  // branch + number + letter
    QString codigoTc_;       // the type as the statements quote it

    ado::Connection& cnn_;
    // Each statement of the build under its error handler: retried, passed over, or the build
    // left (vb::RoutineLeft).
    vb::StepRunner pasos_;

    bool incluirCuitLibrador_ = false;
    QString cuentaDescuento_;

    ado::Recordset filas_;       // AUX_MV_CPTE, to add rows
    ado::Recordset aplicados_;   // settled documents, grouped
    ado::Recordset lineas_;      // the receipt's journal lines
    long cantAplicados_ = 0;
    long cantLineas_ = 0;
    bool porDocumentos_ = true;  // document-led pairing

    vb::Currency totalImporteCpte_;
    vb::Currency totalImporteAplicado_;
    vb::Currency totalImporteSaldo_;
    vb::Currency totalMediosPago_;
    vb::Currency totalRetGanancias_;
    vb::Currency totalRetIVA_;
    vb::Currency totalRetOtras_;
    vb::Currency totalRetIBrutos_;
    vb::Currency totalRetSUSS_;
    vb::Currency totalDescuentos_;
    QString textoConcepto_;
    int cantFormulas_ = 0;
};

} // namespace receipts::detail
