#include "app/FrmEmergente.h"
#include "app/FrmInfo.h"
#include "app/FrmMsgBox.h"
#include "app/VentanasAuxiliares.h"

#include "platform/ui/Menu.h"
#include "platform/ui/Program.h"
#include "platform/ui/UiTesting.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Waits, with the event loop running, until the form is hidden or the time is over.
bool EsperarOculto(ui::Form& f, int ms)
{
    QElapsedTimer t;
    t.start();
    while (f.isVisible() && t.elapsed() < ms)
        QTest::qWait(20);
    return !f.isVisible();
}

TEST(FrmMsgBox, ImagenSegunElEstilo)
{
    const struct {
        int estilo;
        int imagen;
    } casos[] = {{16, 0}, {64, 1}, {32, 2}, {48, 3}, {65, 4}, {0, 4}, {16 + 4, 4}};
    for (const auto& c : casos)
        EXPECT_EQ(app::ImagenDeEstilo(c.estilo), c.imagen) << c.estilo;
    for (int i = 0; i < 5; ++i) {
        const QImage img = app::DibujoImagen(i);
        EXPECT_EQ(img.size(), QSize(156, 156));
        EXPECT_NE(img.pixelColor(78, 78).alpha(), 0) << i;
    }
}

TEST(FrmMsgBox, SinEsperaQuedaHastaAceptar)
{
    uitest::Modals modals;
    modals.expect<app::FrmMsgBox>([](app::FrmMsgBox& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Aviso"));
        EXPECT_EQ(f.lblMensaje->Caption(), QStringLiteral("Guardado"));
        EXPECT_EQ(f.CmdAceptar->Caption(), QStringLiteral("&Aceptar"));
        EXPECT_TRUE(f.Image1[1]->Visible());
        for (int i : {0, 2, 3, 4})
            EXPECT_FALSE(f.Image1[i]->Visible()) << i;
        f.Form_Activate();
        EXPECT_EQ(f.EsperaEnCurso(), -1);
        EXPECT_FALSE(EsperarOculto(f, 300));
        f.CmdAceptar->Value(true);
    });
    app::MostrarMsgBoxTemporal(QStringLiteral("Guardado"), 64, QStringLiteral("Aviso"), 0);
    EXPECT_EQ(modals.shown(), QStringList{QStringLiteral("FrmMsgBox")});
}

TEST(FrmMsgBox, SeOcultaSolaConUnTemporizador)
{
    uitest::Modals modals;
    modals.expect<app::FrmMsgBox>([](app::FrmMsgBox& f) {
        f.Form_Activate();
        EXPECT_EQ(f.EsperaEnCurso(), 1000);
        // A later activation does not start the wait again.
        f.Form_Activate();
        EXPECT_EQ(f.EsperaEnCurso(), 1000);
        QElapsedTimer t;
        t.start();
        EXPECT_TRUE(EsperarOculto(f, 5000));
        EXPECT_GE(t.elapsed(), 900);
    });
    app::MostrarMsgBoxTemporal(QStringLiteral("Enviando"), 16, QStringLiteral("Correo"), 1);
}

TEST(FrmMsgBox, EsperasLargasTambienCierran)
{
    uitest::Modals modals;
    modals.expect<app::FrmMsgBox>([](app::FrmMsgBox& f) {
        f.Form_Activate();
        EXPECT_EQ(f.EsperaEnCurso(), 40000);
        f.Hide();
    });
    app::MostrarMsgBoxTemporal(QStringLiteral("x"), 48, QStringLiteral("y"), 40);
}

TEST(FrmMsgBox, CadaLlamadaEmpiezaDeCero)
{
    uitest::Modals modals;
    modals.expect<app::FrmMsgBox>([](app::FrmMsgBox& f) { f.CmdAceptar->Value(true); })
        .expect<app::FrmMsgBox>([](app::FrmMsgBox& f) {
            EXPECT_EQ(f.lblMensaje->Caption(), QStringLiteral("Segundo"));
            EXPECT_FALSE(f.Image1[0]->Visible());
            EXPECT_TRUE(f.Image1[3]->Visible());
            f.Titulo = QStringLiteral("Nuevo título");
            f.Mensaje = QStringLiteral("Nuevo texto");
            f.ActualizarLeyenda();
            EXPECT_EQ(f.Caption(), QStringLiteral("Nuevo título"));
            EXPECT_EQ(f.lblMensaje->Caption(), QStringLiteral("Nuevo texto"));
            f.CmdAceptar->Value(true);
        });
    app::MostrarMsgBoxTemporal(QStringLiteral("Primero"), 16, QStringLiteral("Uno"), 0);
    app::MostrarMsgBoxTemporal(QStringLiteral("Segundo"), 48, QStringLiteral("Dos"), 0);
}

class Emergente : public ::testing::Test {
protected:
    void SetUp() override
    {
        anterior = ui::setPopupMenuHook([this](ui::Menu& m) {
            abiertos << m.Name();
            if (elegir)
                elegir->press();
        });
    }
    void TearDown() override { ui::setPopupMenuHook(std::move(anterior)); }
    ui::PopupMenuHook anterior;
    ui::Menu* elegir = nullptr;
    QStringList abiertos;
};

TEST_F(Emergente, RespuestasDeLosResumenes)
{
    app::FrmEmergente* e = app::Emergente();
    EXPECT_FALSE(e->Visible());
    EXPECT_EQ(e->PRespuesta, QString());
    ui::Form anfitrion;
    anfitrion.Load();

    ui::Menu* cargar = e->MNU_CargarResumenes.Load(1);
    cargar->Caption(QStringLiteral("Activo"));
    cargar->Tag(QStringLiteral("  Activo corriente "));
    ui::Menu* grabar = e->MNU_ResumenesAnteriores.Load(1);
    grabar->Tag(QStringLiteral("  Activo corriente "));
    ui::Menu* borrar = e->MNU_BorrarResumen.Load(1);
    borrar->Tag(QStringLiteral(" Pasivo "));

    const struct {
        ui::Menu* item;
        QString respuesta;
    } casos[] = {
        {cargar, QStringLiteral("Cargar - Activo corriente")},
        {grabar, QStringLiteral("Grabar -   Activo corriente ")},
        {e->MNU_ResumeNuevo, QStringLiteral("GrabarNuevoMenu")},
        {borrar, QStringLiteral("Borrar - Pasivo")},
        {e->MNU_Cancelar, QString()},
    };
    for (const auto& c : casos) {
        e->PRespuesta = QStringLiteral("antes");
        elegir = c.item;
        anfitrion.PopupMenu(e->MNU_EmergenteII);
        EXPECT_EQ(e->PRespuesta, c.respuesta) << c.item->Name().toStdString();
    }
    // A popup closed without a choice leaves the last answer.
    elegir = borrar;
    anfitrion.PopupMenu(e->MNU_EmergenteII);
    elegir = nullptr;
    anfitrion.PopupMenu(e->MNU_EmergenteII);
    EXPECT_EQ(e->PRespuesta, QStringLiteral("Borrar - Pasivo"));
    EXPECT_EQ(abiertos.size(), 7);
    for (ui::Menu* m : {cargar, grabar, borrar})
        (void)m;
    e->MNU_CargarResumenes.Unload(1);
    e->MNU_ResumenesAnteriores.Unload(1);
    e->MNU_BorrarResumen.Unload(1);
}

TEST_F(Emergente, PrimerArbolDevuelveElTag)
{
    app::FrmEmergente* e = app::Emergente();
    ui::Form anfitrion;
    e->MNU_DiarioGeneral->Tag(QStringLiteral("DG|2"));
    e->MNU_PeriodosSD[0]->Tag(QStringLiteral(" SD|VE|1 "));
    EXPECT_EQ(e->MNU_ITEMSubdiarios[0]->Caption(), QStringLiteral("(Vacío)"));
    elegir = e->MNU_DiarioGeneral;
    anfitrion.PopupMenu(e->MNU_EMERGENTEI);
    EXPECT_EQ(e->PRespuesta, QStringLiteral("DG|2"));
    elegir = e->MNU_PeriodosSD[0];
    anfitrion.PopupMenu(e->MNU_EMERGENTEI);
    EXPECT_EQ(e->PRespuesta, QStringLiteral(" SD|VE|1 "));
    elegir = e->MNU_EMERGENTEICANCELAR;
    anfitrion.PopupMenu(e->MNU_EMERGENTEI);
    EXPECT_EQ(e->PRespuesta, QString());
}

TEST(FrmInfo, BrilloYDesplazamiento)
{
    app::FrmInfo f;
    f.Load();
    EXPECT_EQ(f.Brillo(), 0);
    EXPECT_FALSE(f.Text1->Caption().isEmpty());
    // The text starts below the frame: not visible yet.
    EXPECT_EQ(f.Text1->Top(), f.Picture1->Height());
    QList<int> brillos;
    for (int i = 0; i < 172; ++i) {
        f.tm1_Timer();
        brillos << f.Brillo();
        ASSERT_GE(f.Brillo(), 0);
        ASSERT_LE(f.Brillo(), 255);
    }
    EXPECT_EQ(brillos[0], 3);
    EXPECT_EQ(brillos[84], 255);
    EXPECT_EQ(brillos[85], 252);
    EXPECT_EQ(brillos[169], 0);
    EXPECT_EQ(brillos[170], 3);
    EXPECT_EQ(f.Label1->ForeColor(), 6L + 256L * 6);

    const int alto = int(f.Picture1->Height());
    const int texto = int(f.Text1->Height());
    f.Timer1_Timer();
    EXPECT_EQ(f.Text1->Top(), alto - 20);
    int ticks = 1;
    while (f.Text1->Top() != alto && ticks < 10000) {
        f.Timer1_Timer();
        ++ticks;
    }
    // It leaves at the top entirely before it starts again at the bottom.
    EXPECT_EQ(ticks, (alto + texto - 30) / 20 + 2);
    f.Unload();
}

TEST(CentrarControl, Direcciones)
{
    ui::Form f;
    f.ClientSize(6000, 4000);
    ui::Frame* marco = f.add<ui::Frame>(QStringLiteral("marco"));
    marco->Move(0, 0, 3000, 2000);
    ui::CommandButton* b = f.add<ui::CommandButton>(QStringLiteral("b"), marco);
    b->Move(10, 20, 1000, 400);
    app::CentrarControl(b, static_cast<ui::Control*>(nullptr), QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(b->Left(), 10);
    app::CentrarControl(b);
    EXPECT_NEAR(b->Left(), 1000, 15);
    EXPECT_DOUBLE_EQ(b->Top(), 20);
    app::CentrarControl(b, nullptr, QStringLiteral("v"));
    EXPECT_NEAR(b->Top(), 800, 15);
    ui::Frame* otro = f.add<ui::Frame>(QStringLiteral("otro"));
    otro->Move(0, 0, 5000, 3000);
    app::CentrarControl(b, otro, QStringLiteral("b"));
    EXPECT_NEAR(b->Left(), 2000, 15);
    EXPECT_NEAR(b->Top(), 1300, 15);
}

TEST(FrmVistaPrevia, ContenidoYTamanio)
{
    app::FrmVistaPrevia v;
    v.Titulo = QStringLiteral("Vista previa");
    v.Contenido = QStringLiteral("Renglón 1\nRenglón 2");
    v.Show();
    EXPECT_EQ(v.Caption(), QStringLiteral("Vista previa"));
    EXPECT_EQ(v.RTBox->Text(), QStringLiteral("Renglón 1\nRenglón 2"));
    v.Move(0, 0, 9600, 7200);
    QTest::qWait(20);
    v.Form_Resize();
    EXPECT_NEAR(v.frmBotones->Top(), v.Height() - v.frmBotones->Height() - 600, 15);
    EXPECT_NEAR(v.RTBox->Height(), v.ScaleHeight() - v.frmBotones->Height() - 200, 15);
    EXPECT_NEAR(v.RTBox->Width(), v.ScaleWidth(), 15);
    EXPECT_NEAR(v.frmBotones->Left(), v.Width() / 2 - v.frmBotones->Width() / 2, 15);
    v.CmdImprimir->Value(true);
    EXPECT_TRUE(v.Visible());
    v.CmdCerrar->Value(true);
    EXPECT_FALSE(v.Visible());
}

class GraficoDePrueba : public app::GraficoEstadistico {
public:
    void chartType(int t) override { tipo = t; }
    void ShowLegend(bool m) override { leyenda = m; }
    void LegendLocationType(int u) override { ubicacion = u; }
    double TitleFontSize() const override { return titulo; }
    void TitleFontSize(double p) override { titulo = p; }
    void FootNoteFontSize(double p) override { pie = p; }
    void TitleText(const QString& t) override { textoTitulo = t; }
    void FootNote(const QString& t) override { textoPie = t; }
    int tipo = -1;
    bool leyenda = true;
    int ubicacion = -1;
    double titulo = 12;
    double pie = 0;
    QString textoTitulo, textoPie;
};

TEST(OptGrf, OpcionesSobreElGrafico)
{
    GraficoDePrueba g;
    app::OptGrf o(&g);
    o.Load();
    EXPECT_EQ(o.Caption(), QStringLiteral("Opciones Avanzadas de Gáfico"));
    ASSERT_EQ(o.CmbTipoGrafico->ListCount(), 11);
    EXPECT_EQ(o.CmbTipoGrafico->List(3), QStringLiteral("Líneasde 3Dimensiones"));
    EXPECT_EQ(o.CmbTipoGrafico->Text(), QStringLiteral("Barras de 3Dimensiones"));
    EXPECT_EQ(o.cmbSize->ListCount(), 65);
    EXPECT_EQ(o.cmbSize->Text(), QStringLiteral("12"));
    for (ui::OptionButton* b : o.OptLeyendas)
        EXPECT_FALSE(b->Enabled());

    o.CmbTipoGrafico->ListIndex(10);
    EXPECT_EQ(g.tipo, app::GraficoEstadistico::Torta);
    o.ChkMostrar->Value(ui::vbChecked);
    EXPECT_TRUE(g.leyenda);
    for (ui::OptionButton* b : o.OptLeyendas)
        EXPECT_TRUE(b->Enabled());
    o.OptLeyendas[3]->Value(true);
    EXPECT_EQ(g.ubicacion, app::GraficoEstadistico::Abajo);
    o.ChkMostrar->Value(ui::vbUnchecked);
    EXPECT_FALSE(g.leyenda);
    for (ui::OptionButton* b : o.OptLeyendas)
        EXPECT_FALSE(b->Enabled());
    o.cmbSize->ListIndex(16);
    EXPECT_DOUBLE_EQ(g.titulo, 24);
    EXPECT_DOUBLE_EQ(g.pie, 24);
    o.txtfields[0]->Text(QStringLiteral("Ventas"));
    o.txtfields[1]->Text(QStringLiteral("2024"));
    EXPECT_EQ(g.textoTitulo, QStringLiteral("Ventas"));
    EXPECT_EQ(g.textoPie, QStringLiteral("2024"));
}

} // namespace
