#pragma once

#include "platform/ui/Control.h"

class QLabel;
class QLineEdit;
class QTextEdit;
class QPushButton;
class QCheckBox;
class QRadioButton;
class QGroupBox;

namespace ui {

// CheckBox values.
constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;

// TextBox scroll bars.
constexpr int vbSBNone = 0;
constexpr int vbHorizontal = 1;
constexpr int vbVertical = 2;
constexpr int vbBoth = 3;

// Label BackStyle.
constexpr int vbTransparent = 0;
constexpr int vbOpaque = 1;

class Label : public Control {
public:
    explicit Label(const ControlSite& site);
    QString TypeName() const override { return QStringLiteral("Label"); }
    QString Caption() const { return caption_; }
    void Caption(const QString& caption);
    int Alignment() const { return alignment_; }
    void Alignment(int alignment);
    bool AutoSize() const { return autoSize_; }
    void AutoSize(bool on);
    bool WordWrap() const;
    void WordWrap(bool on);
    int BackStyle() const { return backStyle_; }
    void BackStyle(int style);
    int BorderStyle() const { return borderStyle_; }
    void BorderStyle(int style);
    bool UseMnemonic() const { return useMnemonic_; }
    void UseMnemonic(bool on);
    void copyFrom(const Control& other) override;
    // Alt and the marked letter of the caption move the focus to the next control, as in VB.
    void tabSuccessor(QWidget* next) override;

protected:
    QString extraStyle() const override;

private:
    void show();
    QLabel* label_;
    QPointer<QWidget> buddy_;
    QString caption_;
    int alignment_ = vbLeftJustify;
    int backStyle_ = vbOpaque;
    int borderStyle_ = vbBSNone;
    bool autoSize_ = false;
    bool useMnemonic_ = true;
};

// A text box; single-line on a QLineEdit, multi-line (MultiLine, set in the design) on a
// QTextEdit. Setting Text puts the caret at the start and then raises Change, as VB does, so
// that a Change handler may select or rewrite the text; Change comes only when the text
// really changed. MaxLength limits what the operator types, not what the program writes.
class TextBox : public Control {
public:
    explicit TextBox(const ControlSite& site);
    QString TypeName() const override { return QStringLiteral("TextBox"); }
    QString Text() const;
    void Text(const QString& text);
    int SelStart() const;
    void SelStart(int start);
    int SelLength() const;
    void SelLength(int length);
    QString SelText() const;
    void SelText(const QString& text);
    int MaxLength() const { return maxLength_; }
    void MaxLength(int length);
    bool Locked() const { return locked_; }
    void Locked(bool on);
    bool MultiLine() const { return multi_ != nullptr; }
    void MultiLine(bool on);
    int Alignment() const { return alignment_; }
    void Alignment(int alignment);
    QString PasswordChar() const { return passwordChar_; }
    void PasswordChar(const QString& character);
    int ScrollBars() const { return scrollBars_; }
    void ScrollBars(int bars);
    bool wantsEnter() const override { return multi_ != nullptr; }
    void copyFrom(const Control& other) override;

    QLineEdit* lineEdit() const { return line_; }
    QTextEdit* textEdit() const { return multi_; }

protected:
    QString extraStyle() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(bool multiLine);
    void applyAlignment();
    // Puts the text in the widget with the caret at the start, without raising Change.
    void setTextQuietly(const QString& text);
    QLineEdit* line_ = nullptr;
    QTextEdit* multi_ = nullptr;
    int maxLength_ = 0;
    bool locked_ = false;
    int alignment_ = vbLeftJustify;
    QString passwordChar_;
    int scrollBars_ = vbSBNone;
    // While the program itself changes the widget: its signals raise no Change.
    bool quiet_ = false;
};

class CommandButton : public Control {
public:
    explicit CommandButton(const ControlSite& site);
    QString TypeName() const override { return QStringLiteral("CommandButton"); }
    QString Caption() const;
    void Caption(const QString& caption);
    // Enter anywhere in the form presses the Default button; Esc presses the Cancel button.
    bool Default() const;
    void Default(bool on);
    bool Cancel() const;
    void Cancel(bool on);
    // Setting Value to true presses the button (raises Click).
    bool Value() const { return false; }
    void Value(bool on);
    void press() override;
    void copyFrom(const Control& other) override;

protected:
    bool clickOnMouseUp() const override { return false; }

private:
    QPushButton* button_;
};

class CheckBox : public Control {
public:
    explicit CheckBox(const ControlSite& site);
    QString TypeName() const override { return QStringLiteral("CheckBox"); }
    QString Caption() const;
    void Caption(const QString& caption);
    // 0 unchecked, 1 checked, 2 grayed (set by code only; a click on it checks it).
    // A change, by the operator or by code, raises Click.
    int Value() const;
    void Value(int value);
    int Alignment() const { return alignment_; }
    void Alignment(int alignment);
    void copyFrom(const Control& other) override;

protected:
    bool clickOnMouseUp() const override { return false; }

private:
    QCheckBox* box_;
    int alignment_ = vbLeftJustify;
};

// Option buttons are grouped by their container (the form, a Frame, a PictureBox or an SSTab
// page): selecting one clears the others of the same container.
class OptionButton : public Control {
public:
    explicit OptionButton(const ControlSite& site);
    QString TypeName() const override { return QStringLiteral("OptionButton"); }
    QString Caption() const;
    void Caption(const QString& caption);
    // Becoming selected (by the operator or by code) raises Click. False clears it even when
    // it is the selected one of its group.
    bool Value() const;
    void Value(bool on);
    void copyFrom(const Control& other) override;

protected:
    bool clickOnMouseUp() const override { return false; }

private:
    QRadioButton* button_;
};

class Frame : public Control {
public:
    explicit Frame(const ControlSite& site);
    QString TypeName() const override { return QStringLiteral("Frame"); }
    QString Caption() const { return caption_; }
    void Caption(const QString& caption);
    int BorderStyle() const { return borderStyle_; }
    void BorderStyle(int style);
    QWidget* clientArea(int tab = 0) const override;
    void copyFrom(const Control& other) override;

protected:
    QString extraStyle() const override;

private:
    QGroupBox* box_;
    QString caption_;
    int borderStyle_ = vbFixedSingle;
};

// A caption's text without VB's access-key marks: "&Aceptar" shows "Aceptar", "&&" one "&".
QString StripMnemonic(const QString& caption);

} // namespace ui
