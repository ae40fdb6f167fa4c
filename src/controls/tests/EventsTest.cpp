// The click protocol, driven by mouse events: CheckClick before click, the guard of a press, the
// active and hover items, and what becomes of errors in the host's handlers.

#include "BarTestSupport.h"

#include "platform/ui/Program.h"
#include "platform/vb/VbError.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QTest>

using namespace controls;
using namespace controls::testing;

namespace {

QStringList gWarnings;

void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        gWarnings << message;
}

// The centre of an element, in the bar's pixels.
QPoint centreOf(const QRectF& twips)
{
    const double t = ScreenTwipsPerPixelX();
    return QPoint(qRound(twips.center().x() / t), qRound(twips.center().y() / t));
}

// A point of the item box that lies inside the control (the row's boxes start above its edge).
QPoint faceOf(const ButtonBar& bar, int index)
{
    const QRectF f = bar.Elements(index).face;
    const double t = ScreenTwipsPerPixelX();
    return QPoint(qRound(f.center().x() / t), qRound((std::max(f.top(), 0.0) + 150) / t));
}

void moveTo(QWidget* w, const QPoint& pos)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

} // namespace

class ClickProtocol : public BarTest {
protected:
    void SetUp() override
    {
        BarTest::SetUp();
        gWarnings.clear();
        previous_ = qInstallMessageHandler(recordWarnings);
    }
    void TearDown() override
    {
        qInstallMessageHandler(previous_);
        BarTest::TearDown();
    }

    template <typename Bar>
    std::unique_ptr<Bar> shown(int w, int h)
    {
        auto bar = placed<Bar>(w, h);
        bar->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
        return bar;
    }

private:
    QtMessageHandler previous_ = nullptr;
};

TEST_F(ClickProtocol, APressSendsTheCaption)
{
    auto bar = shown<TBarRep>(400, 60);
    EventLog log(bar.get());
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 3));
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 0));
    EXPECT_EQ(log.events, (QStringList{"click:Mensaje", "click:Pantalla"}));
    EXPECT_EQ(bar->ActiveIndex(), 0);

    // The caption label, the badge and the icon box are parts of the item too.
    log.clear();
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, centreOf(bar->Elements(4).caption));
    bar->SetItemBadge("CONSULTAR", 2);
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, centreOf(bar->Elements(2).badge));
    EXPECT_EQ(log.clicks, (QStringList{"Cerrar", "Consultar"}));

    // A right button, or a press that ends on another item, is no click.
    log.clear();
    QTest::mouseClick(bar.get(), Qt::RightButton, Qt::NoModifier, faceOf(*bar, 1));
    QTest::mousePress(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 1));
    QTest::mouseRelease(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 2));
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(390, 5));   // bare surface
    EXPECT_TRUE(log.events.isEmpty());
}

TEST_F(ClickProtocol, CheckClickComesFirstWithTheNewState)
{
    auto bar = shown<TBarRep>(400, 60);
    bar->setCompartirCheckable(true);
    EventLog log(bar.get());
    bool seenInHandler = false;
    QObject::connect(bar.get(), &ButtonBar::CheckClick, bar.get(),
            [&](const QString&, bool checked) { seenInHandler = bar->CompartirChecked() == checked; });
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 3));
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 3));
    EXPECT_EQ(log.events, (QStringList{"check:Mensaje:1", "click:Mensaje", "check:Mensaje:0", "click:Mensaje"}));
    EXPECT_TRUE(seenInHandler);

    // IMPRESORA is not checkable on the report toolbar unless the host says so.
    log.clear();
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 1));
    EXPECT_EQ(log.events, QStringList{"click:Impresora"});
}

TEST_F(ClickProtocol, TheExtendedBarsPrinterStartsCheckable)
{
    auto bar = shown<UtilNet>(600, 70);
    bar->LoadDefaultItemsReportes();
    EventLog log(bar.get());
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 1));
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 1));
    EXPECT_EQ(log.events, (QStringList{"check:Impresora:1", "click:Impresora", "check:Impresora:0",
                                       "click:Impresora"}));
    // Any key can be a check button here.
    log.clear();
    bar->AddItem("Email", "Email", "Email", true);
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 5));
    EXPECT_EQ(log.events, (QStringList{"check:Email:1", "click:Email"}));
}

TEST_F(ClickProtocol, PressesThatDoNotCount)
{
    auto bar = shown<TBarRep>(400, 60);
    EventLog log(bar.get());
    bar->SetActive("CERRAR");
    bar->SetItemEnabled("CONSULTAR", false);
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 2));
    bar->SetItemVisible("PANTALLA", false);
    bar->RaiseItemClick(0);
    bar->RaiseItemClick(7);
    bar->RaiseItemClick(-1);
    EXPECT_TRUE(log.events.isEmpty());
    EXPECT_EQ(bar->ActiveIndex(), 4);

    // A disabled bar takes no press and shows no hover.
    bar->setBarEnabled(false);
    moveTo(bar.get(), faceOf(*bar, 1));
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 1));
    EXPECT_TRUE(log.events.isEmpty());
    EXPECT_EQ(bar->HoverIndex(), -1);
}

TEST_F(ClickProtocol, TheHandlersTextIsACopy)
{
    auto bar = shown<TBarRep>(400, 60);
    QObject::connect(bar.get(), &ButtonBar::click, bar.get(), [](QString& text) { text = "Otra cosa"; });
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 0));
    EXPECT_EQ(bar->Item(0).Caption, "Pantalla");
}

TEST_F(ClickProtocol, ErrorsOfTheClickHandlerAreLogged)
{
    auto bar = shown<TBarRep>(400, 60);
    int calls = 0;
    QObject::connect(bar.get(), &ButtonBar::click, bar.get(), [&](QString& text) {
        ++calls;
        if (text == QLatin1String("Impresora"))
            throw vb::VbError(5, "No hay impresora", "Rp_Test");
    });
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 1));
    ASSERT_EQ(gWarnings.size(), 1);
    EXPECT_TRUE(gWarnings[0].contains("click")) << gWarnings[0].toStdString();
    EXPECT_TRUE(gWarnings[0].contains("No hay impresora")) << gWarnings[0].toStdString();
    EXPECT_EQ(bar->ActiveIndex(), 1);
    // The bar goes on working.
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 0));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(bar->ActiveIndex(), 0);
}

TEST_F(ClickProtocol, AnEndOfTheProgramAskedByTheHandlerIsCarriedOut)
{
    auto bar = shown<TBarRep>(400, 60);
    int calls = 0;
    QObject::connect(bar.get(), &ButtonBar::click, bar.get(), [&](QString&) {
        ++calls;
        ui::EndProgram(3);
    });
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 4));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ui::ProgramEnding());
    EXPECT_EQ(ui::ProgramExitCode(), 3);
    EXPECT_TRUE(gWarnings.filter(QStringLiteral("falló")).isEmpty());
    ui::resetProgramEnd();
}

TEST_F(ClickProtocol, ErrorsOfTheCheckClickHandler)
{
    // The report toolbar logs it and still raises click; the extended bar logs it and ends the
    // press there.
    for (int kind = 0; kind < 2; ++kind) {
        std::unique_ptr<ButtonBar> bar;
        if (kind == 0) {
            auto r = shown<TBarRep>(400, 60);
            r->setCompartirCheckable(true);
            bar = std::move(r);
        } else {
            auto u = shown<UtilNet>(600, 70);
            u->LoadDefaultItemsReportes();
            u->setCompartirCheckable(true);
            bar = std::move(u);
        }
        EventLog log(bar.get());
        QObject::connect(bar.get(), &ButtonBar::CheckClick, bar.get(),
                [](const QString&, bool) { throw std::runtime_error("sin destinatarios"); });
        gWarnings.clear();
        QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 3));
        ASSERT_EQ(gWarnings.size(), 1) << kind;
        EXPECT_TRUE(gWarnings[0].contains("sin destinatarios"));
        EXPECT_TRUE(bar->CompartirChecked()) << kind;   // stored before the event
        if (kind == 0) {
            EXPECT_EQ(log.clicks, QStringList{"Mensaje"});
            EXPECT_EQ(bar->ActiveIndex(), 3);
        } else {
            EXPECT_TRUE(log.clicks.isEmpty());
            EXPECT_EQ(bar->ActiveIndex(), -1);
        }
    }
}

TEST_F(ClickProtocol, AShortcutsErrorGoesBackToTheHost)
{
    auto bar = shown<TBarRep>(400, 60);
    QObject::connect(bar.get(), &ButtonBar::click, bar.get(), [](QString&) { throw vb::VbError(91, "x"); });
    EXPECT_THROW(bar->KeyAnalisis(27), vb::VbError);
}

TEST_F(ClickProtocol, ThePressedItemIsActiveBeforeClick)
{
    auto bar = std::make_unique<ObservedReport>();
    bar->resize(400, 60);
    bar->InitProperties();
    bar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    QVector<int> atClick;
    short activeAtClick = -2;
    QObject::connect(bar.get(), &ButtonBar::click, bar.get(), [&](QString&) {
        atClick = bar->refreshed;
        activeAtClick = bar->ActiveIndex();
    });
    bar->RaiseItemClick(0);
    bar->refreshed.clear();
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 2));
    EXPECT_EQ(atClick, (QVector<int>{0, 2}));
    EXPECT_EQ(activeAtClick, 2);
    bar->refreshed.clear();
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, faceOf(*bar, 2));
    EXPECT_EQ(atClick, QVector<int>{2});
}

TEST_F(ClickProtocol, HoverFollowsThePointer)
{
    auto bar = std::make_unique<ObservedReport>();
    bar->resize(400, 60);
    bar->InitProperties();
    bar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    bar->refreshed.clear();
    moveTo(bar.get(), faceOf(*bar, 2));
    EXPECT_EQ(bar->HoverIndex(), 2);
    moveTo(bar.get(), faceOf(*bar, 2) + QPoint(3, 2));   // within the item: nothing
    moveTo(bar.get(), faceOf(*bar, 4));
    EXPECT_EQ(bar->refreshed, (QVector<int>{2, 2, 4}));
    EXPECT_EQ(bar->HoverIndex(), 4);
    bar->refreshed.clear();
    moveTo(bar.get(), QPoint(395, 2));                    // the bar's own surface
    EXPECT_EQ(bar->HoverIndex(), -1);
    EXPECT_EQ(bar->refreshed, QVector<int>{4});

    // A disabled item takes no hover.
    bar->SetItemEnabled("CONSULTAR", false);
    moveTo(bar.get(), faceOf(*bar, 2));
    EXPECT_EQ(bar->HoverIndex(), -1);

    // Leaving the control without crossing its surface keeps the hover; losing the focus ends it.
    moveTo(bar.get(), faceOf(*bar, 1));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar.get(), &leave);
    EXPECT_EQ(bar->HoverIndex(), 1);
    bar->RaiseItemClick(1);
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(bar.get(), &out);
    EXPECT_EQ(bar->HoverIndex(), -1);
    EXPECT_EQ(bar->ActiveIndex(), -1);
}
