#include "reports/cashflow_assets/RP_CASHFLOW.h"

#include "reports/cashflow_assets/PedidosCashFlow.h"

#include "reports/cashflow_assets/CnCashRp.h"

#include "app/Configuracion.h"
#include "app/FrmMdi.h"
#include "controls/TBarRep.h"
#include "data/DB_Dll.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Twips.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"
#include "platform/vb/VbVariant.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace cashflow_assets {

namespace {

// The picture of CmdGrafico: a small bar chart.
QIcon IconoGrafico()
{
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QPen(QColor(60, 60, 60), 1));
    g.drawLine(3, 21, 21, 21);
    g.drawLine(3, 3, 3, 21);
    const QColor colores[] = {QColor(70, 130, 180), QColor(60, 160, 90), QColor(220, 140, 40)};
    const int altos[] = {8, 14, 10};
    for (int i = 0; i < 3; ++i)
        g.fillRect(6 + i * 5, 21 - altos[i], 4, altos[i], colores[i]);
    return QIcon(p);
}

} // namespace

RP_CASHFLOW::RP_CASHFLOW()
    : ReportDialogFrame(QStringLiteral("RP_CASHFLOW"), QStringLiteral("Reportes de Cash-Flow"), 5910, 3105, 6135)
{
    // The toolbar starts a little left of the client area, as the design places it.
    TBarRep1->setGeometry(ui::PixelsFromTwips(-120), 0, ui::PixelsFromTwips(6135), ui::PixelsFromTwips(855));

    CmdGrafico = add<ui::CommandButton>(QStringLiteral("CmdGrafico"));
    CmdGrafico->Move(5400, 120, 495, 495);
    if (auto* boton = qobject_cast<QPushButton*>(CmdGrafico->widget())) {
        boton->setIcon(IconoGrafico());
        boton->setIconSize(QSize(24, 24));
    }
    CmdGrafico->ZOrder(0);

    Frame1 = AgregarMarco(QStringLiteral("Frame1"), QString(), 0, 960, 5895);
    ui::Label* titulo = lblTitulo.Add(0, Frame1);
    titulo->Caption(QStringLiteral("Cash - Flow"));
    titulo->Move(120, 240, 1095, 255);
    titulo->FontBold(true);
    ui::TextBox* codigo = AgregarCaja(0, Frame1, 1200, 855, QStringLiteral("MA_SUBDIARIOS"), QStringLiteral("CODIGO"), 0);
    lblDesc = add<ui::Label>(QStringLiteral("lblDesc"), Frame1);
    lblDesc->Caption(QStringLiteral("..."));
    lblDesc->Move(2160, 240, 3615, 375);
    lblDesc->FontSize(6.75);
    lblDesc->WordWrap(true);

    ui::OptionButton* saldos = Option1.Add(0);
    saldos->Caption(QStringLiteral("Imprimir Saldos"));
    saldos->Move(120, 1560, 1455, 375);
    ui::OptionButton* control = Option1.Add(2);
    control->Caption(QStringLiteral("Imprimir Control de Saldos"));
    control->Move(1680, 1560, 2295, 375);
    ui::OptionButton* estructura = Option1.Add(1);
    estructura->Caption(QStringLiteral("Imprimir Estructura"));
    estructura->Move(4080, 1560, 1695, 375);
    saldos->Value(true);
    // The design's widths were measured for a narrower font than this platform's.
    for (ui::OptionButton* o : {saldos, control, estructura}) {
        o->FontName(QStringLiteral("DejaVu Sans Condensed"));
        o->FontSize(8);
    }

    ChkActualizarSaldos = add<ui::CheckBox>(QStringLiteral("ChkActualizarSaldos"));
    ChkActualizarSaldos->Caption(QStringLiteral("Actualizar los Saldos"));
    ChkActualizarSaldos->Move(120, 1920, 2055, 255);
    ChkActualizarSaldos->ToolTipText(QStringLiteral("Este proceso Actualiza el Saldo de los Subgrupos"));
    ChkActualizarSaldos->Value(ui::vbUnchecked);

    Frame2 = AgregarMarco(QStringLiteral("Frame2"), QString(), 0, 2160, 5895, 855);
    Label2 = add<ui::Label>(QStringLiteral("Label2"), Frame2);
    Label2->Caption(QStringLiteral("NOTA:"));
    Label2->Move(120, 240, 735, 255);
    Label2->FontBold(true);
    Label1 = add<ui::Label>(QStringLiteral("Label1"), Frame2);
    Label1->Caption(QStringLiteral(" Si no actualiza los saldos los valores a mostrar serán los calculados la última vez "
                                   "que actualizó los mismos"));
    Label1->Move(720, 240, 4935, 495);
    Label1->WordWrap(true);

    OrdenTabulacion({{codigo, 0}, {Frame1, 1}, {titulo, 2}, {lblDesc, 3}, {ChkActualizarSaldos, 4}, {Frame2, 5},
                     {Label2, 6}, {Label1, 7}, {CmdGrafico, 8}, {estructura, 9}, {saldos, 10}, {control, 11}});

    Option1.Click = [this](int Index) { Option1_Click(Index); };
    CmdGrafico->Click = [this] { CmdGrafico_Click(); };
}

void RP_CASHFLOW::Option1_Click(int Index)
{
    (void)Index;
    ChkActualizarSaldos->Enabled(Option1[0]->Value() || Option1[2]->Value());
}

void RP_CASHFLOW::CmdGrafico_Click() {}

void RP_CASHFLOW::ValidarCampo(int Index, ui::TextBox*, const CampoEnValidacion& c)
{
    const QString& texto = c.texto;
    const QString& campo = c.campo;
    EjecutarPasos(QStringLiteral("Campo_Valida"), {
        [&]() -> vb::StepResult {
            if (campo != QLatin1String("CODIGO"))
                return vb::StepResult::Exit;
            if (texto.isEmpty()) {
                Rechazar(Index, QStringLiteral("Debe ingresar un codigo de Cash-Flow"));
                return vb::StepResult::Exit;
            }
            return vb::StepResult::Next;
        },
        [&] {
            const QVariant nombre = data::gDB().DatosTabla(QStringLiteral("[MA_cash-flow]"), texto,
                                                          QStringLiteral("NOMBRE"), QStringLiteral("CODIGO"), 8,
                                                          QString(), true, false);
            lblDesc->Caption(vb::IsNull(nombre) || !nombre.isValid() ? QString() : vb::CStr(nombre));
        },
    });
}

void RP_CASHFLOW::MostrarConsulta()
{
    ui::TextBox* caja = txtfields[IndiceActual];
    if (vb::Trim(caja->Tag()).isEmpty())
        return;
    // Whatever the box's Tag, the code box offers the structures.
    if (vb::UCase(caja->DataField()) == QLatin1String("CODIGO"))
        caja->Text(vb::Trim(ConsultarTabla(QStringLiteral("SELECT CODIGO,NOMBRE FROM [MA_CASH-FLOW]"),
                                           QStringLiteral("CODIGO"))));
    int KeyCode = ui::vbKeyReturn;
    txtfields_KeyDown(IndiceActual, KeyCode, 0);
}

void RP_CASHFLOW::ImprimirReporte()
{
    OpcionesCashFlow o;
    o.reporte = Option1[0]->Value() ? 0 : Option1[1]->Value() ? 1 : Option1[2]->Value() ? 2 : -1;
    if (o.reporte < 0)
        return;
    o.codigo = Valor(QStringLiteral("CODIGO"));
    o.actualizar = ChkActualizarSaldos->Value() == ui::vbChecked;
    // The flow and its control rows read the balances brought up to date first, when asked.
    if (o.actualizar && o.reporte != 1)
        ArmarSaldosCash(o.codigo);
    o.nombre = lblDesc->Caption();
    o.empresa = app::Cfg(QStringLiteral("NOMBRE"));
    const PedidoCashFlow r = ArmarPedidoCashFlow(o);
    if (r.seleccionControl)
        app::Mdi()->CrystalReport1.setProperty(report::CrystalReport::FormulaSetting14, *r.seleccionControl);
    EnviarPedido(r.pedido);
}

} // namespace cashflow_assets
