#include "platform/ui/Globals.h"

#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiErrors.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <vector>

namespace ui {

// --- Screen -------------------------------------------------------------------------------

double ScreenObject::TwipsPerPixelX() const { return kTwipsPerPixel; }
double ScreenObject::TwipsPerPixelY() const { return kTwipsPerPixel; }

double ScreenObject::Width() const
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? TwipsFromPixels(s->geometry().width()) : 0;
}

double ScreenObject::Height() const
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? TwipsFromPixels(s->geometry().height()) : 0;
}

void ScreenObject::MousePointer(int pointer)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (pointer) {
    case vbDefault: break;
    case vbArrow: shape = Qt::ArrowCursor; break;
    case vbCrosshair: shape = Qt::CrossCursor; break;
    case vbIbeam: shape = Qt::IBeamCursor; break;
    case vbIconPointer:
    case vbSizePointer:
    case vbSizeAll: shape = Qt::SizeAllCursor; break;
    case vbSizeNESW: shape = Qt::SizeBDiagCursor; break;
    case vbSizeNS: shape = Qt::SizeVerCursor; break;
    case vbSizeNWSE: shape = Qt::SizeFDiagCursor; break;
    case vbSizeWE: shape = Qt::SizeHorCursor; break;
    case vbUpArrow: shape = Qt::UpArrowCursor; break;
    case vbHourglass: shape = Qt::WaitCursor; break;
    case vbNoDrop: shape = Qt::ForbiddenCursor; break;
    case vbArrowHourglass: shape = Qt::BusyCursor; break;
    case vbArrowQuestion: shape = Qt::WhatsThisCursor; break;
    default: raiseError(err::InvalidPropertyValue);
    }
    const bool had = mousePointer_ != vbDefault;
    mousePointer_ = pointer;
    if (pointer == vbDefault) {
        if (had)
            QApplication::restoreOverrideCursor();
    } else if (had) {
        QApplication::changeOverrideCursor(QCursor(shape));
    } else {
        QApplication::setOverrideCursor(QCursor(shape));
    }
}

Form* ScreenObject::ActiveForm() const { return Form::activeForm(); }

Control* ScreenObject::ActiveControl() const
{
    Form* f = Form::activeForm();
    return f ? f->ActiveControl() : nullptr;
}

// --- Clipboard ----------------------------------------------------------------------------

QString ClipboardObject::GetText() const { return QGuiApplication::clipboard()->text(); }
void ClipboardObject::SetText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
void ClipboardObject::Clear() { QGuiApplication::clipboard()->clear(); }

Picture ClipboardObject::GetData() const { return Picture(QGuiApplication::clipboard()->image()); }

void ClipboardObject::SetData(const Picture& picture) { QGuiApplication::clipboard()->setImage(picture.image()); }

bool ClipboardObject::GetFormat(int format) const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return false;
    switch (format) {
    case vbCFText: return data->hasText();
    case vbCFBitmap:
    case vbCFDIB: return data->hasImage();
    default: return false;
    }
}

// --- SendKeys ----------------------------------------------------------------------------

namespace {

struct Stroke {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

int namedKey(const QString& name, Qt::KeyboardModifiers& extra)
{
    const QString n = name.toUpper();
    static const struct {
        const char* name;
        int key;
    } names[] = {
        {"TAB", Qt::Key_Tab},           {"ENTER", Qt::Key_Return},   {"ESC", Qt::Key_Escape},
        {"ESCAPE", Qt::Key_Escape},     {"BS", Qt::Key_Backspace},   {"BKSP", Qt::Key_Backspace},
        {"BACKSPACE", Qt::Key_Backspace}, {"DEL", Qt::Key_Delete},   {"DELETE", Qt::Key_Delete},
        {"INS", Qt::Key_Insert},        {"INSERT", Qt::Key_Insert},  {"HOME", Qt::Key_Home},
        {"END", Qt::Key_End},           {"PGUP", Qt::Key_PageUp},    {"PGDN", Qt::Key_PageDown},
        {"UP", Qt::Key_Up},             {"DOWN", Qt::Key_Down},      {"LEFT", Qt::Key_Left},
        {"RIGHT", Qt::Key_Right},       {"BREAK", Qt::Key_Pause},    {"CAPSLOCK", Qt::Key_CapsLock},
        {"NUMLOCK", Qt::Key_NumLock},   {"SCROLLLOCK", Qt::Key_ScrollLock}, {"PRTSC", Qt::Key_Print},
        {"HELP", Qt::Key_Help},         {"CLEAR", Qt::Key_Clear},
    };
    for (const auto& e : names)
        if (n == QLatin1String(e.name))
            return e.key;
    if (n == QLatin1String("ADD") || n == QLatin1String("SUBTRACT") || n == QLatin1String("MULTIPLY")
        || n == QLatin1String("DIVIDE")) {
        extra |= Qt::KeypadModifier;
        return n == QLatin1String("ADD") ? Qt::Key_Plus
               : n == QLatin1String("SUBTRACT") ? Qt::Key_Minus
               : n == QLatin1String("MULTIPLY") ? Qt::Key_Asterisk
                                                 : Qt::Key_Slash;
    }
    if (n.startsWith(QLatin1Char('F')) && n.size() <= 3) {
        bool ok = false;
        const int f = n.mid(1).toInt(&ok);
        if (ok && f >= 1 && f <= 16)
            return Qt::Key_F1 + f - 1;
    }
    return 0;
}

Stroke charStroke(QChar c, Qt::KeyboardModifiers mods)
{
    const QChar upper = c.toUpper();
    int key = upper.unicode() <= 0xFF ? static_cast<int>(upper.unicode()) : static_cast<int>(Qt::Key_unknown);
    if (c == QLatin1Char(' '))
        key = Qt::Key_Space;
    QString text = c;
    if (mods & (Qt::ControlModifier | Qt::AltModifier))
        text.clear();
    else if (mods & Qt::ShiftModifier)
        text = upper;
    return {key, mods, text};
}

std::vector<Stroke> parseKeys(const QString& keys)
{
    std::vector<Stroke> strokes;
    Qt::KeyboardModifiers pending;
    Qt::KeyboardModifiers group;
    bool inGroup = false;
    auto emitStroke = [&](Stroke s) {
        s.modifiers |= pending | group;
        if (s.key == Qt::Key_Tab && (s.modifiers & Qt::ShiftModifier))
            s.key = Qt::Key_Backtab;
        if (s.key == Qt::Key_Return)
            s.text = QStringLiteral("\r");
        else if (s.key == Qt::Key_Escape)
            s.text = QString(QChar(27));
        else if (s.key == Qt::Key_Backspace)
            s.text = QString(QChar(8));
        else if (s.key == Qt::Key_Tab || s.key == Qt::Key_Backtab)
            s.text = QStringLiteral("\t");
        strokes.push_back(s);
        pending = {};
    };
    for (int i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (c == QLatin1Char('+')) {
            pending |= Qt::ShiftModifier;
        } else if (c == QLatin1Char('^')) {
            pending |= Qt::ControlModifier;
        } else if (c == QLatin1Char('%')) {
            pending |= Qt::AltModifier;
        } else if (c == QLatin1Char('(')) {
            group = pending;
            pending = {};
            inGroup = true;
        } else if (c == QLatin1Char(')')) {
            if (!inGroup)
                raiseError(err::InvalidProcedureCall);
            group = {};
            inGroup = false;
        } else if (c == QLatin1Char('~')) {
            emitStroke({Qt::Key_Return, {}, {}});
        } else if (c == QLatin1Char('{')) {
            // "{}}" and "{{}" name the braces themselves.
            int close = keys.indexOf(QLatin1Char('}'), i + 2);
            if (close < 0)
                raiseError(err::InvalidProcedureCall);
            QString inside = keys.mid(i + 1, close - i - 1);
            i = close;
            int repeat = 1;
            const int blank = inside.lastIndexOf(QLatin1Char(' '));
            if (blank > 0) {
                bool ok = false;
                repeat = inside.mid(blank + 1).toInt(&ok);
                if (!ok || repeat < 0)
                    raiseError(err::InvalidProcedureCall);
                inside = inside.left(blank);
            }
            Stroke s;
            Qt::KeyboardModifiers extra;
            if (inside.size() == 1) {
                s = charStroke(inside.at(0), {});
            } else {
                const int key = namedKey(inside, extra);
                if (key == 0)
                    raiseError(err::InvalidProcedureCall);
                s = {key, extra, {}};
            }
            const Qt::KeyboardModifiers mods = pending;
            for (int r = 0; r < repeat; ++r) {
                pending = mods;
                emitStroke(s);
            }
            pending = {};
        } else {
            strokes.push_back(charStroke(c, pending | group));
            pending = {};
        }
    }
    return strokes;
}

void type(const std::vector<Stroke>& strokes)
{
    for (const Stroke& s : strokes) {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        if (!target)
            return;
        QPointer<QWidget> guard(target);
        QKeyEvent press(QEvent::KeyPress, s.key, s.modifiers, s.text);
        QCoreApplication::sendEvent(target, &press);
        if (!guard)
            continue;
        QKeyEvent release(QEvent::KeyRelease, s.key, s.modifiers, s.text);
        QCoreApplication::sendEvent(guard, &release);
    }
}

void typeLater(std::vector<Stroke> strokes, bool wait)
{
    if (wait) {
        type(strokes);
        return;
    }
    QTimer::singleShot(0, qApp, [strokes = std::move(strokes)] { type(strokes); });
}

} // namespace

void SendKeys(const QString& keys, bool wait) { typeLater(parseKeys(keys), wait); }

void SendVirtualKey(int keyCode, bool wait)
{
    Qt::KeyboardModifiers mods;
    const int key = QtKeyFromKeyCode(keyCode, &mods);
    if (key == Qt::Key_unknown)
        raiseError(err::InvalidProcedureCall);
    QString text;
    if (key == Qt::Key_Tab)
        text = QStringLiteral("\t");
    else if (key == Qt::Key_Return)
        text = QStringLiteral("\r");
    else if (keyCode >= vbKeyA && keyCode <= vbKeyZ)
        text = QChar(QLatin1Char(static_cast<char>('a' + keyCode - vbKeyA)));
    else if ((keyCode >= vbKey0 && keyCode <= vbKey9) || (keyCode >= vbKeyNumpad0 && keyCode <= vbKeyNumpad9))
        text = QChar(QLatin1Char(static_cast<char>('0' + (keyCode >= vbKeyNumpad0 ? keyCode - vbKeyNumpad0 : keyCode - vbKey0))));
    typeLater({Stroke{key, mods, text}}, wait);
}

} // namespace ui
