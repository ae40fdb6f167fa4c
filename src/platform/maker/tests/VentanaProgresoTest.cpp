#include "platform/maker/Funciones.h"
#include "platform/maker/VentanaProgreso.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/UiTesting.h"

#include "VentanasTestSupport.h"

#include <QProgressBar>
#include <QThread>
#include <QTimer>

using maker::FrmProgreso;
using maker::gProgreso;
using maker::VentanaProgreso;

namespace {

class VentanaProgresoTest : public ::testing::Test {
protected:
    void TearDown() override { gProgreso().Cerrar(); }
};

} // namespace

TEST_F(VentanaProgresoTest, ShowsTitleCaptionAndDetail)
{
    gProgreso().Abrir("Generando Reporte de Subdiarios", true);
    ASSERT_TRUE(gProgreso().Visible());
    FrmProgreso* f = gProgreso().Ventana();
    bool detener = true; // what a caller passes in after the operator answered No
    EXPECT_FALSE(gProgreso().Avanzar(detener, "Generando el Reporte", "0003-0000125"));
    EXPECT_FALSE(detener);
    EXPECT_EQ(f->Caption(), "Generando Reporte de Subdiarios");
    EXPECT_EQ(f->lblLeyenda->Caption(), "Generando el Reporte");
    EXPECT_EQ(f->lblDetalle->Caption(), "0003-0000125");
    EXPECT_TRUE(f->cmdCancelar->Visible());
    makertest::capturar(*f, "ventana-progreso.png");
}

TEST_F(VentanaProgresoTest, CancelIsSeenByTheNextStepOnlyOnce)
{
    gProgreso().Abrir("Generando Balance...", true);
    bool detener = false;
    gProgreso().Avanzar(detener, "Espere por favor...", "1 de 6");
    uitest::click(gProgreso().Ventana()->cmdCancelar);
    EXPECT_TRUE(gProgreso().Avanzar(detener, "Espere por favor...", "2 de 6"));
    EXPECT_TRUE(detener);
    // The task that stops does not leave the window behind.
    EXPECT_FALSE(gProgreso().Visible());
    // A task that goes on sees it again, and no second stop.
    EXPECT_FALSE(gProgreso().Avanzar(detener, "Espere por favor...", "3 de 6"));
    EXPECT_FALSE(detener);
    EXPECT_TRUE(gProgreso().Visible());
    EXPECT_TRUE(gProgreso().Ventana()->cmdCancelar->Enabled());
}

TEST_F(VentanaProgresoTest, TheCloseBoxAsksForTheStop)
{
    gProgreso().Abrir("Actualizando Saldos", true);
    gProgreso().Ventana()->close();
    EXPECT_TRUE(gProgreso().Abierta());
    bool detener = false;
    EXPECT_TRUE(gProgreso().Avanzar(detener, "Actualizando Saldos...", "Asiento: A 3 12"));
}

TEST_F(VentanaProgresoTest, ClicksArriveWhileTheTaskAdvances)
{
    gProgreso().Abrir("Generando Balance...", true);
    // A click that waits in the queue while the task works, as the operator's would.
    QTimer::singleShot(0, [] { uitest::click(gProgreso().Ventana()->cmdCancelar); });
    QThread::msleep(60);
    bool detener = false;
    EXPECT_TRUE(gProgreso().Avanzar(detener, "Espere por favor...", "1 de 2"));
}

TEST_F(VentanaProgresoTest, NoStopWhenNotCancelableOrDisabled)
{
    gProgreso().Abrir("Actualizando Saldos", false);
    EXPECT_FALSE(gProgreso().Ventana()->cmdCancelar->Visible());
    gProgreso().Ventana()->close();
    bool detener = false;
    EXPECT_FALSE(gProgreso().Avanzar(detener, "a", "b"));

    gProgreso().Abrir("Actualizando Saldos", true);
    gProgreso().Habilitar(false);
    EXPECT_FALSE(gProgreso().Ventana()->cmdCancelar->Enabled());
    gProgreso().Ventana()->close();
    EXPECT_FALSE(gProgreso().Avanzar(detener, "a", "b"));
    gProgreso().Habilitar(true);
    uitest::click(gProgreso().Ventana()->cmdCancelar);
    EXPECT_TRUE(gProgreso().Avanzar(detener, "a", "b"));
}

TEST_F(VentanaProgresoTest, HiddenAroundAQuestionAndReopened)
{
    gProgreso().Abrir("Generando Reporte de Subdiarios", true);
    bool detener = false;
    uitest::click(gProgreso().Ventana()->cmdCancelar);
    ASSERT_TRUE(gProgreso().Avanzar(detener, "Generando el Reporte", "0001-0000001"));
    gProgreso().Mostrar(false);
    // The operator answers No: the task opens the window again and goes on.
    gProgreso().Cerrar();
    EXPECT_FALSE(gProgreso().Abierta());
    gProgreso().Abrir("Generando Reporte de Subdiarios", true);
    EXPECT_FALSE(gProgreso().Avanzar(detener, "Generando el Reporte ", "0001-0000001"));
    gProgreso().Mostrar(true);
    EXPECT_TRUE(gProgreso().Visible());

    gProgreso().Mostrar(false);
    gProgreso().Avanzar(detener, "Generando el Reporte", "0001-0000002");
    EXPECT_FALSE(gProgreso().Visible()) << "a step does not undo Mostrar(false)";
    gProgreso().Mostrar(true);
    EXPECT_TRUE(gProgreso().Visible());
}

TEST_F(VentanaProgresoTest, ClosedWindowIgnoresCallsAndIsNoLongerLoaded)
{
    gProgreso().Cerrar(); // not open: nothing
    gProgreso().Abrir("Generando Balance...", true);
    EXPECT_TRUE(maker::gFunciones().FormularioAbierto("FrmProgreso"));
    gProgreso().Cerrar();
    gProgreso().Cerrar();
    EXPECT_FALSE(maker::gFunciones().FormularioAbierto("FrmProgreso"));
    bool detener = true;
    EXPECT_FALSE(gProgreso().Avanzar(detener, "a", "b"));
    EXPECT_FALSE(detener);
    gProgreso().Mostrar(true);
    gProgreso().Habilitar(false);
    EXPECT_FALSE(gProgreso().Abierta());
    EXPECT_EQ(gProgreso().Ventana(), nullptr);
}

TEST_F(VentanaProgresoTest, CancelReachableWhileAModalWindowIsOpen)
{
    // A long task started from a window shown modally: its progress window must still take the
    // operator's click.
    ui::Form dialogo("FrmEnviar");
    dialogo.ClientSize(3000, 2000);
    bool detener = false;
    uitest::Modals modals;
    modals.then([&](ui::Form& f) {
        gProgreso().Abrir("Generando Balance...", true);
        gProgreso().Avanzar(detener, "Espere por favor...", "1 de 2");
        FrmProgreso* p = gProgreso().Ventana();
        // Through the window system, where a modal window blocks the others.
        QWidget* boton = p->cmdCancelar->widget();
        const QPoint en = boton->mapTo(p, boton->rect().center());
        QTest::mouseClick(p->windowHandle(), Qt::LeftButton, Qt::NoModifier, en);
        gProgreso().Avanzar(detener, "Espere por favor...", "2 de 2");
        gProgreso().Cerrar();
        f.Hide();
    });
    dialogo.Show(ui::vbModal);
    EXPECT_TRUE(detener);
}
