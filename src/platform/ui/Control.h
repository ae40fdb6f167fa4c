#pragma once

#include "platform/ui/Colors.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>

#include <functional>
#include <limits>

class QWidget;
class QMouseEvent;

namespace ui {

class Form;
class Control;
class ControlArrayBase;

// Docking of status bars and picture boxes.
constexpr int vbAlignNone = 0;
constexpr int vbAlignTop = 1;
constexpr int vbAlignBottom = 2;
constexpr int vbAlignLeft = 3;
constexpr int vbAlignRight = 4;

// Text alignment of labels, text boxes and check boxes.
constexpr int vbLeftJustify = 0;
constexpr int vbRightJustify = 1;
constexpr int vbCenter = 2;

// Border styles of controls.
constexpr int vbBSNone = 0;
constexpr int vbFixedSingle = 1;

// Where a new control goes: its form, the Qt widget it lives in and the container control
// (Frame, PictureBox, SSTab) holding it, nullptr for the form itself.
struct ControlSite {
    Form* form = nullptr;
    QWidget* parent = nullptr;
    Control* container = nullptr;
};

// Leaves a coordinate of Move unchanged, as an omitted argument does in VB.
constexpr double kKeep = std::numeric_limits<double>::quiet_NaN();

// The common part of every VB control: identity (Name, Index in its array), the common
// properties (Tag, DataField, Enabled, Visible, TabIndex, geometry in twips relative to the
// container, colours as VB colour values, font) and the common events. Handlers are plain
// std::function members; a VB handler with ByRef arguments gets references:
//
//     TxtUserId->KeyPress = [this](int& KeyAscii) { if (KeyAscii == 13) TxtUserPassword->SetFocus(); };
//
// Events are raised inside the layer's error boundary (see runGuarded).
class Control : public QObject {
    Q_OBJECT
public:
    ~Control() override;

    virtual QString TypeName() const = 0;
    QString Name() const { return name_; }
    // The index in its control array; -1 for a control that is not in one.
    int Index() const { return index_; }
    bool IsArrayMember() const { return array_ != nullptr; }
    Form* Parent() const { return form_; }
    Control* Container() const { return container_; }
    // The tab page of an SSTab container that holds the control.
    int containerTab() const { return containerTab_; }

    QString Tag() const { return tag_; }
    void Tag(const QString& tag) { tag_ = tag; }
    QString DataField() const { return dataField_; }
    void DataField(const QString& field) { dataField_ = field; }
    QString ToolTipText() const;
    void ToolTipText(const QString& text);

    virtual bool Enabled() const;
    virtual void Enabled(bool enabled);
    virtual bool Visible() const;
    virtual void Visible(bool visible);
    int TabIndex() const;
    void TabIndex(int index);
    bool TabStop() const { return tabStop_; }
    void TabStop(bool on);
    bool CausesValidation() const { return causesValidation_; }
    void CausesValidation(bool on) { causesValidation_ = on; }

    // Geometry in twips, relative to the container.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void Left(double twips);
    void Top(double twips);
    void Width(double twips);
    void Height(double twips);
    void Move(double left, double top = kKeep, double width = kKeep, double height = kKeep);
    int Align() const { return align_; }
    void Align(int align);

    long ForeColor() const { return foreColor_; }
    void ForeColor(long color);
    long BackColor() const { return backColor_; }
    void BackColor(long color);
    QFont Font() const;
    void Font(const QFont& font);
    bool FontBold() const { return Font().bold(); }
    void FontBold(bool on);
    bool FontItalic() const { return Font().italic(); }
    void FontItalic(bool on);
    bool FontUnderline() const { return Font().underline(); }
    void FontUnderline(bool on);
    double FontSize() const { return Font().pointSizeF(); }
    void FontSize(double points);
    QString FontName() const { return Font().family(); }
    void FontName(const QString& family);

    // Errors 5 when the control is hidden or disabled, as VB.
    void SetFocus();
    void Refresh();
    void ZOrder(int position = 0);
    // The container area of a Frame, PictureBox or SSTab page; nullptr for other controls.
    virtual QWidget* clientArea(int tab = 0) const;

    // The Qt widget (nullptr for controls without a window, such as Timer).
    QWidget* widget() const { return widget_; }
    // The widget that takes the keyboard focus for this control.
    virtual QWidget* focusTarget() const;

    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> Change;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int& KeyCode, int Shift)> KeyUp;
    std::function<void(bool& Cancel)> Validate;
    std::function<void(int Button, int Shift, double X, double Y)> MouseDown;
    std::function<void(int Button, int Shift, double X, double Y)> MouseUp;
    std::function<void(int Button, int Shift, double X, double Y)> MouseMove;

    // Layer plumbing.
    // Copies the properties of another control of the same kind (a member loaded at run time
    // takes them from the lowest member of its array).
    virtual void copyFrom(const Control& other);
    // Whether the control takes Enter and Tab itself (multi-line boxes) instead of the form.
    virtual bool wantsEnter() const { return false; }
    virtual bool wantsTab() const { return false; }
    // Whether it takes part in the tab order of the form (Timer and Menu do not).
    virtual bool hasTabIndex() const { return true; }
    // Whether a member loaded at run time into an array starts hidden (menus do not).
    virtual bool loadsHidden() const { return true; }
    // The widget that follows the control in the tab order (a label's access key goes there).
    virtual void tabSuccessor(QWidget* next) { (void)next; }
    // A command button pressed by Enter or Esc, or by code.
    virtual void press() {}
    // The control that owns a Qt widget (the widget itself or one of its ancestors), if any.
    static Control* controlFor(QWidget* widget);
    void setIdentity(const QString& name, ControlArrayBase* array, int index);
    // Coordinates of a mouse event on the control, in the control's scale (twips by default).
    virtual QPointF scaleFromPixels(const QPointF& pixels) const;

protected:
    explicit Control(const ControlSite& site);
    QWidget* parentWidget() const { return site_.parent; }
    // Makes `widget` the control's window; `focusPolicy` is the policy used while TabStop holds.
    void attach(QWidget* widget, Qt::FocusPolicy focusPolicy = Qt::StrongFocus);
    // Registers an inner widget (a view's viewport, a combo box's edit field) for events.
    void attachPart(QWidget* part);
    // Re-applies colours, font style sheet fragment and the like.
    void applyStyle();
    // Extra style sheet declarations of a kind of control (borders, transparency).
    virtual QString extraStyle() const { return {}; }
    // After ForeColor or BackColor changed.
    virtual void colorsChanged() {}
    // Whether a left click on the widget raises Click (buttons and lists raise it themselves).
    virtual bool clickOnMouseUp() const { return true; }
    void raiseClick();
    void raiseChange();
    bool eventFilter(QObject* watched, QEvent* event) override;

    long foreColor_ = vbWindowText;
    long backColor_ = vbWindowBackground;

private:
    bool handleMouse(QObject* watched, QEvent* event);
    void setGeometryTwips(const QRectF& twips);
    QRectF currentTwips() const;

    ControlSite site_;
    Form* form_ = nullptr;
    Control* container_ = nullptr;
    int containerTab_ = 0;
    QPointer<QWidget> widget_;
    QString name_;
    ControlArrayBase* array_ = nullptr;
    int index_ = -1;
    QString tag_;
    QString dataField_;
    bool tabStop_ = true;
    bool causesValidation_ = true;
    Qt::FocusPolicy focusPolicy_ = Qt::NoFocus;
    int align_ = vbAlignNone;
    QRectF twips_;
    QRect pixelsAtSet_;
    bool pressed_ = false;
    bool colorsSet_ = false;

    friend class Form;
};

namespace detail {
// The key event the layer is handing to a widget itself: the widget's own filters let it pass.
void deliverKeyEvent(QObject* target, QEvent* event);
bool isBeingDelivered(const QEvent* event);
} // namespace detail

} // namespace ui
