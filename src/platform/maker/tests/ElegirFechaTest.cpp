#include "platform/maker/ElegirFecha.h"
#include "platform/maker/Funciones.h"
#include "platform/sys/FakeServices.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/UiTesting.h"

#include "VentanasTestSupport.h"

#include <QCalendarWidget>
#include <QTableView>

using maker::FrmElegirFecha;
using maker::gFunciones;

TEST(ElegirFecha, GivesTheChosenDateAsRegionalText)
{
    uitest::Modals modals;
    modals.expect<FrmElegirFecha>([](FrmElegirFecha& f) {
        f.Fecha(QDate(2024, 2, 9));
        makertest::capturar(f, "elegir-fecha.png");
        f.bcAceptar->Value(true);
    });
    EXPECT_EQ(gFunciones().ElegirFecha(), "09/02/2024");
}

TEST(ElegirFecha, OpensOnTodayOfTheProgramClock)
{
    sys::FakeServices fake;
    fake.clock = QDateTime(QDate(2023, 12, 31), QTime(23, 10, 0));
    sys::ScopedServices use(fake);
    QDate inicial;
    uitest::Modals modals;
    modals.expect<FrmElegirFecha>([&](FrmElegirFecha& f) {
        inicial = f.Fecha();
        f.bcAceptar->Value(true);
    });
    EXPECT_EQ(gFunciones().ElegirFecha(), "31/12/2023");
    EXPECT_EQ(inicial, QDate(2023, 12, 31));
}

TEST(ElegirFecha, EnterOnADayAcceptsIt)
{
    uitest::Modals modals;
    modals.expect<FrmElegirFecha>([](FrmElegirFecha& f) {
        f.Fecha(QDate(2025, 7, 1));
        auto* dias = f.Calendario()->findChild<QTableView*>();
        ASSERT_NE(dias, nullptr);
        QTest::keyClick(dias, Qt::Key_Return);
        if (f.isVisible())
            f.bcCancelar->Value(true);
    });
    EXPECT_EQ(gFunciones().ElegirFecha(), "01/07/2025");
}

TEST(ElegirFecha, CancelGivesAnEmptyText)
{
    const std::function<void(FrmElegirFecha&)> formas[] = {
        [](FrmElegirFecha& f) { f.bcCancelar->Value(true); },
        [](FrmElegirFecha& f) { QTest::keyClick(f.bcAceptar->widget(), Qt::Key_Escape); },
        [](FrmElegirFecha& f) { f.close(); },
    };
    for (const auto& forma : formas) {
        uitest::Modals modals;
        modals.expect<FrmElegirFecha>([&](FrmElegirFecha& f) {
            f.Fecha(QDate(2024, 5, 20));
            forma(f);
        });
        const QString elegida = gFunciones().ElegirFecha();
        EXPECT_TRUE(elegida.isEmpty()) << elegida.toStdString();
    }
}
