#include "app/VentanasAuxiliares.h"

#include "app/Skins.h"

#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"

#include <algorithm>

namespace app {

namespace {

void Centrar(ui::Control* control, double ancho, double alto, const QString& direccion)
{
    const QString d = vb::UCase(direccion);
    vb::RunIgnoringErrors({
        [&] {
            if (d == QLatin1String("H") || d == QLatin1String("B"))
                control->Left(ancho / 2 - control->Width() / 2);
        },
        [&] {
            if (d == QLatin1String("V") || d == QLatin1String("B"))
                control->Top(alto / 2 - control->Height() / 2);
        },
    });
}

} // namespace

void CentrarControl(ui::Control* control, ui::Control* contenedor, const QString& direccion)
{
    if (!control)
        return;
    if (!contenedor)
        contenedor = control->Container();
    if (contenedor)
        Centrar(control, contenedor->Width(), contenedor->Height(), direccion);
    else if (control->Parent())
        Centrar(control, control->Parent()->Width(), control->Parent()->Height(), direccion);
}

void CentrarControl(ui::Control* control, ui::Form* contenedor, const QString& direccion)
{
    if (!control)
        return;
    if (!contenedor)
        return CentrarControl(control, static_cast<ui::Control*>(nullptr), direccion);
    Centrar(control, contenedor->Width(), contenedor->Height(), direccion);
}

FrmVistaPrevia::FrmVistaPrevia() : Form(QStringLiteral("FrmVistaPrevia"))
{
    ClientSize(9000, 6600);
    RTBox = add<ui::RichTextBox>(QStringLiteral("RTBox"));
    RTBox->Move(0, 0, 9000, 5400);
    RTBox->Locked(true);
    frmBotones = add<ui::Frame>(QStringLiteral("frmBotones"));
    frmBotones->Move(3000, 5520, 3000, 720);
    CmdCerrar = add<ui::CommandButton>(QStringLiteral("CmdCerrar"), frmBotones);
    CmdCerrar->Caption(QStringLiteral("&Cerrar"));
    CmdCerrar->Move(120, 180, 1320, 420);
    CmdCerrar->Cancel(true);
    CmdImprimir = add<ui::CommandButton>(QStringLiteral("CmdImprimir"), frmBotones);
    CmdImprimir->Caption(QStringLiteral("&Imprimir"));
    CmdImprimir->Move(1560, 180, 1320, 420);
    CmdCerrar->Click = [this] { Unload(); };
}

void FrmVistaPrevia::Form_Load()
{
    PrepararFormulario(this);
    Caption(Titulo);
    RTBox->Text(Contenido);
}

void FrmVistaPrevia::Form_Resize()
{
    vb::RunIgnoringErrors({
        [&] { CentrarControl(frmBotones, static_cast<ui::Form*>(this), QStringLiteral("H")); },
        [&] { frmBotones->Top(Height() - frmBotones->Height() - 600); },
        [&] { RTBox->Height(std::max(0.0, ScaleHeight() - frmBotones->Height() - 200)); },
        [&] { RTBox->Width(ScaleWidth()); },
    });
}

const QStringList& OptGrf::TiposDeGrafico()
{
    static const QStringList tipos = {
        QStringLiteral("Barras de 2Dimensiones"),      QStringLiteral("Barras de 3Dimensiones"),
        QStringLiteral("Líneas de 2Dimensiones"),      QStringLiteral("Líneasde 3Dimensiones"),
        QStringLiteral("Área de 2Dimensiones"),        QStringLiteral("Área  de 3Dimensiones"),
        QStringLiteral("Bloques de 2Dimensiones"),     QStringLiteral("Bloques de 3Dimensiones"),
        QStringLiteral("Conbinación de 2Dimensiones"), QStringLiteral("Conbinación de 3Dimensiones"),
        QStringLiteral("Pie Graph"),
    };
    return tipos;
}

OptGrf::OptGrf(GraficoEstadistico* grafico) : Form(QStringLiteral("OptGrf")), ChartEstadis(grafico)
{
    Caption(QStringLiteral("Opciones Avanzadas de Gáfico"));
    BorderStyle(ui::vbFormFixedToolWindow);
    ClientSize(4920, 4380);

    ui::Frame* fraTipo = add<ui::Frame>(QStringLiteral("Frame1"));
    fraTipo->Move(120, 60, 4680, 900);
    Label3 = add<ui::Label>(QStringLiteral("Label3"), fraTipo);
    Label3->Caption(QStringLiteral("Tipos de Gráfico"));
    Label3->Move(120, 240, 1500, 255);
    CmbTipoGrafico = add<ui::ComboBox>(QStringLiteral("CmbTipoGrafico"), fraTipo);
    CmbTipoGrafico->Style(ui::vbComboDropdownList);
    CmbTipoGrafico->Move(1680, 200, 2880, 315);

    FraTextos = add<ui::Frame>(QStringLiteral("Frame2"));
    FraTextos->Caption(QStringLiteral("Textos"));
    FraTextos->Move(120, 1020, 4680, 1680);
    Label1 = add<ui::Label>(QStringLiteral("Label1"), FraTextos);
    Label1->Caption(QStringLiteral("Título"));
    Label1->Move(120, 300, 900, 255);
    txtfields.Add(0, FraTextos)->Move(1080, 260, 3480, 315);
    Label2 = add<ui::Label>(QStringLiteral("Label2"), FraTextos);
    Label2->Caption(QStringLiteral("Subtítulo"));
    Label2->Move(120, 720, 900, 255);
    txtfields.Add(1, FraTextos)->Move(1080, 680, 3480, 315);
    cmbSize = add<ui::ComboBox>(QStringLiteral("cmbSize"), FraTextos);
    cmbSize->Style(ui::vbComboDropdownList);
    cmbSize->Move(1080, 1120, 1200, 315);

    FraLeyendas = add<ui::Frame>(QStringLiteral("Frame3"));
    FraLeyendas->Caption(QStringLiteral("Leyendas"));
    FraLeyendas->Move(120, 2760, 4680, 1440);
    ChkMostrar = add<ui::CheckBox>(QStringLiteral("ChkMostrar"), FraLeyendas);
    ChkMostrar->Caption(QStringLiteral("Mostrar"));
    ChkMostrar->Move(120, 300, 1500, 255);
    const QStringList posiciones = {QStringLiteral("Izquierda"), QStringLiteral("Derecha"), QStringLiteral("Arriba"),
                                    QStringLiteral("Abajo")};
    for (int i = 0; i < 4; ++i) {
        ui::OptionButton* o = OptLeyendas.Add(i, FraLeyendas);
        o->Caption(posiciones[i]);
        o->Move(120 + (i % 2) * 2280, 660 + (i / 2) * 360, 2040, 255);
    }

    SkinFramework1 = add<skin::SkinFramework>(QStringLiteral("SkinFramework1"));

    CmbTipoGrafico->Click = [this] {
        const int i = CmbTipoGrafico->ListIndex();
        if (ChartEstadis && i >= 0 && i < TiposDeGrafico().size())
            ChartEstadis->chartType(i);
    };
    ChkMostrar->Click = [this] {
        const bool marcado = ChkMostrar->Value() == ui::vbChecked;
        for (ui::OptionButton* o : OptLeyendas)
            o->Enabled(marcado);
        if (ChartEstadis)
            ChartEstadis->ShowLegend(marcado);
    };
    OptLeyendas.Click = [this](int i) {
        if (ChartEstadis)
            ChartEstadis->LegendLocationType(i);
    };
    cmbSize->Click = [this] {
        const QString t = vb::Trim(cmbSize->Text());
        if (!t.isEmpty() && ChartEstadis) {
            ChartEstadis->TitleFontSize(vb::Val(t));
            ChartEstadis->FootNoteFontSize(vb::Val(t));
        }
    };
    txtfields.Change = [this](int i) {
        if (!ChartEstadis)
            return;
        if (i == 0)
            ChartEstadis->TitleText(txtfields[0]->Text());
        else
            ChartEstadis->FootNote(txtfields[i]->Text());
    };
}

void OptGrf::Form_Load()
{
    AplicarSkin(this);
    PrepararFormulario(this);
    CmbTipoGrafico->Clear();
    for (const QString& t : TiposDeGrafico())
        CmbTipoGrafico->AddItem(t);
    CmbTipoGrafico->ListIndex(1);
    for (ui::OptionButton* o : OptLeyendas)
        o->Enabled(false);
    cmbSize->Clear();
    for (int n = 8; n <= 72; ++n)
        cmbSize->AddItem(QString::number(n));
    if (ChartEstadis) {
        const int actual = int(ChartEstadis->TitleFontSize());
        if (actual >= 8 && actual <= 72)
            cmbSize->ListIndex(actual - 8);
    }
}

} // namespace app
