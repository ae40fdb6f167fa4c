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
#include <vector>

namespace balances {

namespace {

using Crystal = report::CrystalReport;

const QString kCrLf = QStringLiteral("\r\n");

// What a routine's handler does with the error of a step.
struct Respuesta {
    enum Accion { Repetir, Seguir, Salir, SaltarA } accion = Salir;
    int destino = 0;  // SaltarA: the step to go on with
};

using Paso = std::function<vb::StepResult()>;
using Manejador = std::function<Respuesta(const vb::VbError& error, int paso)>;

// A routine under its own error trap: the steps in order, each one statement; the handler says
// whether the failing step runs again, the next one follows, the routine leaves or goes on at a
// label further down.
void Ejecutar(const std::vector<Paso>& pasos, const Manejador& manejador)
{
    for (int i = 0; i < int(pasos.size());) {
        try {
            if (pasos[size_t(i)]() == vb::StepResult::Exit)
                return;
            ++i;
        } catch (const vb::VbError& e) {
            const Respuesta r = manejador(e, i);
            switch (r.accion) {
            case Respuesta::Repetir: break;
            case Respuesta::Seguir: ++i; break;
            case Respuesta::Salir: return;
            case Respuesta::SaltarA: i = r.destino; break;
            }
        }
    }
}

Respuesta PorBoton(int boton)
{
    if (boton == ui::vbRetry)
        return {Respuesta::Repetir};
    if (boton == ui::vbIgnore)
        return {Respuesta::Seguir};
    return {Respuesta::Salir};
}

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
    QString carpeta;
    std::vector<Paso> pasos;
    auto paso = [&pasos](std::function<void()> f) {
        pasos.push_back([f = std::move(f)] {
            f();
            return vb::StepResult::Next;
        });
    };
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

    paso([&carpeta] { carpeta = report::gDllPrint().pPathSistema; });
    pasos.push_back([&carpeta] {
        if (!vb::Trim(carpeta).isEmpty())
            return vb::StepResult::Next;
        ui::MsgBox(TextoSinCarpetaReportes(), ui::vbCritical + ui::vbOKOnly, QStringLiteral("Aviso al operador"));
        return vb::StepResult::Exit;
    });
    // The folder as the library's callers write it ends in "\"; a folder of this system in "/".
    paso([&carpeta] {
        if (!carpeta.endsWith(QLatin1Char('\\')) && !carpeta.endsWith(QLatin1Char('/')))
            carpeta += QLatin1Char('/');
    });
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

    Ejecutar(pasos, [](const vb::VbError& e, int) {
        const QString texto = QStringLiteral("Ha ocurrido el siguiente error: ") + QString::number(e.Number)
                              + QLatin1Char(' ') + e.Description + QStringLiteral(" ContErr% = ") + QStringLiteral("0");
        return PorBoton(ui::MsgBox(texto, ui::vbAbortRetryIgnore + ui::vbCritical, QStringLiteral("Aviso al operador")));
    });
}

void ImpresionEnControl::EjecutarReporte()
{
    int destino = 0;
    bool pedirImpresora = false;
    std::vector<Paso> pasos;
    auto paso = [&pasos](std::function<void()> f) {
        pasos.push_back([f = std::move(f)] {
            f();
            return vb::StepResult::Next;
        });
    };
    auto alImprimir = [&] { return destino == 1; };
    auto enVentana = [&] { return destino == 0; };

    paso([&] {
        report::DLL_Print& impresion = report::gDllPrint();
        destino = impresion.Destino();
        pedirImpresora = impresion.PedirImpresora;
    });
    paso([this] { DialogoImpresora().ErrorAlCancelar(true); });
    paso([this, &destino] {
        control().setProperty(Crystal::Destination, Long(destino));
        // The file and e-mail destinations get no action: the control writes them on this setting.
        impreso_ = destino == 2 || destino == 3;
    });

    // The printer.
    bool mostrado = false;
    paso([&] {
        if (alImprimir() && pedirImpresora) {
            DialogoImpresora().MostrarImpresora();
            mostrado = true;
        }
    });
    pasos.push_back([&] {
        if (!(alImprimir() && pedirImpresora) || !DialogoImpresora().Cancelado())
            return vb::StepResult::Next;
        ui::MsgBox(TextoReporteCancelado(), ui::vbInformation + ui::vbOKOnly, ui::App.Title());
        return vb::StepResult::Exit;
    });
    paso([&] {
        if (alImprimir() && pedirImpresora)
            control().setProperty(Crystal::CopiesToPrinter, Integer(DialogoImpresora().Copias()));
    });
    paso([&] {
        if (alImprimir())
            control().setProperty(Crystal::PrinterStartPage, Integer(DialogoImpresora().DesdePagina()));
    });
    paso([&] {
        if (alImprimir())
            control().setProperty(Crystal::PrinterStopPage, Integer(DialogoImpresora().HastaPagina()));
    });
    // The printer the operator chose in the dialog is the one the report goes to, as choosing it
    // made it the system's printer where the dialog comes from.
    paso([&] {
        if (alImprimir() && mostrado)
            report::gDllPrint().ImpresoraNombre(DialogoImpresora().Impresora());
    });
    paso([&] {
        if (!alImprimir())
            return;
        control().setProperty(Crystal::Action, Integer(1));
        impreso_ = true;
    });

    // The window.
    paso([&] {
        if (enVentana())
            control().setProperty(Crystal::PreviewSetting5, Integer(0));
    });
    paso([&] {
        if (enVentana())
            control().setProperty(Crystal::PreviewSetting67, Long(2));
    });
    paso([&] {
        if (!enVentana())
            return;
        control().setProperty(Crystal::Action, Integer(1));
        impreso_ = true;
    });

    // Clean-up of the output settings, in the order the control has always had them cleared.
    const int limpieza = int(pasos.size());
    for (Crystal::Id id : {Crystal::OutputSetting48, Crystal::OutputSetting47, Crystal::OutputSetting49})
        paso([this, id] { control().setProperty(id, QString()); });
    paso([this] { control().setProperty(Crystal::CopiesToPrinter, Integer(1)); });
    paso([this] { control().setProperty(Crystal::OutputSetting12, QString()); });
    paso([this] { control().setProperty(Crystal::OutputSetting25, Long(0)); });
    for (Crystal::Id id : {Crystal::OutputSetting53, Crystal::OutputSetting52, Crystal::OutputSetting38,
                           Crystal::OutputSetting35, Crystal::OutputSetting37, Crystal::OutputSetting36})
        paso([this, id] { control().setProperty(id, QString()); });

    Ejecutar(pasos, [limpieza](const vb::VbError& e, int paso) -> Respuesta {
        if (e.Number == 20000) {
            ui::MsgBox(TextoReporteCancelado(), ui::vbInformation + ui::vbOKOnly, ui::App.Title());
            return paso < limpieza ? Respuesta{Respuesta::SaltarA, limpieza} : Respuesta{Respuesta::Seguir};
        }
        if (e.Number == maker::DialogoComun::kErrorCancelado)
            return paso < limpieza ? Respuesta{Respuesta::SaltarA, limpieza} : Respuesta{Respuesta::Seguir};
        const QString texto = QStringLiteral("Ha ocurrido el siguiente error: ") + QString::number(e.Number)
                              + QLatin1Char(' ') + e.Description + QStringLiteral(" Nro Intero: ContErr% = ")
                              + QStringLiteral("0") + kCrLf + QStringLiteral(" ORIGEN POSIBLE DEL ERROR: ") + kCrLf
                              + QStringLiteral(" La Impresora no esta en Linea ") + kCrLf
                              + QStringLiteral(" Falta Crear el Origen de Datos ODBC ");
        return PorBoton(ui::MsgBox(texto, ui::vbAbortRetryIgnore + ui::vbCritical, QStringLiteral("Aviso al operador")));
    });
}

} // namespace balances
