// The pointer and the click protocol of the button bars: hover follows the element under the
// pointer, a click on any element of an item presses it, and the host hears `CheckClick` (for a
// check button) and then `click`.

#include "controls/ButtonBar.h"

#include "platform/ui/Program.h"
#include "platform/vb/VbError.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QToolTip>

#include <exception>

Q_LOGGING_CATEGORY(lcButtonBar, "reportes.controls")

namespace controls {

namespace {

// What a host handler threw, for the log.
QString describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const vb::VbError& e) {
        return QStringLiteral("error %1: %2").arg(e.Number).arg(e.Description);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("error desconocido");
    }
}

void logHandlerError(const char* eventName, const QString& text, std::exception_ptr error)
{
    qCWarning(lcButtonBar).noquote()
        << QStringLiteral("El manejador de %1(\"%2\") falló: %3")
               .arg(QLatin1String(eventName), text, describe(error));
}

bool contains(const QRectF& twips, const QPointF& point)
{
    return point.x() >= twips.left() && point.x() < twips.right() && point.y() >= twips.top()
           && point.y() < twips.bottom();
}

} // namespace

int ButtonBar::SlotAt(const QPoint& pos) const
{
    const QPointF t(pos.x() * ScreenTwipsPerPixelX(), pos.y() * ScreenTwipsPerPixelX());
    const int last = std::min<int>(loadedUBound_, static_cast<int>(el_.size()) - 1);
    for (auto it = frontOrder_.rbegin(); it != frontOrder_.rend(); ++it) {
        if (*it > last)
            continue;
        const SlotElements& e = el_[static_cast<size_t>(*it)];
        if ((e.stripVisible && contains(e.strip, t)) || (e.badgeVisible && contains(e.badge, t))
            || (e.captionVisible && contains(e.caption, t)) || (e.iconVisible && contains(e.icon, t)))
            return *it;
    }
    for (int i = last; i >= 0; --i) {
        const SlotElements& e = el_[static_cast<size_t>(i)];
        if (e.faceVisible && contains(e.face, t))
            return i;
    }
    return -1;
}

void ButtonBar::setHoverIndex(int index)
{
    int n = index;
    if (!enabled_ || n < -1)
        n = -1;
    if (n >= itemCount_)
        n = -1;
    if (n == hoverIndex_)
        return;
    const int previous = hoverIndex_;
    hoverIndex_ = static_cast<short>(n);
    refreshItem(previous);
    refreshItem(n);
}

void ButtonBar::raiseItemClick(int index)
{
    if (!enabled_)
        return;
    if (index < 0 || index >= itemCount_)
        return;
    const BarItem& it = items_[static_cast<size_t>(index)];
    if (!it.Visible || !it.Enabled)
        return;

    if (CheckableAt(index)) {
        const bool state = !CheckedAt(index);
        SetCheckedAt(index, state);
        const QString caption = it.Caption;
        try {
            emit CheckClick(caption, state);
        } catch (const ui::ProgramEnd&) {
            throw; // the host asked to end the program: that is not a failure of its handler
        } catch (...) {
            logHandlerError("CheckClick", caption, std::current_exception());
            // The extended bar lets that error end the press, before the active item moves and
            // before `click`; the report toolbar goes on as with a failing `click`.
            if (kind_ == BarKind::Extended)
                return;
        }
    }

    const QString text = items_[static_cast<size_t>(index)].Caption;
    const int previous = activeIndex_;
    activeIndex_ = static_cast<short>(index);
    if (previous != index)
        refreshItem(previous);
    refreshItem(index);

    // The handler gets a copy; what it writes into it does not reach the item.
    QString argument = text;
    try {
        emit click(argument);
    } catch (const ui::ProgramEnd&) {
        throw;
    } catch (...) {
        logHandlerError("click", text, std::current_exception());
    }
}

void ButtonBar::mouseMoveEvent(QMouseEvent* event)
{
    const int slot = SlotAt(event->position().toPoint());
    if (slot < 0) {
        setHoverIndex(-1);
        return;
    }
    const bool live = slot < static_cast<int>(items_.size()) && items_[static_cast<size_t>(slot)].Visible
                      && items_[static_cast<size_t>(slot)].Enabled;
    setHoverIndex(live ? slot : -1);
}

void ButtonBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressedSlot_ = SlotAt(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void ButtonBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int slot = SlotAt(event->position().toPoint());
    const int pressed = pressedSlot_;
    pressedSlot_ = -1;
    // Qt's event dispatch must not be unwound: an end of the program asked for by the host's
    // handler is carried out at the layer's boundary.
    if (slot >= 0 && slot == pressed)
        ui::runGuarded([&] { raiseItemClick(slot); });
}

void ButtonBar::focusOutEvent(QFocusEvent* event)
{
    // Another window coming to the front is not a loss of focus within the host's window.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        UserControl_LostFocus();
    QWidget::focusOutEvent(event);
}

void ButtonBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UserControl_Resize();
}

bool ButtonBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int slot = SlotAt(help->pos());
        if (slot >= 0 && !el_[static_cast<size_t>(slot)].toolTip.isEmpty())
            QToolTip::showText(help->globalPos(), el_[static_cast<size_t>(slot)].toolTip, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace controls
