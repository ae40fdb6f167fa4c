#include "sending/FrmEnviar.h"

#include "app/Configuracion.h"
#include "app/Globals.h"
#include "app/ManejarError.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/ui/Globals.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"

namespace sending {

void FrmEnviar::RegistrarEnvio(bool& HayError, const QString& TextoError, QString& CodigoActivador,
                               const QVariant& esWhatsapp)
{
    (void)TextoError;
    data::DB_Dll& db = data::gDB();
    ado::Recordset rs;
    const bool whatsapp = esWhatsapp.isValid() && vb::CBool(esWhatsapp);
    const auto campo = [&rs](const char* nombre, const QVariant& v) { rs.Fields(QString::fromLatin1(nombre)).setValue(v); };

    vb::StepRunner pasos([](const vb::VbError& e, int, const QString&) {
        return app::ManejarError(e, 18, QStringLiteral("RegistrarEnvio"));
    });
    pasos.Step({[&] { db.AbrirRecordset(QStringLiteral("select top 1 * from v_ma_emailmov"), rs, nullptr, 2, 3, -1, true); }});
    pasos.Step({[&] { rs.AddNew(); }});
    if (whatsapp) {
        pasos.Step({[&] { campo("De", app::gUsuarioLogeado); }});
        pasos.Step({[&] {
            QString numero = txtParaWhatsapp->Text();
            numero.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
            campo("Para", maker::gFunciones().LimpiarTexto(numero));
        }});
        pasos.Step({[&] { campo("Asunto", QStringLiteral("Enviado Via Whatsapp")); }});
        pasos.Step({[&] { campo("Mensaje", TextoWhatsapp()); }});
        pasos.Step({[&] { campo("Adjunto", QString()); }});
    } else {
        pasos.Step({[&] { campo("De", Caja(QStringLiteral("De"))->Text()); }});
        pasos.Step({[&] { campo("Para", Caja(QStringLiteral("Para"))->Text()); }});
        pasos.Step({[&] { campo("Asunto", Caja(QStringLiteral("Asunto"))->Text()); }});
        pasos.Step({[&] { campo("Mensaje", TextoCaja(QStringLiteral("Mensaje"))); }});
        pasos.Step({[&] { campo("Adjunto", txtAttach->Text()); }});
    }
    pasos.Step({[&] { campo("CodigoActivador", CodigoActivador); }});
    pasos.Step({[&] { campo("FechaHora", app::FechaServidor()); }});
    pasos.Step({[&] { campo("Usuario", app::gUsuarioLogeado); }});
    pasos.Step({[&] { campo("TC", TC); }});
    pasos.Step({[&] { campo("IdComprobante", IdComprobante); }});
    pasos.Step({[&] {
        if (!HayError) {
            campo("Status", QStringLiteral("OK"));
            return;
        }
        if (!whatsapp && CodigoActivador.isEmpty())
            CodigoActivador = QStringLiteral("ERROR AL ENVIAR: ");
        campo("Status", CodigoActivador);
    }});
    pasos.Step({[&] { campo("Cuenta", Cuenta); }});
    pasos.Step({[&] { campo("CuentaEmail", whatsapp ? QStringLiteral("Whatsapp") : CuentaMail.Usuario); }});
    pasos.Step({[&] { campo("Tipo", QStringLiteral("E")); }});
    pasos.Step({[&] { rs.Update(); }});
    pasos.Step({[&] { db.CierraRecordset(rs); }});
    pasos.Run();
    // Left on an abort: the new row goes unsaved.
    try {
        db.CierraRecordset(rs);
    } catch (const vb::VbError&) {
    }
}

void FrmEnviar::NotificarFalloEnvio(const QString& Motivo)
{
    if (MostrarAntes && !pSilencioso)
        ui::MsgBox(QStringLiteral("El envío del Email falló por las posibles razones:: \r\n") + Motivo, ui::vbOKOnly);
    lblProgress->Caption(QString());
    ui::Screen.MousePointer(ui::vbDefault);
    cmdSend->Enabled(true);
    bool error = true;
    QString codigo;
    RegistrarEnvio(error, Motivo, codigo, false);
}

void FrmEnviar::MostrarProgreso(long Porcentaje) { lblProgress->Caption(QString::number(Porcentaje) + QLatin1Char('%')); }

void FrmEnviar::AgregarEstado(const QString& TextoEstado)
{
    lstStatus->AddItem(TextoEstado);
    lstStatus->ListIndex(lstStatus->ListCount() - 1);
    lstStatus->ListIndex(-1);
}

} // namespace sending
