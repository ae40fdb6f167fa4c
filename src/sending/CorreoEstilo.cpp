#include "sending/FrmEnviar.h"

#include "app/ArchivosTemporales.h"
#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/ServiciosSistema.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/VbError.h"

#include <QFile>

namespace sending {

namespace {

// The lines of a text file joined with nothing between them (an ANSI file, or UTF-8 with its
// mark).
QString LineasUnidas(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw vb::VbError(vb::err::FileNotFound, vb::ErrorDescription(vb::err::FileNotFound),
                          QStringLiteral("EnviarMail_Especial"));
    const QByteArray bytes = f.readAll();
    QString texto = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : vb::DecodeCp1252(bytes);
    texto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return texto;
}

} // namespace

void FrmEnviar::EnviarMail_Especial(QString& CuentaDada, QString& Arch)
{
    maker::Funciones& fn = maker::gFunciones();
    data::DB_Dll& db = data::gDB();
    CarpetaTemporalMail = fn.CarpetaConBarra(maker::gSistema().CarpetaTemporal());
    // Set before the dialog loads, so that its load shows the file in the preview.
    MostrarAntes = true;
    ArchivoWeb = Arch;

    QString direcciones;
    {
        ado::Recordset rs;
        if (db.ExisteEnTabla(QStringLiteral("MA_CUENTASADIC"), CuentaDada, QStringLiteral("CODIGO"), &rs, 8, QString(),
                             true))
            direcciones = fn.ValorNoNulo(rs.Fields(QStringLiteral("Mail")).Value()).toString();
        db.CierraRecordset(rs);
    }
    {
        ado::Recordset rs;
        if (db.ExisteEnTabla(QStringLiteral("ta_usuarios"), app::gUsuarioLogeado, QStringLiteral("nombre"), &rs, 8,
                             QString(), true)) {
            const QString de = fn.ValorNoNulo(rs.Fields(QStringLiteral("email_usuario")).Value()).toString();
            Load();
            Caja(QStringLiteral("De"))->Text(de);
        }
        db.CierraRecordset(rs);
    }
    if (Arch.isEmpty())
        return;
    const QString texto = LineasUnidas(Arch);
    app::GeneraEstiloCss(CarpetaTemporalMail);
    Load();
    txtAttach->Text(Arch + QLatin1Char(';'));
    Caja(QStringLiteral("Mensaje"))->Text(texto);
    Caja(QStringLiteral("Para"))->Text(direcciones);
    Show();
}

} // namespace sending
