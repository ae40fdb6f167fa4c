#include "platform/ui/Program.h"

#include "platform/ui/App.h"
#include "platform/ui/MsgBox.h"

#include "platform/sys/Services.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <vector>

namespace ui {

namespace {

struct ProgramState {
    bool ending = false;
    int code = 0;
    bool mainLoopRunning = false;
    bool checkScheduled = false;
    std::vector<QPointer<QEventLoop>> modalLoops;
    std::function<void()> endHook;
    ErrorReporter reporter;
};

ProgramState& state()
{
    static ProgramState s;
    return s;
}

bool anyVisibleWindow()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        const Qt::WindowType type = w->windowType();
        if ((type == Qt::Window || type == Qt::Dialog) && w->isVisible())
            return true;
    }
    return false;
}

// Any window that goes, a form of this layer or not (the report preview): with none left the
// program ends.
class LastWindowWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous() && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow())
            detail::scheduleLastWindowCheck();
        return false;
    }
};

void defaultReporter(const vb::VbError& error)
{
    MsgBox(QStringLiteral("Se ha producido el error '%1' en tiempo de ejecución:\n\n%2")
               .arg(error.Number)
               .arg(error.Description),
           vbCritical, App.Title());
}

} // namespace

void EndProgram(int code)
{
    detail::requestEnd(code);
    throw ProgramEnd(code);
}

bool ProgramEnding() { return state().ending; }
int ProgramExitCode() { return state().code; }

void checkProgramEnding()
{
    if (state().ending)
        throw ProgramEnd(state().code);
}

void resetProgramEnd()
{
    state().ending = false;
    state().code = 0;
}

void detail::requestEnd(int code)
{
    ProgramState& s = state();
    if (s.ending)
        return;
    s.ending = true;
    s.code = code;
    if (s.endHook)
        s.endHook();
    for (auto& loop : s.modalLoops)
        if (loop)
            loop->exit(code);
    if (s.mainLoopRunning)
        QCoreApplication::exit(code);
}

void detail::pushModalLoop(QEventLoop* loop) { state().modalLoops.emplace_back(loop); }

void detail::popModalLoop(QEventLoop* loop)
{
    auto& loops = state().modalLoops;
    for (auto it = loops.begin(); it != loops.end(); ++it) {
        if (it->data() == loop) {
            loops.erase(it);
            return;
        }
    }
}

int detail::modalDepth() { return static_cast<int>(state().modalLoops.size()); }

void detail::setEndHook(std::function<void()> hook) { state().endHook = std::move(hook); }

void detail::scheduleLastWindowCheck()
{
    ProgramState& s = state();
    if (!s.mainLoopRunning || s.checkScheduled)
        return;
    s.checkScheduled = true;
    QTimer::singleShot(0, [] {
        ProgramState& st = state();
        st.checkScheduled = false;
        if (st.mainLoopRunning && !st.ending && st.modalLoops.empty() && !anyVisibleWindow())
            requestEnd(0);
    });
}

int RunProgram(const std::function<void()>& start)
{
    ProgramState& s = state();
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app) {
        app->setQuitOnLastWindowClosed(false);
        static QPointer<LastWindowWatch> watch;
        if (!watch) {
            watch = new LastWindowWatch(app);
            app->installEventFilter(watch);
        }
    }
    runGuarded(start);
    if (s.ending)
        return s.code;
    if (!anyVisibleWindow())
        return 0;
    s.mainLoopRunning = true;
    const int rc = QCoreApplication::exec();
    s.mainLoopRunning = false;
    return s.ending ? s.code : rc;
}

void DoEvents()
{
    sys::services().processEvents();
    checkProgramEnding();
}

ErrorReporter setUnhandledErrorReporter(ErrorReporter reporter)
{
    ErrorReporter previous = std::move(state().reporter);
    state().reporter = std::move(reporter);
    return previous;
}

void reportUnhandledError(const vb::VbError& error)
{
    // Not through runGuarded: a reporter that fails must not be reported again without end.
    try {
        if (state().reporter)
            state().reporter(error);
        else
            defaultReporter(error);
    } catch (const ProgramEnd& end) {
        detail::requestEnd(end.code);
    } catch (...) {
        qWarning("Error %ld: %s", error.Number, qPrintable(error.Description));
    }
}

void runGuarded(const std::function<void()>& body) noexcept
{
    try {
        body();
    } catch (const ProgramEnd& end) {
        detail::requestEnd(end.code);
    } catch (const vb::VbError& error) {
        reportUnhandledError(error);
    } catch (const std::exception& error) {
        reportUnhandledError(vb::VbError(51, QString::fromLocal8Bit(error.what())));
    } catch (...) {
        reportUnhandledError(vb::VbError(51, QStringLiteral("Error interno")));
    }
}

} // namespace ui
