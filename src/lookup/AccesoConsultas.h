#pragma once

#include "platform/ado/Recordset.h"

#include <QString>
#include <QVariantList>

namespace data {
class DB_Dll;
}

namespace lookup {

// How the look-up windows reach the database. The statements carry the search texts the
// operator typed as values bound to "?" markers, never pasted into the statement. A test puts a
// double of its own in place of the data-access object.
class AccesoConsultas {
public:
    virtual ~AccesoConsultas() = default;
    // Opens `rs` forward-only and read-only on the statement, the values bound to its markers in
    // order. Errors are handled as DB_Dll.AbrirRecordset handles them; `rs` may stay closed.
    virtual void AbrirRecordset(const QString& sql, const QVariantList& valores, ado::Recordset& rs) = 0;
    virtual void CierraRecordset(ado::Recordset& rs) = 0;
    // Runs one statement on the shared connection; a failure is written to the error log, as
    // DB_Dll.EjecutaConsultaSQL does, and not raised.
    virtual void EjecutaConsultaSQL(const QString& sql, const QVariantList& valores) = 0;
};

// The access through a data-access object (the shared gDB, or a private one): its bound forms of
// AbrirRecordset and EjecutaConsultaSQL, with all they do to a statement (restricted views, the
// connection check and its recovery, the Oracle translation, the error dialog and log).
class AccesoDB_Dll : public AccesoConsultas {
public:
    explicit AccesoDB_Dll(data::DB_Dll& db) : db_(db) {}
    void AbrirRecordset(const QString& sql, const QVariantList& valores, ado::Recordset& rs) override;
    void CierraRecordset(ado::Recordset& rs) override;
    void EjecutaConsultaSQL(const QString& sql, const QVariantList& valores) override;
    data::DB_Dll& db() const { return db_; }

private:
    data::DB_Dll& db_;
};

// The access the windows use: through gDB unless a test put another in its place.
AccesoConsultas& accesoConsultas();
// The private data-access object of the list window's `UsarUDBC`, created on first use and kept
// for the whole run; it has no connection of its own.
AccesoConsultas& accesoConsultasPropio();
// Installs an access (not owned) in place of gDB's; nullptr goes back to gDB. Returns the previous one.
AccesoConsultas* setAccesoConsultas(AccesoConsultas* acceso);

} // namespace lookup
