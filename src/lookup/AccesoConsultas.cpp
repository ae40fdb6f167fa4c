#include "lookup/AccesoConsultas.h"

#include "data/DB_Dll.h"

namespace lookup {

namespace {

AccesoConsultas* gInstalado = nullptr;

} // namespace

void AccesoDB_Dll::AbrirRecordset(const QString& sql, const QVariantList& valores, ado::Recordset& rs)
{
    db_.AbrirRecordset(sql, valores, rs, nullptr, 0, 1, -1, true);
}

void AccesoDB_Dll::CierraRecordset(ado::Recordset& rs) { db_.CierraRecordset(rs); }

void AccesoDB_Dll::EjecutaConsultaSQL(const QString& sql, const QVariantList& valores)
{
    db_.EjecutaConsultaSQL(sql, valores);
}

AccesoConsultas& accesoConsultas()
{
    if (gInstalado)
        return *gInstalado;
    static AccesoDB_Dll compartido(data::gDB());
    return compartido;
}

AccesoConsultas& accesoConsultasPropio()
{
    static data::DB_Dll propio;
    static AccesoDB_Dll acceso(propio);
    return acceso;
}

AccesoConsultas* setAccesoConsultas(AccesoConsultas* acceso)
{
    AccesoConsultas* anterior = gInstalado;
    gInstalado = acceso;
    return anterior;
}

} // namespace lookup
