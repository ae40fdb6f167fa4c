#include "app/Skins.h"

#include "app/Globals.h"

#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "data/SqlLiterals.h"
#include "platform/maker/ArchivoIni.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/ServiciosSistema.h"
#include "platform/skin/SkinFramework.h"
#include "platform/ui/App.h"
#include "platform/ui/Form.h"
#include "platform/ui/MiscControls.h"
#include "platform/ui/Program.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"
#include "platform/vb/VbVariant.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace app {

namespace {

QString Texto(const QVariant& v)
{
    return v.metaType().id() == QMetaType::QString ? v.toString() : vb::CStr(v);
}

QPixmap DibujarIcono(int lado)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0x1f, 0x4e, 0x8c));
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(0, 0, lado, lado), lado * 0.18, lado * 0.18);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(lado * 0.68));
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRectF(0, 0, lado, lado), Qt::AlignCenter, QStringLiteral("K"));
    return p;
}

} // namespace

ArchivoSkin ArchivoDeEstilo(int estilo)
{
    switch (estilo) {
    case 1:
        return {QStringLiteral("Styles/Vista.cjstyles"), QString()};
    case 2:
        return {QStringLiteral("Styles/WinXP.Luna.cjstyles"), QString()};
    case 3:
        return {QStringLiteral("Styles/WinXP.Royale.cjstyles"), QString()};
    case 4:
        return {QStringLiteral("Styles/iTunes"), QStringLiteral("Normalitunes.ini")};
    default:
        return {QStringLiteral("Styles/Office2007.cjstyles"), QString()};
    }
}

int EstiloDelUsuario()
{
    const QString seccion = vb::UCase(maker::gSistema().UsuarioWindows()) + QStringLiteral("Styles");
    const QString valor = maker::gIni().LeerValor(QStringLiteral("hv700pr.ini"), seccion, QStringLiteral("Styles"),
                                                  QStringLiteral("1"));
    const double n = vb::Val(valor);
    if (n > 32767 || n < -32768)
        return 0;
    return vb::CInt(QVariant(n));
}

void AplicarSkin(ui::Form* ventana)
{
    const ArchivoSkin archivo = ArchivoDeEstilo(EstiloDelUsuario());
    const QString ruta = CarpetaPrograma() + archivo.ruta;
    auto* componente = ventana ? dynamic_cast<skin::SkinFramework*>(ventana->Controls(QStringLiteral("SkinFramework1"))) : nullptr;
    if (!componente)
        throw vb::VbError(730, QStringLiteral("No se encontró el control 'SkinFramework1'"), ventana ? ventana->Name() : QString());
    componente->LoadSkin(ruta, archivo.ajustes);
    componente->ApplyWindow(*ventana);
    componente->ApplyOptions(componente->ApplyOptions() | skin::kApplyToApplication);
}

void AplicarSkinAVentana(QWidget* ventana)
{
    if (!ventana)
        return;
    auto* forma = qobject_cast<ui::Form*>(ventana);
    if (forma && forma->Controls(QStringLiteral("SkinFramework1"))) {
        AplicarSkin(forma);
        return;
    }
    skin::ApplyStyle(CarpetaPrograma() + ArchivoDeEstilo(EstiloDelUsuario()).ruta, ventana);
}

QIcon IconoPrograma()
{
    static const QIcon icono = [] {
        QIcon i;
        for (int lado : {16, 24, 32, 48, 64})
            i.addPixmap(DibujarIcono(lado));
        return i;
    }();
    return icono;
}

void PrepararFormulario(ui::Form* ventana)
{
    if (!ventana)
        return;
    vb::RunIgnoringErrors({
        [&] { ventana->Icon(IconoPrograma()); },
        [&] {
            if (ventana->Icon().isNull()) {
                const QString archivo = QStringLiteral("korimbo.ico");
                if (QFileInfo(archivo).isFile())
                    ventana->Icon(QIcon(archivo));
            }
        },
    });
    try {
        ui::DoEvents();
    } catch (const vb::VbError&) {
    }
}

void CargarBarraEstado(ui::StatusBar* barra, const QString& mensaje)
{
    if (!barra)
        return;
    data::DB_Dll& db = data::gDB();
    bool yaCargada = false;
    QString descripcion;
    vb::RunIgnoringErrors({
        [&] { barra->Panels(QStringLiteral("MENSAJE"))->Text(mensaje); },
        [&] { yaCargada = !barra->Panels(QStringLiteral("SERVER"))->Text().isEmpty(); },
    });
    if (yaCargada)
        return;
    const maker::Funciones& f = maker::gFunciones();
    vb::RunIgnoringErrors({
        [&] { barra->Panels(QStringLiteral("SERVER"))->Text(QStringLiteral("Srv: ") + db.gServidor); },
        [&] { barra->Panels(QStringLiteral("USUARIO"))->Text(QStringLiteral("Uid: ") + db.gUsuario); },
        [&] { barra->Panels(QStringLiteral("BASEDEDATOS"))->Text(QStringLiteral("Db: ") + db.gDBName); },
        [&] {
            if (gCajaActual.isEmpty())
                gCajaActual = QStringLiteral("1");
        },
        [&] {
            descripcion = Texto(db.DatosTabla(QStringLiteral("@Admin_V_TA_Cajas"), gCajaActual, QStringLiteral("Descripcion"),
                                              QStringLiteral("IdCajas"), 8, QString(), true, false));
        },
        [&] {
            if (vb::Trim(descripcion).isEmpty()) {
                const QString codigo = f.CodigoParaConsulta(vb::Trim(gCajaActual), 4);
                db.EjecutaConsultaSQL(QStringLiteral("INSERT INTO @Admin_V_TA_Cajas (IDCAJAS,DESCRIPCION) VALUES(")
                                      + data::ComillasSQL(codigo) + QLatin1Char(',')
                                      + data::ComillasSQL(QStringLiteral("CAJA ") + gCajaActual) + QLatin1Char(')'));
            }
        },
        [&] {
            const QString d = Texto(db.DatosTabla(QStringLiteral("V_TA_Cajas"), gCajaActual, QStringLiteral("Descripcion"),
                                                  QStringLiteral("IdCajas"), 8, QString(), true, false));
            barra->Panels(QStringLiteral("CAJA"))->Text(gCajaActual + QLatin1Char(' ') + d);
        },
        [&] {
            barra->Panels(QStringLiteral("VERSION"))
                ->Text(QStringLiteral("V.%1.%2.%3").arg(ui::App.Major()).arg(ui::App.Minor()).arg(ui::App.Revision()));
        },
    });
}

} // namespace app
