#include "reports/balances/Reporte.h"

#include "platform/maker/DialogoComun.h"
#include "platform/report/CrystalReport.h"
#include "platform/report/DLL_Print.h"
#include "platform/ui/App.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbStrings.h"

#include <functional>

namespace balances {

namespace {

using Crystal = report::CrystalReport;

const QString kCrLf = QStringLiteral("\r\n");

// The operator's answer to an error of the print routines (abort, retry, ignore).
int PreguntarError(const QString& texto)
{
    return ui::MsgBox(texto, ui::vbAbortRetryIgnore + ui::vbCritical, QStringLiteral("Aviso al operador"));
}

// The clean-up of the output settings, where a cancelled print resumes.
const QString kLimpieza = QStringLiteral("limpieza");

int BuscarSinCaso(const QString& texto, const QString& buscado)
{
    return int(texto.indexOf(buscado, 0, Qt::CaseInsensitive));
}

QVariant Integer(const QVariant& v)
{
    return QVariant::fromValue<qint16>(vb::CInt(v));
}

QVariant Long(qint32 v)
{
    return QVariant::fromValue<qint32>(v);
}

} // namespace

QString TextoSinCarpetaReportes()
{
    return QStringLiteral("Se debe informar la Variable pPathSistema$ del Control DLL_Print");
}

QString TextoReporteCancelado()
{
    return QStringLiteral("El usuario ha cancelado el reporte");
}

// The report control of the form itself.
class ImpresionEnControl::ControlCrystal : public ControlReporte {
public:
    explicit ControlCrystal(report::CrystalReport& c) : c_(c) {}
    void setProperty(int id, const QVariant& value) override { c_.setProperty(id, value); }
    void setIndexed(int id, int index, const QVariant& value) override { c_.setIndexed(id, index, value); }
    void invoke(int id) override { c_.invoke(id); }

private:
    report::CrystalReport& c_;
};

ImpresionEnControl::ImpresionEnControl(report::CrystalReport& control)
    : propio_(std::make_unique<ControlCrystal>(control)), control_(propio_.get())
{
}

ImpresionEnControl::~ImpresionEnControl() = default;

ControlReporte& ImpresionEnControl::control()
{
    return *control_;
}

void ImpresionEnControl::usarControl(ControlReporte* control)
{
    control_ = control ? control : propio_.get();
}

maker::DialogoComun& ImpresionEnControl::DialogoImpresora()
{
    if (!dialogo_)
        dialogo_ = std::make_unique<maker::DialogoComun>();
    return *dialogo_;
}

QString ImpresionEnControl::OrigenDeDatos(const QString& conexion)
{
    const int fin = int(conexion.indexOf(QLatin1Char(';')));
    return fin < 0 ? conexion.mid(4) : conexion.mid(4, std::max(0, fin - 4));
}

QString ImpresionEnControl::UsuarioDe(const QString& conexion)
{
    const int uid = BuscarSinCaso(conexion, QStringLiteral("; uid="));
    if (uid < 0)
        return {};
    const int inicio = uid + 6;
    const int pwd = BuscarSinCaso(conexion.mid(inicio), QStringLiteral("; pwd="));
    return pwd < 0 ? conexion.mid(inicio) : conexion.mid(inicio, pwd);
}

QString ImpresionEnControl::ClaveDe(const QString& conexion)
{
    const int pwd = BuscarSinCaso(conexion, QStringLiteral("; pwd="));
    return pwd < 0 ? QString() : conexion.mid(pwd + 6);
}

void ImpresionEnControl::Reporte(const QString& NombreRep, const QStringList& Orden, const QString& Formula,
                                 const QString& gConnString, const FormulaOpcional& TituloParametro,
                                 const FormulaOpcional& TituloParametro1, const FormulaOpcional& TituloParametro2,
                                 const FormulaOpcional& TituloParametro3, const FormulaOpcional& TituloParametro4,
                                 const QString& SR1, const QString& SR2, const QString& SR3)
{
    impreso_ = false;
    QString carpeta = report::gDllPrint().pPathSistema;
    if (vb::Trim(carpeta).isEmpty()) {
        ui::MsgBox(TextoSinCarpetaReportes(), ui::vbCritical + ui::vbOKOnly, QStringLiteral("Aviso al operador"));
        return;
    }
    // The folder as the library's callers write it ends in "\"; a folder of this system in "/".
    if (!carpeta.endsWith(QLatin1Char('\\')) && !carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');

    vb::StepRunner pasos([](const vb::VbError& e, int, const QString&) {
        return PreguntarError(QStringLiteral("Ha ocurrido el siguiente error: ") + QString::number(e.Number)
                              + QLatin1Char(' ') + e.Description + QStringLiteral(" ContErr% = ") + QStringLiteral("0"));
    });
    auto paso = [&pasos](std::function<void()> f) { pasos.Step(vb::RoutineStep(std::move(f))); };
    auto conexion = [&](bool siempre) {
        auto aplica = [&gConnString, siempre] { return siempre || !vb::Trim(gConnString).isEmpty(); };
        paso([this, &gConnString, aplica] {
            if (aplica())
                control().setProperty(Crystal::Connect, gConnString);
        });
        paso([this, &gConnString, aplica] {
            if (aplica())
                control().setProperty(Crystal::LogOnServer, OrigenDeDatos(gConnString));
        });
        paso([this, &gConnString, aplica] {
            if (aplica())
                control().setProperty(Crystal::LogOnUser, UsuarioDe(gConnString));
        });
        paso([this, &gConnString, aplica] {
            if (aplica())
                control().setProperty(Crystal::LogOnPassword, ClaveDe(gConnString));
        });
    };

    conexion(false);
    paso([this, &carpeta, &NombreRep] {
        const bool ruta = NombreRep.contains(QLatin1Char('\\')) || NombreRep.contains(QLatin1Char('/'));
        control().setProperty(Crystal::ReportFileName, ruta ? NombreRep : carpeta + NombreRep + QStringLiteral(".rpt"));
    });
    paso([this, &Formula] { control().setProperty(Crystal::SelectionFormula, Formula); });
    const FormulaOpcional* titulos[] = {&TituloParametro, &TituloParametro1, &TituloParametro2, &TituloParametro3,
                                        &TituloParametro4};
    for (int k = 0; k < 5; ++k) {
        const FormulaOpcional* titulo = titulos[k];
        paso([this, k, titulo] {
            if (titulo->has_value())
                control().setIndexed(Crystal::Formulas, k, **titulo);
        });
    }
    for (int i = 0; i < Orden.size(); ++i)
        paso([this, i, &Orden] { control().setIndexed(Crystal::SortFields, i, Orden[i]); });
    for (const QString* sub : {&SR1, &SR2, &SR3}) {
        if (vb::Trim(*sub).isEmpty())
            continue;
        paso([this, sub] { control().setProperty(Crystal::SubreportToChange, *sub); });
        conexion(true);
    }
    paso([this] { control().setProperty(Crystal::SubreportToChange, QString()); });
    paso([this] { EjecutarReporte(); });
    pasos.Run();
}

void ImpresionEnControl::EjecutarReporte()
{
    const report::DLL_Print& impresion = report::gDllPrint();
    const int destino = impresion.Destino();
    const bool pedirImpresora = impresion.PedirImpresora;
    const bool alImprimir = destino == 1;
    const bool enVentana = destino == 0;
    DialogoImpresora().ErrorAlCancelar(true);

    vb::StepRunner pasos([](const vb::VbError& e, int, const QString& paso) -> vb::StepAnswer {
        // A cancelled print (by the report or in the printer dialog) still clears the settings.
        const bool cancelado = e.Number == 20000 || e.Number == maker::DialogoComun::kErrorCancelado;
        if (e.Number == 20000)
            ui::MsgBox(TextoReporteCancelado(), ui::vbInformation + ui::vbOKOnly, ui::App.Title());
        if (cancelado)
            return paso == kLimpieza ? vb::StepAnswer(vb::NextStep) : vb::StepAnswer::ResumeAt(kLimpieza);
        return PreguntarError(QStringLiteral("Ha ocurrido el siguiente error: ") + QString::number(e.Number)
                              + QLatin1Char(' ') + e.Description + QStringLiteral(" Nro Intero: ContErr% = ")
                              + QStringLiteral("0") + kCrLf + QStringLiteral(" ORIGEN POSIBLE DEL ERROR: ") + kCrLf
                              + QStringLiteral(" La Impresora no esta en Linea ") + kCrLf
                              + QStringLiteral(" Falta Crear el Origen de Datos ODBC "));
    });
    auto paso = [&pasos](std::function<void()> f) { pasos.Step(vb::RoutineStep(std::move(f))); };
    auto limpieza = [&pasos](std::function<void()> f) { pasos.Step(kLimpieza, std::move(f)); };

    paso([this, destino] {
        control().setProperty(Crystal::Destination, Long(destino));
        // The file and e-mail destinations get no action: the control writes them on this setting.
        impreso_ = destino == 2 || destino == 3;
    });

    // The printer.
    bool mostrado = false;
    paso([&] {
        if (alImprimir && pedirImpresora) {
            DialogoImpresora().MostrarImpresora();
            mostrado = true;
        }
    });
    pasos.Step([&] {
        if (!(alImprimir && pedirImpresora) || !DialogoImpresora().Cancelado())
            return vb::StepResult::Next;
        ui::MsgBox(TextoReporteCancelado(), ui::vbInformation + ui::vbOKOnly, ui::App.Title());
        return vb::StepResult::Exit;
    });
    paso([&] {
        if (alImprimir && pedirImpresora)
            control().setProperty(Crystal::CopiesToPrinter, Integer(DialogoImpresora().Copias()));
    });
    paso([&] {
        if (alImprimir)
            control().setProperty(Crystal::PrinterStartPage, Integer(DialogoImpresora().DesdePagina()));
    });
    paso([&] {
        if (alImprimir)
            control().setProperty(Crystal::PrinterStopPage, Integer(DialogoImpresora().HastaPagina()));
    });
    // The printer the operator chose in the dialog is the one the report goes to, as choosing it
    // made it the system's printer where the dialog comes from.
    paso([&] {
        if (alImprimir && mostrado)
            report::gDllPrint().ImpresoraNombre(DialogoImpresora().Impresora());
    });
    paso([&] {
        if (!alImprimir)
            return;
        control().setProperty(Crystal::Action, Integer(1));
        impreso_ = true;
    });

    // The window.
    paso([&] {
        if (enVentana)
            control().setProperty(Crystal::PreviewSetting5, Integer(0));
    });
    paso([&] {
        if (enVentana)
            control().setProperty(Crystal::PreviewSetting67, Long(2));
    });
    paso([&] {
        if (!enVentana)
            return;
        control().setProperty(Crystal::Action, Integer(1));
        impreso_ = true;
    });

    // Clean-up of the output settings.
    for (int id : {48, 47, 49})
        limpieza([this, id] { control().setProperty(id, QString()); });
    limpieza([this] { control().setProperty(Crystal::CopiesToPrinter, Integer(1)); });
    limpieza([this] { control().setProperty(12, QString()); });
    limpieza([this] { control().setProperty(25, Long(0)); });
    for (int id : {53, 52, 38, 35, 37, 36})
        limpieza([this, id] { control().setProperty(id, QString()); });

    pasos.Run();
}

} // namespace balances
