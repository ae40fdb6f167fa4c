#include "platform/ui/ScriptRunner.h"

#include "platform/ui/Control.h"
#include "platform/ui/MsgBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QGuiApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QScreen>
#include <QHash>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace ui {

namespace {

using Step = QStringList;

// A line in words: blanks separate, double quotes hold blanks ("" inside quotes is one quote).
Step Words(const QString& line)
{
    Step words;
    QString word;
    bool quoted = false;
    bool any = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    word += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                word += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c.isSpace()) {
            if (any || !word.isEmpty())
                words << word;
            word.clear();
            any = false;
        } else {
            word += c;
        }
    }
    if (any || !word.isEmpty())
        words << word;
    return words;
}

QString Quoted(QString text)
{
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\r'), QString());
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString Geometry(const QRect& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A window's frame; while the window system reports a frame that does not hold the window's
// own area (a frame being drawn), the window's area.
QRect Outer(const QWidget* w)
{
    const QRect frame = w->frameGeometry();
    return frame.contains(w->geometry()) ? frame : w->geometry();
}

bool IsWindow(const QWidget* w)
{
    // A tool window is a window too: the look-ups open as one.
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

// The window a window belongs to: its parent's, else the one the window system keeps it over.
const QWidget* OwnerOf(const QWidget* w)
{
    if (w->parentWidget())
        return w->parentWidget()->window();
    const QWindow* handle = w->windowHandle();
    const QWindow* transient = handle ? handle->transientParent() : nullptr;
    if (!transient)
        return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == transient)
            return top;
    return nullptr;
}

class Runner;

class ScriptedBoxes : public MessageBoxService {
public:
    explicit ScriptedBoxes(Runner& runner) : runner_(runner) {}
    int showMsgBox(const MsgBoxRequest& request) override;
    InputBoxAnswer showInputBox(const InputBoxRequest& request) override;

private:
    Runner& runner_;
};

struct Rule {
    QString text;
    int answer = 0;
};

class Runner : public QObject {
public:
    Runner(std::vector<Step> steps, const QString& logPath)
        : steps_(std::move(steps)), log_(logPath), boxes_(*this)
    {
        log_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text | QIODevice::Unbuffered);
        setMessageBoxService(&boxes_);
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start(50);
    }
    ~Runner() override { setMessageBoxService(nullptr); }

    void Log(const QString& line)
    {
        if (log_.isOpen()) {
            log_.write((line + QLatin1Char('\n')).toUtf8());
            log_.flush();
        }
    }

    int Answer(const MsgBoxRequest& request)
    {
        int answer = request.defaultAnswer();
        bool ruled = false;
        for (const Rule& r : rules_) {
            if (request.prompt.contains(r.text, Qt::CaseInsensitive)) {
                answer = r.answer;
                ruled = true;
                break;
            }
        }
        Log(QStringLiteral("box %1 %2 -> %3%4")
                .arg(Quoted(request.title), Quoted(request.prompt), buttonText(answer),
                     ruled ? QString() : QStringLiteral(" (default)")));
        return answer;
    }

private:
    void Tick()
    {
        NoteNewWindows();
        if (done_ || busy_)
            return;
        while (next_ < steps_.size()) {
            const Step& step = steps_[next_];
            QString reason;
            const Outcome outcome = Run(step, reason);
            if (outcome == Outcome::Wait)
                return;
            if (outcome == Outcome::Failed) {
                Log(QStringLiteral("failed %1: %2").arg(step.join(QLatin1Char(' ')), reason));
                Finish();
                return;
            }
            Log(QStringLiteral("done %1").arg(step.join(QLatin1Char(' '))));
            ++next_;
            started_ = QDateTime();
            // What the step just done opens counts as new for the next one.
            baseline_ = shown_;
            // The last step may end the program (closing its last window): the log says the
            // script is done before it does.
            if (next_ == steps_.size()) {
                Log(QStringLiteral("end"));
                Finish();
                return;
            }
            // An action may open a modal window: the next step goes on from the next tick, inside
            // that window's loop.
            if (outcome == Outcome::Acted)
                return;
        }
        if (!done_)
            Log(QStringLiteral("end"));
        Finish();
    }

    void Finish()
    {
        done_ = true;
    }

    enum class Outcome { Done, Acted, Wait, Failed };

    bool TimedOut(double seconds)
    {
        if (!started_.isValid())
            started_ = QDateTime::currentDateTimeUtc();
        return started_.msecsTo(QDateTime::currentDateTimeUtc()) > qint64(seconds * 1000);
    }

    // The latest window to appear whose title holds the text; with `after`, only one that
    // appeared after that count of windows.
    QWidget* FindWindow(const QString& title, int after = -1)
    {
        QWidget* found = nullptr;
        int latest = after;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!IsWindow(w) || !w->isVisible() || !w->windowTitle().contains(title, Qt::CaseInsensitive))
                continue;
            const int order = seen_.value(w, -1);
            if (order > latest || (after < 0 && !found)) {
                found = w;
                latest = order;
            }
        }
        return found;
    }

    QWidget* Current()
    {
        if (current_ && current_->isVisible())
            return current_;
        return nullptr;
    }

    // Runs an action from an event of its own, so that the modal loops it opens leave the
    // runner's timer free.
    void Later(std::function<void()> action)
    {
        busy_ = true;
        QTimer::singleShot(0, this, [this, action = std::move(action)] {
            busy_ = false;
            action();
        });
    }

    Outcome Run(const Step& step, QString& reason)
    {
        const QString verb = step.value(0).toLower();
        const QString arg = step.value(1);
        if (verb == QLatin1String("answer")) {
            bool number = false;
            int answer = step.value(2).toInt(&number);
            if (!number) {
                answer = 0;
                for (int a : {vbOK, vbCancel, vbAbort, vbRetry, vbIgnore, vbYes, vbNo})
                    if (buttonText(a).compare(step.value(2), Qt::CaseInsensitive) == 0)
                        answer = a;
            }
            if (answer == 0) {
                reason = QStringLiteral("unknown answer");
                return Outcome::Failed;
            }
            rules_.push_back({arg, answer});
            return Outcome::Done;
        }
        if (verb == QLatin1String("wait")) {
            // "wait new <title>": only a window that appears from this step on.
            const bool onlyNew = arg.compare(QLatin1String("new"), Qt::CaseInsensitive) == 0 && step.size() > 2;
            const QString title = onlyNew ? step.value(2) : arg;
            const QString seconds = onlyNew ? step.value(3) : step.value(2);
            if (QWidget* w = FindWindow(title, onlyNew ? baseline_ - 1 : -1)) {
                current_ = w;
                Log(QStringLiteral("current %1 %2").arg(Quoted(w->windowTitle()), Geometry(Outer(w))));
                return Outcome::Done;
            }
            if (TimedOut(seconds.isEmpty() ? 10 : seconds.toDouble())) {
                reason = QStringLiteral("no window");
                return Outcome::Failed;
            }
            return Outcome::Wait;
        }
        if (verb == QLatin1String("sleep")) {
            return TimedOut(arg.toDouble() / 1000) ? Outcome::Done : Outcome::Wait;
        }
        if (verb == QLatin1String("exists")) {
            const QFileInfo info(arg);
            if (info.exists() && info.size() > 0) {
                // Complete once its size stopped changing for a tick.
                if (info.size() == lastSize_) {
                    lastSize_ = -1;
                    return Outcome::Done;
                }
                lastSize_ = info.size();
            }
            if (TimedOut(step.size() > 2 ? step.value(2).toDouble() : 30)) {
                reason = QStringLiteral("no file");
                return Outcome::Failed;
            }
            return Outcome::Wait;
        }
        if (verb == QLatin1String("file")) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (!top->isVisible())
                    continue;
                QList<QFileDialog*> dialogs = top->findChildren<QFileDialog*>();
                if (auto* d = qobject_cast<QFileDialog*>(top))
                    dialogs.prepend(d);
                for (QFileDialog* d : dialogs) {
                    if (!d->isVisible())
                        continue;
                    QPointer<QFileDialog> target(d);
                    const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(arg));
                    Later([target, path] {
                        if (!target)
                            return;
                        target->setDirectory(QFileInfo(path).absolutePath());
                        target->selectFile(QFileInfo(path).fileName());
                        // Qt leaves the name box alone while it has the keyboard: typed, as the
                        // operator would.
                        if (auto* name = target->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                            name->setText(QFileInfo(path).fileName());
                        QMetaObject::invokeMethod(target, "accept", Qt::DirectConnection);
                    });
                    return Outcome::Acted;
                }
            }
            if (TimedOut(10)) {
                reason = QStringLiteral("no file dialog");
                return Outcome::Failed;
            }
            return Outcome::Wait;
        }

        QWidget* w = Current();
        if (!w) {
            reason = QStringLiteral("no current window");
            return Outcome::Failed;
        }
        if (verb == QLatin1String("shot")) {
            QDir().mkpath(QFileInfo(arg).absolutePath());
            if (!w->grab().save(arg, "PNG")) {
                reason = QStringLiteral("picture not written");
                return Outcome::Failed;
            }
            return Outcome::Done;
        }
        if (verb == QLatin1String("dump")) {
            QFile out(arg);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
                reason = QStringLiteral("dump not written");
                return Outcome::Failed;
            }
            out.write(Dump(w).toUtf8());
            return Outcome::Done;
        }
        if (verb == QLatin1String("close")) {
            QPointer<QWidget> target(w);
            Later([target] {
                if (target)
                    target->close();
            });
            return Outcome::Acted;
        }
        if (verb == QLatin1String("press")) {
            for (QWidget* child : w->findChildren<QWidget*>()) {
                const QMetaObject* mo = child->metaObject();
                if (mo->indexOfMethod("PulsarElemento(QString)") < 0 || !child->isVisible())
                    continue;
                bool has = false;
                QMetaObject::invokeMethod(child, "TieneElemento", Qt::DirectConnection, Q_RETURN_ARG(bool, has),
                                          Q_ARG(QString, arg));
                if (!has)
                    continue;
                // As the operator does: an item that is not enabled yet (a look-up before a box has
                // the focus) is waited for.
                bool usable = true;
                if (mo->indexOfMethod("ElementoUtilizable(QString)") >= 0)
                    QMetaObject::invokeMethod(child, "ElementoUtilizable", Qt::DirectConnection, Q_RETURN_ARG(bool, usable),
                                              Q_ARG(QString, arg));
                if (!usable) {
                    if (TimedOut(10)) {
                        reason = QStringLiteral("bar item not enabled");
                        return Outcome::Failed;
                    }
                    return Outcome::Wait;
                }
                QPointer<QWidget> target(child);
                Later([target, arg] {
                    if (target)
                        QMetaObject::invokeMethod(target, "PulsarElemento", Qt::DirectConnection, Q_ARG(QString, arg));
                });
                return Outcome::Acted;
            }
            reason = QStringLiteral("no bar item");
            return Outcome::Failed;
        }
        if (verb == QLatin1String("click")) {
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                QString text = b->text();
                text.remove(QLatin1Char('&'));
                if (b->isVisible() && text.compare(arg, Qt::CaseInsensitive) == 0) {
                    QPointer<QAbstractButton> target(b);
                    Later([target] {
                        if (target)
                            target->click();
                    });
                    return Outcome::Acted;
                }
            }
            reason = QStringLiteral("no button");
            return Outcome::Failed;
        }
        if (verb == QLatin1String("key") || verb == QLatin1String("type")) {
            // On a desktop the operator types once the window has the keyboard, which the window
            // manager hands over a moment after the window opens (and the window may move its
            // focus then).
            if (QGuiApplication::platformName() == QLatin1String("xcb") && QApplication::activeWindow() != w
                && !TimedOut(5))
                return Outcome::Wait;
            std::vector<std::pair<int, QString>> keys;
            if (verb == QLatin1String("type")) {
                for (const QChar c : arg)
                    keys.emplace_back(0, QString(c));
            } else {
                for (qsizetype i = 1; i < step.size(); ++i) {
                    const QKeySequence seq(step.at(i));
                    if (seq.isEmpty()) {
                        reason = QStringLiteral("unknown key ") + step.at(i);
                        return Outcome::Failed;
                    }
                    keys.emplace_back(seq[0].toCombined(), QString());
                }
            }
            QPointer<QWidget> window(w);
            Later([window, keys] {
                for (const auto& [combined, text] : keys) {
                    if (!window)
                        return;
                    // The keyboard's widget, or the one that gets it when the window manager
                    // hands the window the keyboard (a window just opened has not got it yet).
                    QWidget* target = QApplication::focusWidget();
                    if (!target || target->window() != window)
                        target = window->focusWidget();
                    if (!target)
                        target = window;
                    QPointer<QWidget> guard(target);
                    const int key = combined ? (combined & ~Qt::KeyboardModifierMask) : text.at(0).toUpper().unicode();
                    const auto mods = Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask);
                    QKeyEvent press(QEvent::KeyPress, key, mods, text);
                    QApplication::sendEvent(target, &press);
                    if (!guard)
                        continue;
                    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
                    QApplication::sendEvent(target, &release);
                }
            });
            return Outcome::Acted;
        }
        reason = QStringLiteral("unknown step");
        return Outcome::Failed;
    }

    static QString Dump(QWidget* w)
    {
        QStringList lines;
        lines << QStringLiteral("title ") + Quoted(w->windowTitle());
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w))
                continue;
            QString name = c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
            // A control of the forms layer goes by its name in the form, as its code knows it.
            if (const Control* control = Control::controlFor(c); control && control->widget() == c) {
                name = control->Name();
                if (control->Index() >= 0)
                    name += QStringLiteral("(%1)").arg(control->Index());
            }
            QString text;
            bool has = true;
            if (auto* e = qobject_cast<QLineEdit*>(c))
                text = e->text();
            else if (auto* t = qobject_cast<QTextEdit*>(c))
                text = t->toPlainText();
            else if (auto* l = qobject_cast<QLabel*>(c))
                text = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(c))
                text = b->text();
            else if (auto* g = qobject_cast<QGroupBox*>(c))
                text = g->title();
            else if (auto* cb = qobject_cast<QComboBox*>(c))
                text = cb->currentText();
            else if (auto* v = qobject_cast<QAbstractItemView*>(c)) {
                QStringList rows;
                if (QAbstractItemModel* m = v->model())
                    for (int r = 0; r < m->rowCount(); ++r)
                        rows << m->index(r, 0).data().toString();
                text = rows.join(QStringLiteral(" | "));
            } else
                has = false;
            if (has)
                lines << name + QLatin1Char(' ') + Quoted(text);
        }
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

    void NoteNewWindows()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!IsWindow(w) || !w->isVisible() || seen_.contains(w))
                continue;
            seen_.insert(w, shown_++);
            QObject::connect(w, &QObject::destroyed, this, [this, w] { seen_.remove(w); });
            const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
            const QWidget* owner = OwnerOf(w);
            Log(QStringLiteral("window %1 %2 screen %3 owner %4")
                    .arg(Quoted(w->windowTitle()), Geometry(Outer(w)),
                         screen ? Geometry(screen->availableGeometry()) : QStringLiteral("0 0 0 0"),
                         owner ? Quoted(owner->windowTitle()) : QStringLiteral("-")));
        }
    }

    std::vector<Step> steps_;
    size_t next_ = 0;
    QFile log_;
    ScriptedBoxes boxes_;
    std::vector<Rule> rules_;
    QTimer timer_;
    QPointer<QWidget> current_;
    // The windows seen, with the order in which they appeared.
    QHash<const QWidget*, int> seen_;
    int shown_ = 0;
    int baseline_ = 0;
    QDateTime started_;
    qint64 lastSize_ = -1;
    bool busy_ = false;
    bool done_ = false;
};

int ScriptedBoxes::showMsgBox(const MsgBoxRequest& request) { return runner_.Answer(request); }

InputBoxAnswer ScriptedBoxes::showInputBox(const InputBoxRequest& request)
{
    runner_.Log(QStringLiteral("input %1 %2 -> %3").arg(Quoted(request.title), Quoted(request.prompt), Quoted(request.defaultText)));
    return {request.defaultText, false};
}

// Owned by the application object, so that it goes before Qt does.
Runner* instance = nullptr;

} // namespace

bool ScriptRunner::Start(const QString& scriptPath, const QString& logPath)
{
    const QString log = logPath.isEmpty() ? scriptPath + QStringLiteral(".log") : logPath;
    std::vector<Step> steps;
    QFile file(scriptPath);
    const bool read = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (read) {
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QString trimmed = line.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
                continue;
            steps.push_back(Words(trimmed));
        }
    }
    delete instance;
    instance = new Runner(std::move(steps), log);
    instance->setParent(QCoreApplication::instance());
    QObject::connect(instance, &QObject::destroyed, [] { instance = nullptr; });
    if (!read) {
        instance->Log(QStringLiteral("failed script not read: ") + scriptPath);
        return false;
    }
    instance->Log(QStringLiteral("start ") + scriptPath);
    return true;
}

void ScriptRunner::StartFromEnvironment()
{
    const QString script = qEnvironmentVariable("REPORTES_GUION");
    if (!script.isEmpty())
        Start(script, qEnvironmentVariable("REPORTES_GUION_LOG"));
}

} // namespace ui
