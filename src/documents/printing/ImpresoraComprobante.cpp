#include "documents/printing/ImpresoraComprobante.h"

#include "documents/printing/Comun.h"

#include "app/Configuracion.h"
#include "app/ManejarError.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/ui/Globals.h"
#include "platform/vb/VbConvert.h"

namespace printing {

namespace {

// The whole number a column's text begins with, halves to the even neighbour.
int NumeroDeTexto(const QString& texto) { return vb::CInt(QVariant(vb::Val(texto))); }

} // namespace

void ObtieneImpresoraComprobante(const QString& TC, const QString& Letra, QString& Impresora, int& CantCopias,
                                 int& CantLineas, QString& DestinoDefault, QString& Usuario)
{
    data::DB_Dll& db = data::gDB();
    const Rutina r([](const vb::VbError& e) {
        ui::Screen.MousePointer(ui::vbDefault);
        return app::ManejarError(e, 18, QStringLiteral("ObtieneImpresoraComprobante"));
    });
    ado::Recordset rs;
    try {
        r([&] {
            if (Usuario.trimmed().isEmpty())
                Usuario = ClaveEstacionNueva();
        });
        r([&] {
            db.AbrirRecordset(QStringLiteral("SELECT * FROM TA_CONFIG_IMP_CPTE  with(nolock)  WHERE TC = ? AND LETRA = ? "
                                             "AND USUARIO = ? ORDER BY ID"),
                              QVariantList{TC, Letra, Usuario}, rs, nullptr, 0, 1, -1, true);
        });
        bool hay = rs.State() != 0 && !rs.Eof();
        if (!hay) {
            r([&] {
                db.AbrirRecordset(QStringLiteral("SELECT * FROM TA_CONFIG_IMP_CPTE  with(nolock)  WHERE TC = ? AND LETRA = ? "
                                                 "AND USUARIO IS NULL ORDER BY ID"),
                                  QVariantList{TC, Letra}, rs, nullptr, 0, 1, -1, true);
            });
            hay = rs.State() != 0 && !rs.Eof();
        }
        if (!hay) {
            Impresora.clear();
            CantCopias = 0;
        } else {
            r([&] { Impresora = TextoCampo(rs, QStringLiteral("impresora")).trimmed(); });
            r([&] { CantCopias = NumeroDeTexto(TextoCampo(rs, QStringLiteral("CantCopias"))); });
            r([&] { CantLineas = NumeroDeTexto(TextoCampo(rs, QStringLiteral("CantLineas"))); });
            r([&] { DestinoDefault = TextoCampo(rs, QStringLiteral("DestinoDefault")).trimmed(); });
        }
    } catch (const SalirRutina&) {
    }
    db.CierraRecordset(rs);
}

void DatosUnidadNegocio(const QString& UNegocio, QString& Nombre, QString& Cuit)
{
    if (!UNegocio.isEmpty()) {
        data::DB_Dll& db = data::gDB();
        ado::Recordset rs;
        const QString codigo = maker::gFunciones().CodigoParaConsulta(UNegocio, 4);
        if (db.ExisteEnTabla(QStringLiteral("v_ta_unidadNegocio"), codigo, QStringLiteral("codigo"), &rs, 8, QString(),
                             true)) {
            Nombre = TextoCampo(rs, QStringLiteral("razon_social"));
            Cuit = TextoCampo(rs, QStringLiteral("Cuit"));
            if (Cuit.isEmpty())
                Nombre.clear();
        }
        db.CierraRecordset(rs);
    }
    if (Nombre.isEmpty())
        Nombre = app::Cfg(QStringLiteral("NOMBRE"));
    if (Cuit.isEmpty())
        Cuit = app::Cfg(QStringLiteral("cuit"));
}

} // namespace printing
