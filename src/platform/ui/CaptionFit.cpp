#include "platform/ui/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace ui::detail {

namespace {

const char* const kFitProperty = "vbCaptionFit";

QString withoutMnemonic(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                out += caption.at(++i);
            continue;
        }
        out += caption.at(i);
    }
    return out;
}

class CaptionFitter : public QObject {
public:
    explicit CaptionFitter(QWidget* widget) : QObject(widget), widget_(widget)
    {
        widget->setProperty(kFitProperty, QVariant::fromValue(static_cast<QObject*>(this)));
        widget->installEventFilter(this);
    }

    void setDesigned(const QFont& font)
    {
        designed_ = font;
        hasDesigned_ = true;
        adjusted_ = false;
    }

    QFont designed() const { return adjusted_ ? natural_ : widget_->font(); }

    void refit()
    {
        if (busy_)
            return;
        busy_ = true;
        const QFont natural = adjusted_ ? natural_ : widget_->font();
        const QFont chosen = choose(natural);
        if (!(chosen == natural)) {
            natural_ = natural;
            adjusted_ = true;
            if (!(widget_->font() == chosen))
                widget_->setFont(chosen);
        } else if (adjusted_) {
            adjusted_ = false;
            widget_->setFont(hasDesigned_ ? designed_ : QFont());
        }
        busy_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != widget_)
            return false;
        switch (event->type()) {
        case QEvent::FontChange:
            if (busy_)
                break;
            // Someone else's font (the program's, the window's, a style sheet's): start from it.
            if (adjusted_) {
                busy_ = true;
                adjusted_ = false;
                widget_->setFont(hasDesigned_ ? designed_ : QFont());
                busy_ = false;
            }
            refit();
            break;
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::ParentChange:
        case QEvent::StyleChange:
            refit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The caption as drawn, and whether the rule applies to it at all.
    bool caption(QString& text) const
    {
        if (auto* b = qobject_cast<QAbstractButton*>(widget_)) {
            text = withoutMnemonic(b->text());
        } else if (auto* l = qobject_cast<QLabel*>(widget_)) {
            if (l->wordWrap() || l->textFormat() == Qt::RichText)
                return false;
            text = l->buddy() ? withoutMnemonic(l->text()) : l->text();
        } else {
            return false;
        }
        return !text.isEmpty() && !text.contains(QLatin1Char('\n'));
    }

    // What the control shows of itself: its width, less what its container cuts off.
    int shownWidth() const
    {
        int w = widget_->width();
        if (QWidget* parent = widget_->parentWidget(); parent && !widget_->isWindow())
            w = std::min(w, parent->width() - widget_->x());
        return w;
    }

    // The room the caption's text gets in the control, as its style lays it out.
    double roomForText(const QString& text) const
    {
        const int shown = shownWidth();
        if (auto* l = qobject_cast<QLabel*>(widget_))
            return shown - (l->width() - l->contentsRect().width()) - 2.0 * l->margin();
        QStyleOptionButton option;
        option.initFrom(widget_);
        option.text = text;
        QStyle::ContentsType type = QStyle::CT_PushButton;
        if (qobject_cast<QCheckBox*>(widget_))
            type = QStyle::CT_CheckBox;
        else if (qobject_cast<QRadioButton*>(widget_))
            type = QStyle::CT_RadioButton;
        else if (auto* p = qobject_cast<QPushButton*>(widget_); p && (p->isDefault() || p->autoDefault()))
            option.features |= QStyleOptionButton::AutoDefaultButton;
        // Far wider than any minimum the style keeps for buttons: only its margins remain.
        constexpr int kWide = 4000;
        const QSize probe(kWide, widget_->fontMetrics().height());
        const int overhead = widget_->style()->sizeFromContents(type, &option, probe, widget_).width() - kWide;
        return shown - std::max(0, overhead);
    }

    QFont choose(const QFont& natural) const
    {
        QString text;
        if (!caption(text) || widget_->width() <= 0)
            return natural;
        const double room = roomForText(text);
        auto fits = [&](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(text) <= room + 0.5; };
        if (room <= 0 || fits(natural))
            return natural;
        QFont f = natural;
        f.setStretch(QFont::SemiCondensed);
        if (fits(f))
            return f;
        const double size = natural.pointSizeF() > 0 ? natural.pointSizeF() : 8.25;
        const double smallest = size * 0.8;
        for (double s = size - 0.25; s >= smallest - 1e-6; s -= 0.25) {
            f.setPointSizeF(s);
            if (fits(f))
                return f;
        }
        return f;
    }

    QWidget* widget_;
    QFont designed_;
    QFont natural_;
    bool hasDesigned_ = false;
    bool adjusted_ = false;
    bool busy_ = false;
};

CaptionFitter* fitterOf(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    return dynamic_cast<CaptionFitter*>(widget->property(kFitProperty).value<QObject*>());
}

} // namespace

void fitCaption(QWidget* widget)
{
    if (!widget)
        return;
    CaptionFitter* fitter = fitterOf(widget);
    if (!fitter)
        fitter = new CaptionFitter(widget);
    fitter->refit();
}

void refitCaption(QWidget* widget)
{
    if (CaptionFitter* fitter = fitterOf(widget))
        fitter->refit();
}

void setDesignedFont(QWidget* widget, const QFont& font)
{
    if (CaptionFitter* fitter = fitterOf(widget))
        fitter->setDesigned(font);
}

QFont designedFont(const QWidget* widget)
{
    if (const CaptionFitter* fitter = fitterOf(widget))
        return fitter->designed();
    return widget ? widget->font() : QFont();
}

} // namespace ui::detail
