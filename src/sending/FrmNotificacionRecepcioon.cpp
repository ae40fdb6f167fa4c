#include "sending/FrmNotificacionRecepcioon.h"

#include "app/Skins.h"
#include "data/DB_Dll.h"
#include "platform/maker/ArchivoIni.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/ServiciosSistema.h"
#include "platform/skin/SkinFramework.h"
#include "platform/sys/Folders.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"

namespace sending {

FrmNotificacionRecepcioon::FrmNotificacionRecepcioon() : Form(QStringLiteral("FrmNotificacionRecepcioon"))
{
    Caption(QStringLiteral("Recepcionando..."));
    BorderStyle(ui::vbFormFixedDialog);
    MinButton(false);
    MaxButton(false);
    ClientSize(5400, 1680);
    LblTitulo = add<ui::Label>(QStringLiteral("LblTitulo"));
    LblTitulo->Caption(QStringLiteral("Recepcionando información de Puntos de Venta"));
    LblTitulo->FontBold(true);
    LblTitulo->Move(120, 120, 5160, 255);
    LblInfo = add<ui::Label>(QStringLiteral("LblInfo"));
    LblInfo->Caption(QStringLiteral("..."));
    LblInfo->Move(120, 450, 5160, 255);
    pb = add<ui::ProgressBar>(QStringLiteral("pb"));
    pb->Move(120, 810, 5160, 300);
    LblProgreso = add<ui::Label>(QStringLiteral("LblProgreso"));
    LblProgreso->Caption(QStringLiteral("."));
    LblProgreso->Alignment(ui::vbRightJustify);
    LblProgreso->Move(120, 1200, 5160, 255);
    SkinFramework1 = add<skin::SkinFramework>(QStringLiteral("SkinFramework1"));
}

void FrmNotificacionRecepcioon::Form_Load() { CargarSkin(this); }

void FrmNotificacionRecepcioon::CargarSkin(ui::Form* Formulario)
{
    QString seccion;
    qint16 estilo = 0;
    QString carpeta;
    skin::SkinFramework* componente = nullptr;
    app::ArchivoSkin archivo;
    vb::RunIgnoringErrors({
        [&] {
            seccion = vb::UCase(maker::gSistema().UsuarioWindows()) + QLatin1Char('_') + vb::UCase(data::gDB().gDBName)
                      + QStringLiteral("Styles");
        },
        [&] {
            estilo = vb::CInt(QVariant(maker::gIni().LeerValor(QStringLiteral("hv700pr.ini"), seccion,
                                                                 QStringLiteral("Styles"), QStringLiteral("4"))));
        },
        [&] { carpeta = maker::gFunciones().CarpetaConBarra(sys::programFolder()); },
        [&] {
            archivo = app::ArchivoDeEstilo(estilo);
            componente = Formulario ? dynamic_cast<skin::SkinFramework*>(Formulario->Controls(QStringLiteral("SkinFramework1")))
                                    : nullptr;
            if (!componente)
                throw vb::VbError(438, QStringLiteral("El objeto no admite esta propiedad o método"), Name());
            componente->LoadSkin(carpeta + archivo.ruta, archivo.ajustes);
        },
        [&] {
            if (componente)
                componente->ApplyWindow(*Formulario);
        },
        [&] {
            if (componente)
                componente->ApplyOptions(componente->ApplyOptions() | skin::kApplyToApplication);
        },
    });
}

namespace {
ui::AutoForm<FrmNotificacionRecepcioon>& instancia()
{
    static ui::AutoForm<FrmNotificacionRecepcioon> form;
    return form;
}
} // namespace

FrmNotificacionRecepcioon& gFrmNotificacionRecepcioon()
{
    FrmNotificacionRecepcioon* form = instancia().get();
    if (!form->Loaded())
        form->Load();
    return *form;
}

bool FrmNotificacionRecepcioonExiste() { return instancia().exists() && instancia()->Loaded(); }

} // namespace sending
