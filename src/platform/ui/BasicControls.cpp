#include "platform/ui/BasicControls.h"

#include "platform/ui/CaptionFit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Program.h"
#include "platform/ui/UiErrors.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QValidator>

#include <utility>

namespace ui {

QString StripMnemonic(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += caption.at(i);
    }
    return out;
}

namespace {

Qt::Alignment horizontal(int alignment)
{
    switch (alignment) {
    case vbRightJustify: return Qt::AlignRight;
    case vbCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

void checkAlignment(int alignment)
{
    if (alignment < vbLeftJustify || alignment > vbCenter)
        raiseError(err::InvalidPropertyValue);
}

// Limits what the operator types or pastes to MaxLength characters; text set by the program
// is not validated (QLineEdit::setText skips validators), as VB's edit limit does.
class LengthLimit : public QValidator {
public:
    LengthLimit(int max, QObject* parent) : QValidator(parent), max_(max) {}
    State validate(QString& input, int&) const override
    {
        return max_ > 0 && input.size() > max_ ? Invalid : Acceptable;
    }

private:
    int max_;
};

class VbCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // The operator only switches between unchecked and checked; grayed is the program's.
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

} // namespace

// --- Label ------------------------------------------------------------------------------------

Label::Label(const ControlSite& site) : Control(site)
{
    label_ = new QLabel(parentWidget());
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    foreColor_ = vbButtonText;
    backColor_ = vbButtonFace;
    attach(label_, Qt::NoFocus);
    detail::fitCaption(label_);
}

void Label::show()
{
    // With a control to go to, Qt draws the access key and handles it; without, the marks go.
    const bool mnemonic = useMnemonic_ && buddy_ && caption_.contains(QLatin1Char('&'));
    label_->setTextFormat(Qt::PlainText);
    label_->setBuddy(mnemonic ? buddy_.data() : nullptr);
    if (mnemonic)
        label_->setText(caption_);
    else
        label_->setText(useMnemonic_ ? StripMnemonic(caption_) : caption_);
    if (autoSize_) {
        label_->adjustSize();
        Move(kKeep, kKeep, label_->width() * 15.0, label_->height() * 15.0);
    }
    detail::refitCaption(label_);
}

void Label::Caption(const QString& caption)
{
    caption_ = caption;
    show();
}

void Label::Alignment(int alignment)
{
    checkAlignment(alignment);
    alignment_ = alignment;
    label_->setAlignment(horizontal(alignment) | Qt::AlignTop);
}

void Label::AutoSize(bool on)
{
    autoSize_ = on;
    show();
}

bool Label::WordWrap() const { return label_->wordWrap(); }
void Label::WordWrap(bool on)
{
    label_->setWordWrap(on);
    show();
}

void Label::BackStyle(int style)
{
    if (style != vbTransparent && style != vbOpaque)
        raiseError(err::InvalidPropertyValue);
    backStyle_ = style;
    applyStyle();
}

void Label::BorderStyle(int style)
{
    if (style != vbBSNone && style != vbFixedSingle)
        raiseError(err::InvalidPropertyValue);
    borderStyle_ = style;
    applyStyle();
}

void Label::UseMnemonic(bool on)
{
    useMnemonic_ = on;
    show();
}

void Label::tabSuccessor(QWidget* next)
{
    if (buddy_ == next)
        return;
    buddy_ = next;
    show();
}

QString Label::extraStyle() const
{
    QString s;
    if (backStyle_ == vbTransparent)
        s += QStringLiteral("background: transparent; ");
    if (borderStyle_ == vbFixedSingle)
        s += QStringLiteral("border: 1px solid palette(dark); ");
    return s;
}

void Label::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    if (auto* o = dynamic_cast<const Label*>(&other)) {
        useMnemonic_ = o->useMnemonic_;
        autoSize_ = o->autoSize_;
        backStyle_ = o->backStyle_;
        borderStyle_ = o->borderStyle_;
        Alignment(o->alignment_);
        label_->setWordWrap(o->label_->wordWrap());
        Caption(o->caption_);
        applyStyle();
    }
}

// --- TextBox ----------------------------------------------------------------------------------

TextBox::TextBox(const ControlSite& site) : Control(site)
{
    foreColor_ = vbWindowText;
    backColor_ = vbWindowBackground;
    build(false);
}

void TextBox::build(bool multiLine)
{
    QString text;
    QRectF geometry;
    const bool rebuilding = widget() != nullptr;
    if (rebuilding) {
        text = Text();
        geometry = QRectF(Left(), Top(), Width(), Height());
    }
    QWidget* old = widget();
    line_ = nullptr;
    multi_ = nullptr;
    if (multiLine) {
        multi_ = new QTextEdit(parentWidget());
        multi_->setAcceptRichText(false);
        multi_->setTabChangesFocus(true);
        multi_->setLineWrapMode(QTextEdit::WidgetWidth);
        QObject::connect(multi_, &QTextEdit::textChanged, this, [this] {
            if (!quiet_)
                raiseChange();
        });
        attach(multi_);
        attachPart(multi_->viewport());
    } else {
        line_ = new QLineEdit(parentWidget());
        line_->setFrame(true);
        line_->setValidator(new LengthLimit(maxLength_, line_));
        QObject::connect(line_, &QLineEdit::textChanged, this, [this] {
            if (!quiet_)
                raiseChange();
        });
        attach(line_);
    }
    if (old) {
        old->hide();
        old->deleteLater();
    }
    if (rebuilding) {
        Move(geometry.x(), geometry.y(), geometry.width(), geometry.height());
        setTextQuietly(text); // the same text in another widget: no Change
    }
    Locked(locked_);
    applyAlignment();
    ScrollBars(scrollBars_);
    applyStyle();
}

QString TextBox::Text() const { return line_ ? line_->text() : multi_->toPlainText(); }

void TextBox::setTextQuietly(const QString& text)
{
    const bool wasQuiet = std::exchange(quiet_, true);
    if (line_) {
        line_->setText(text);
        line_->setCursorPosition(0);
    } else {
        QString t = text;
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        // QTextEdit signals a change even for the same text.
        if (t != multi_->toPlainText())
            multi_->setPlainText(t);
        QTextCursor c = multi_->textCursor();
        c.setPosition(0);
        multi_->setTextCursor(c);
        applyAlignment();
    }
    quiet_ = wasQuiet;
}

void TextBox::Text(const QString& text)
{
    // The caret goes to the start before Change runs: what the handler selects, or the text
    // it puts in turn (raising Change again), is what stays.
    const QString before = Text();
    setTextQuietly(text);
    if (Text() != before)
        raiseChange();
}

int TextBox::SelStart() const
{
    if (line_)
        return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    return multi_->textCursor().selectionStart();
}

void TextBox::SelStart(int start)
{
    if (start < 0)
        raiseError(err::InvalidPropertyValue);
    start = std::min<int>(start, static_cast<int>(Text().size()));
    if (line_) {
        line_->deselect();
        line_->setCursorPosition(start);
    } else {
        QTextCursor c = multi_->textCursor();
        c.setPosition(start);
        multi_->setTextCursor(c);
    }
}

int TextBox::SelLength() const
{
    if (line_)
        return line_->hasSelectedText() ? static_cast<int>(line_->selectedText().size()) : 0;
    const QTextCursor c = multi_->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TextBox::SelLength(int length)
{
    if (length < 0)
        raiseError(err::InvalidPropertyValue);
    const int start = SelStart();
    length = std::min<int>(length, static_cast<int>(Text().size()) - start);
    if (line_) {
        line_->setSelection(start, length);
    } else {
        QTextCursor c = multi_->textCursor();
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        multi_->setTextCursor(c);
    }
}

QString TextBox::SelText() const
{
    if (line_)
        return line_->selectedText();
    return multi_->textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
}

void TextBox::SelText(const QString& text)
{
    // Replaces the selection (inserts at the caret) and leaves the caret after the new text.
    // Change runs once the caret is in its place.
    const int start = SelStart();
    const int length = SelLength();
    const QString before = Text();
    QString all = before;
    all.replace(start, length, text);
    const bool wasQuiet = std::exchange(quiet_, true);
    if (line_) {
        line_->setText(all);
        line_->setCursorPosition(start + static_cast<int>(text.size()));
    } else {
        if (all != before)
            multi_->setPlainText(all);
        QTextCursor c = multi_->textCursor();
        c.setPosition(start + static_cast<int>(text.size()));
        multi_->setTextCursor(c);
        applyAlignment();
    }
    quiet_ = wasQuiet;
    if (Text() != before)
        raiseChange();
}

void TextBox::MaxLength(int length)
{
    if (length < 0)
        raiseError(err::InvalidPropertyValue);
    maxLength_ = length;
    if (line_)
        line_->setValidator(new LengthLimit(length, line_));
}

void TextBox::Locked(bool on)
{
    locked_ = on;
    if (line_)
        line_->setReadOnly(on);
    else
        multi_->setReadOnly(on);
}

void TextBox::MultiLine(bool on)
{
    if (on != (multi_ != nullptr))
        build(on);
}

void TextBox::Alignment(int alignment)
{
    checkAlignment(alignment);
    alignment_ = alignment;
    applyAlignment();
}

void TextBox::applyAlignment()
{
    if (line_) {
        line_->setAlignment(horizontal(alignment_) | Qt::AlignVCenter);
    } else {
        // A format, not a change of the text.
        const bool wasQuiet = std::exchange(quiet_, true);
        QTextCursor c(multi_->document());
        c.select(QTextCursor::Document);
        QTextBlockFormat f;
        f.setAlignment(horizontal(alignment_));
        c.mergeBlockFormat(f);
        quiet_ = wasQuiet;
    }
}

void TextBox::PasswordChar(const QString& character)
{
    passwordChar_ = character.left(1);
    if (line_)
        line_->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    applyStyle();
}

void TextBox::ScrollBars(int bars)
{
    if (bars < vbSBNone || bars > vbBoth)
        raiseError(err::InvalidPropertyValue);
    scrollBars_ = bars;
    if (multi_) {
        multi_->setHorizontalScrollBarPolicy((bars & vbHorizontal) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        multi_->setVerticalScrollBarPolicy((bars & vbVertical) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        multi_->setLineWrapMode((bars & vbHorizontal) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    }
}

QString TextBox::extraStyle() const
{
    if (passwordChar_.isEmpty())
        return {};
    return QStringLiteral("lineedit-password-character: %1; ").arg(passwordChar_.at(0).unicode());
}

bool TextBox::eventFilter(QObject* watched, QEvent* event)
{
    // Qt selects the whole text of a box reached with Tab; VB leaves the caret where it was
    // (the dialogs select the text themselves when they want it).
    if (line_ && watched == line_ && event->type() == QEvent::FocusIn && !detail::isBeingDelivered(event)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
            QFocusEvent replacement(QEvent::FocusIn, Qt::OtherFocusReason);
            detail::deliverKeyEvent(line_, &replacement);
            return true;
        }
    }
    // A multi-line box has no edit limit of its own: a typed character past MaxLength is refused.
    if (multi_ && maxLength_ > 0 && event->type() == QEvent::KeyPress && detail::isBeingDelivered(event)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString t = key->text();
        if (!t.isEmpty() && (t.at(0).isPrint() || t.at(0) == QLatin1Char('\r'))
            && Text().size() - SelLength() >= maxLength_)
            return true;
    }
    return Control::eventFilter(watched, event);
}

void TextBox::copyFrom(const Control& other)
{
    if (auto* o = dynamic_cast<const TextBox*>(&other)) {
        MultiLine(o->MultiLine());
        MaxLength(o->maxLength_);
        locked_ = o->locked_;
        alignment_ = o->alignment_;
        scrollBars_ = o->scrollBars_;
        PasswordChar(o->passwordChar_);
        Control::copyFrom(other);
        Locked(locked_);
        applyAlignment();
        ScrollBars(scrollBars_);
        setTextQuietly(o->Text());
        return;
    }
    Control::copyFrom(other);
}

// --- CommandButton ---------------------------------------------------------------------------

CommandButton::CommandButton(const ControlSite& site) : Control(site)
{
    button_ = new QPushButton(parentWidget());
    button_->setAutoDefault(false);
    foreColor_ = vbButtonText;
    backColor_ = vbButtonFace;
    QObject::connect(button_, &QPushButton::clicked, this, [this] { raiseClick(); });
    attach(button_);
    detail::fitCaption(button_);
}

QString CommandButton::Caption() const { return button_->text(); }
void CommandButton::Caption(const QString& caption)
{
    button_->setText(caption);
    detail::refitCaption(button_);
}

bool CommandButton::Default() const { return Parent() && Parent()->defaultButton() == this; }
void CommandButton::Default(bool on)
{
    if (Parent())
        Parent()->setDefaultButton(this, on);
}

bool CommandButton::Cancel() const { return Parent() && Parent()->cancelButton() == this; }
void CommandButton::Cancel(bool on)
{
    if (Parent())
        Parent()->setCancelButton(this, on);
}

void CommandButton::Value(bool on)
{
    if (on)
        press();
}

void CommandButton::press()
{
    if (button_->isEnabled())
        button_->click();
}

void CommandButton::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    if (auto* o = dynamic_cast<const CommandButton*>(&other))
        Caption(o->Caption());
}

// --- CheckBox ---------------------------------------------------------------------------------

CheckBox::CheckBox(const ControlSite& site) : Control(site)
{
    box_ = new VbCheckBox(parentWidget());
    box_->setTristate(true);
    foreColor_ = vbButtonText;
    backColor_ = vbButtonFace;
    QObject::connect(box_, &QCheckBox::stateChanged, this, [this] { raiseClick(); });
    attach(box_);
    detail::fitCaption(box_);
}

QString CheckBox::Caption() const { return box_->text(); }
void CheckBox::Caption(const QString& caption)
{
    box_->setText(caption);
    detail::refitCaption(box_);
}

int CheckBox::Value() const
{
    switch (box_->checkState()) {
    case Qt::Checked: return vbChecked;
    case Qt::PartiallyChecked: return vbGrayed;
    default: return vbUnchecked;
    }
}

void CheckBox::Value(int value)
{
    switch (value) {
    case vbUnchecked: box_->setCheckState(Qt::Unchecked); break;
    case vbChecked: box_->setCheckState(Qt::Checked); break;
    case vbGrayed: box_->setCheckState(Qt::PartiallyChecked); break;
    default: raiseError(err::InvalidPropertyValue);
    }
}

void CheckBox::Alignment(int alignment)
{
    if (alignment != vbLeftJustify && alignment != vbRightJustify)
        raiseError(err::InvalidPropertyValue);
    alignment_ = alignment;
    box_->setLayoutDirection(alignment == vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void CheckBox::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    if (auto* o = dynamic_cast<const CheckBox*>(&other)) {
        Caption(o->Caption());
        Alignment(o->alignment_);
        QSignalBlocker block(box_);
        box_->setCheckState(o->box_->checkState());
    }
}

// --- OptionButton -----------------------------------------------------------------------------

OptionButton::OptionButton(const ControlSite& site) : Control(site)
{
    button_ = new QRadioButton(parentWidget());
    button_->setAutoExclusive(true); // per parent widget: the container
    foreColor_ = vbButtonText;
    backColor_ = vbButtonFace;
    QObject::connect(button_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            raiseClick();
    });
    attach(button_);
    detail::fitCaption(button_);
}

QString OptionButton::Caption() const { return button_->text(); }
void OptionButton::Caption(const QString& caption)
{
    button_->setText(caption);
    detail::refitCaption(button_);
}

bool OptionButton::Value() const { return button_->isChecked(); }

void OptionButton::Value(bool on)
{
    if (on) {
        button_->setChecked(true);
        return;
    }
    // Qt keeps one button of an exclusive group checked; VB lets the program clear them all.
    button_->setAutoExclusive(false);
    button_->setChecked(false);
    button_->setAutoExclusive(true);
}

void OptionButton::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    if (auto* o = dynamic_cast<const OptionButton*>(&other))
        Caption(o->Caption());
}

// --- Frame ------------------------------------------------------------------------------------

Frame::Frame(const ControlSite& site) : Control(site)
{
    box_ = new QGroupBox(parentWidget());
    foreColor_ = vbButtonText;
    backColor_ = vbButtonFace;
    attach(box_, Qt::NoFocus);
}

void Frame::Caption(const QString& caption)
{
    caption_ = caption;
    box_->setTitle(borderStyle_ == vbBSNone ? QString() : caption);
}

void Frame::BorderStyle(int style)
{
    if (style != vbBSNone && style != vbFixedSingle)
        raiseError(err::InvalidPropertyValue);
    borderStyle_ = style;
    box_->setFlat(style == vbBSNone);
    applyStyle();
    Caption(caption_);
}

QWidget* Frame::clientArea(int) const { return box_; }

QString Frame::extraStyle() const
{
    return borderStyle_ == vbBSNone ? QStringLiteral("border: none; margin: 0; padding: 0; ") : QString();
}

void Frame::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    if (auto* o = dynamic_cast<const Frame*>(&other)) {
        caption_ = o->caption_;
        BorderStyle(o->borderStyle_);
    }
}

} // namespace ui
