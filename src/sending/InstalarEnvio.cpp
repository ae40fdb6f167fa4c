#include "sending/InstalarEnvio.h"

#include "sending/CanalWhatsapp.h"
#include "sending/FrmEnviar.h"
#include "sending/FrmImgNew.h"
#include "sending/LinksDocumento.h"
#include "sending/ServiciosWeb.h"

#include "app/Dll_Texto.h"
#include "documents/data/GeneraAuxiliarComprobantes.h"
#include "documents/printing/ImprimirComprobante.h"
#include "platform/report/DLL_Print.h"
#include "platform/vb/VbStrings.h"

namespace sending {

void EnviarArchivo(const QString& archivo, const QString& asunto, bool mostrarAntes)
{
    FrmEnviar* f = FrmEnviarCompartido().get();
    f->archAdjunto = archivo;
    // Writing the subject loads the dialog: its load exports a saved report and attaches the PDF.
    f->Load();
    f->txtfields[app::gTexto().ClsID(QStringLiteral("Asunto"), f->txtfields)]->Text(asunto);
    // A file of another kind goes into the attachment list as it is.
    if (!vb::UCase(archivo).contains(QLatin1String(".RPT")) && f->txtAttach->Text().isEmpty())
        f->txtAttach->Text(archivo);
    f->MostrarAntes = mostrarAntes;
    f->Show(ui::vbModal);
}

void VerImagen(const QString& imagen)
{
    FrmImgNew visor;
    visor.pImagen = imagen;
    visor.Show(ui::vbModal);
    visor.Unload();
}

void InstalarEnvio()
{
    report::gDllPrint().setEmailHandler(
        [](const QString& archivo, const QString& asunto) { EnviarArchivo(archivo, asunto, true); });
    ExtensionesEnvio& e = extensionesEnvio();
    e.VerImagen = VerImagen;
    e.uploadAdjuntoWeb = PublicarEnServidor;
    e.ObtenerLink = ObtenerLinkDocumento;
    e.optMetodoEnvio_Click = CambiarCanal;
    e.cmdEnviarWhatsapp_Click = EnviarPorWhatsapp;
    e.CmdBuscar_Click = BuscarImagen;
    e.cmdPegar_Click = PegarImagen;
    // The document links print the document they publish.
    comprobantesLink().GenerarDatos = [](QString& TC, const QString& Suc, const QString& Nro, const QString& Letra) {
        return docdata::GeneraAuxiliarComprobantes(TC, Suc, Nro, Letra, QStringLiteral("0"), 3);
    };
    comprobantesLink().Imprimir = [](const QString& TC, const QString& IdComprobante, int& Destino) {
        QStringList orden;
        QString formula;
        bool contable = false;
        printing::ImprimirComprobante(TC, IdComprobante, QStringLiteral("0"), vb::Trim(TC), orden, formula, {}, Destino,
                                      false, QString(), QString(), contable, true);
    };
}

} // namespace sending
