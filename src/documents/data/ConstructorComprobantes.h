#pragma once

#include "platform/ado/Recordset.h"
#include "platform/ado/TransactionGuard.h"
#include "platform/vb/StepRunner.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace docdata::detail {

// A row being assembled for AUX_MV_CPTE: its columns in order, each value bound to its marker.
class FilaNueva {
public:
    void agregar(const QString& columna, const QVariant& valor);
    // "INSERT INTO AUX_MV_CPTE (columns) VALUES (?,...)", built through the shared pair list.
    QString sentencia() const;
    const QVariantList& valores() const { return valores_; }

private:
    QStringList columnas_;
    QVariantList valores_;
};

// The state of one build and the means its sections share.
class ConstructorComprobantes {
public:
    ConstructorComprobantes(const QString& tc, qint16 filasTitulo, const QString& idTarea);
    // Its statements' error handling refers to it.
    ConstructorComprobantes(const ConstructorComprobantes&) = delete;
    ConstructorComprobantes& operator=(const ConstructorComprobantes&) = delete;

    // --- the build ---
    // The build's transaction while it is open: once it is gone (a lost connection, a
    // reopening) no statement of the build runs, and the build starts again.
    ado::TransactionGuard* transaccion = nullptr;
    QString TC;              // normalised document type
    QString IdTarea;
    qint16 FilasTitulo = 3;
    bool ocultarImportesOT = false;

    // --- the current document ---
    ado::Recordset cpte;     // its V_MV_CPTE row
    QString sucursal;
    QString numero;
    QString letra;
    QString complementoTexto;
    qint64 complemento = 0;
    // " WHERE TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ?" and its values.
    QString condicion;
    QVariantList valoresCondicion;
    QString cae;
    bool electronico = false;
    bool facturaCredito = false;
    QString importeEnLetras;

    QString idComprobante() const { return sucursal + numero + letra; }
    // "HOST|user", as the library gives it at the moment of the call.
    static QString claveEstacion();

    // Each statement of the build under its error handling: retried on answer 4, passed over on
    // 5 (and for errors 6 and 401), leaving the build (vb::RoutineLeft, which unwinds to the
    // frame; so does a cancellation) on any other answer. Throws ado::TransactionLost where the
    // statement, or the next one, would run outside the build's transaction.
    mutable vb::StepRunner pasos;
    void seguirEnLaTransaccion() const;
    // A statement on the shared connection; a provider error it leaves is raised as the
    // statement's error.
    void ejecutar(const QString& sql, const QVariantList& valores) const;
    // A row set for reading (forward-only, read-only) or for writing (dynamic, optimistic).
    void abrir(const QString& sql, const QVariantList& valores, ado::Recordset& rs, bool escritura = false) const;
    // The end of the rows, true when the row set cannot tell (so that no loop runs on it).
    bool fin(ado::Recordset& rs) const;
    void siguiente(ado::Recordset& rs) const;

    // Inserts a row assembled column by column: each column a statement of its own, the INSERT
    // another one.
    void insertar(const std::function<void(FilaNueva&)>& columnas) const;
    // The columns that place a row: the station, the document and the row's kind.
    void claves(FilaNueva& fila, const QString& tipo) const;

    // A field's value never null (an empty text for Null), and its text.
    static QVariant valor(ado::Recordset& rs, const QString& campo);
    static QString texto(ado::Recordset& rs, const QString& campo);

    // The heading block of a line section and the batch summary row.
    void bloqueTitulo(const QString& titulo) const;
    void filaLotes(const QString& lotes) const;
    // Asks the operator when a cancellation was requested; leaves the build on Yes.
    void puntoCancelacion() const;

    // --- sections, in the order of a document ---
    void datosElectronicos();
    void calcularImporteEnLetras();
    void filaEncabezado();
    void registroQR();
    void filasTareas();
    void filasInsumos();
    void filasPendientes();
    void filasOtrosConceptos();
    void filaPie();
    void importeEnLetrasEnFilas();
    void encabezadoEnFilas();

private:
    void listarTareas(ado::Recordset& rs, bool diarios);
    // The values of the condition that selects the current document's rows of AUX_MV_CPTE.
    QString condicionFilas(QVariantList& valores) const;
};

// Whether a cancellation was requested, and clearing the request.
bool CancelacionPedida();
void OlvidarCancelacion();

} // namespace docdata::detail
