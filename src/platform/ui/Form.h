#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/UiErrors.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QEventLoop;

namespace ui {

class Menu;

// Show.
constexpr int vbModeless = 0;
constexpr int vbModal = 1;

// QueryUnload's UnloadMode.
constexpr int vbFormControlMenu = 0;
constexpr int vbFormCode = 1;
constexpr int vbAppWindows = 2;
constexpr int vbAppTaskManager = 3;
constexpr int vbFormMDIForm = 4;
constexpr int vbFormOwner = 5;

// BorderStyle of forms.
constexpr int vbFormBorderNone = 0;
constexpr int vbFormFixedSingle = 1;
constexpr int vbFormSizable = 2;
constexpr int vbFormFixedDialog = 3;
constexpr int vbFormFixedToolWindow = 4;
constexpr int vbFormSizableToolWindow = 5;

// WindowState.
constexpr int vbNormal = 0;
constexpr int vbMinimized = 1;
constexpr int vbMaximized = 2;

// StartUpPosition.
constexpr int vbStartUpManual = 0;
constexpr int vbStartUpOwner = 1;
constexpr int vbStartUpScreen = 2;
constexpr int vbStartUpWindowsDefault = 3;

// A VB form. A dialog derives from it, makes its controls in its constructor (the design) and
// overrides the Form_ events it handles:
//
//     class RP_Bienes : public ui::Form {
//     public:
//         RP_Bienes() : Form("RP_Bienes") {
//             Caption("Reporte de Bienes de Uso");
//             ClientSize(4995, 2880);
//             KeyPreview(true);
//             txtfields.Add(2, Frame1)->Move(840, 240, 1575, 285);
//             ...
//         }
//         void Form_KeyDown(int& KeyCode, int Shift) override { TBarRep1->KeyAnalisis(KeyCode); }
//         ui::ControlArray<ui::TextBox> txtfields{this, "txtfields"};
//     };
//
// Sizes are in twips; Width and Height are the outer size of the window, ScaleWidth and
// ScaleHeight its inner area, as in VB.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& name = {}, QWidget* parent = nullptr);
    ~Form() override;

    // Makes a control of the design: on the form, or in a container control (Frame,
    // PictureBox, or a page of an SSTab).
    template <class T>
    T* add(const QString& name, Control* container = nullptr, int tab = 0);

    QString Name() const { return name_; }
    QString Caption() const { return windowTitle(); }
    void Caption(const QString& caption) { setWindowTitle(caption); }
    QIcon Icon() const { return windowIcon(); }
    void Icon(const QIcon& icon) { setWindowIcon(icon); }
    QString Tag() const { return tag_; }
    void Tag(const QString& tag) { tag_ = tag; }
    bool KeyPreview() const { return keyPreview_; }
    void KeyPreview(bool on) { keyPreview_ = on; }
    bool Enabled() const { return isEnabled(); }
    void Enabled(bool on) { setEnabled(on); }
    bool Visible() const { return isVisible(); }
    void Visible(bool on);
    long BackColor() const { return backColor_; }
    void BackColor(long color);
    int BorderStyle() const { return borderStyle_; }
    void BorderStyle(int style);
    bool MinButton() const { return minButton_; }
    void MinButton(bool on);
    bool MaxButton() const { return maxButton_; }
    void MaxButton(bool on);
    bool ControlBox() const { return controlBox_; }
    void ControlBox(bool on);
    int StartUpPosition() const { return startUpPosition_; }
    void StartUpPosition(int position) { startUpPosition_ = position; }
    int WindowState() const;
    void WindowState(int state);

    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void Left(double twips);
    void Top(double twips);
    void Width(double twips);
    void Height(double twips);
    void Move(double left, double top = kKeep, double width = kKeep, double height = kKeep);
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Sets the inner area (the design's client size).
    void ClientSize(double width, double height);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Load (raises Form_Load once), Show, Hide and Unload, as VB's statements and methods.
    void Load();
    // Modal: runs until the form hides or unloads; a test's modal hook acts on it instead
    // of an operator. Error 400 when a form shown modeless is shown modal.
    void Show(int modal = vbModeless, Form* owner = nullptr);
    void Hide();
    // Raises QueryUnload(vbFormCode) and Unload; false when one of them cancelled.
    bool Unload();
    bool Loaded() const { return loaded_; }
    // True once the form was loaded and then unloaded.
    bool wasUnloaded() const { return wasUnloaded_; }
    bool IsModal() const { return modalLoop_ != nullptr; }
    void Refresh();
    void SetFocus();
    void ZOrder(int position = 0);
    // VB's PopupMenu: opens a menu of this form at the mouse position and returns when it closes.
    void PopupMenu(Menu* menu);

    // The control of this form that has the focus, or had it last while the form was active;
    // it follows SetFocus and the operator's moves at once, also while another window is the
    // active one. During a Validate it is still the control being left.
    Control* ActiveControl() const;
    // Every control of the form in the order made (VB's Controls collection).
    const std::vector<Control*>& Controls() const { return controls_; }
    // The first control of that name (case-insensitive), nullptr when none.
    Control* Controls(const QString& name) const;

    // Events; VB's handlers of the form.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode)
    {
        (void)Cancel;
        (void)UnloadMode;
    }
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    virtual void Form_KeyDown(int& KeyCode, int Shift)
    {
        (void)KeyCode;
        (void)Shift;
    }
    virtual void Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }
    virtual void Form_KeyUp(int& KeyCode, int Shift)
    {
        (void)KeyCode;
        (void)Shift;
    }
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_MouseDown(int Button, int Shift, double X, double Y)
    {
        (void)Button, (void)Shift, (void)X, (void)Y;
    }

    // Layer plumbing.
    void registerControl(Control* control, const QString& name, Control* container, int tab);
    void unregisterControl(Control* control);
    int tabIndexOf(const Control* control) const;
    void setTabIndex(Control* control, int index);
    void setDefaultButton(Control* button, bool on);
    void setCancelButton(Control* button, bool on);
    Control* defaultButton() const { return defaultButton_; }
    Control* cancelButton() const { return cancelButton_; }
    // The VB key sequence of a key event that reached one of the form's controls.
    bool dispatchKey(Control& control, QObject* target, QKeyEvent* event);
    void focusMovedTo(Control* control);
    bool swallowsMouse(const Control* control, QEvent::Type type);
    void relayoutAligned();
    void markTabOrderDirty();
    // Closes the form without its events (the end of the program).
    void closeForEnd();
    // The style sheet of the window's skin; the form's own BackColor stays over it.
    void setSkinStyleSheet(const QString& styleSheet);
    QString skinStyleSheet() const { return skinStyleSheet_; }

    // The active form of the program (Screen.ActiveForm). When it hid or unloaded, the form
    // active before it that is still shown, as Windows hands the activation back.
    static Form* activeForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend void giveActivationBack(QWidget* window);
    bool unloadWith(int mode);
    void runModal();
    void activate();
    QWidget* windowToActivateAfter() const;
    void applyWindowFlags();
    void applyStyleSheet();
    void applyFixedSize();
    void rebuildTabOrder();
    bool pressButtonFor(QKeyEvent* event, Control* focused);
    void setOuterGeometryTwips(const QRectF& twips);
    QRectF outerTwips() const;
    QSize frameExtra() const;

    QString name_;
    QString tag_;
    bool loaded_ = false;
    bool wasUnloaded_ = false;
    bool keyPreview_ = false;
    bool closingByCode_ = false;
    bool minButton_ = true;
    bool maxButton_ = true;
    bool controlBox_ = true;
    bool positioned_ = false;
    bool placed_ = false;
    bool tabOrderDirty_ = true;
    bool inFocusTransition_ = false;
    bool destroying_ = false;
    int swallowRelease_ = 0;
    int borderStyle_ = vbFormSizable;
    int startUpPosition_ = vbStartUpWindowsDefault;
    long backColor_ = vbButtonFace;
    bool backColorSet_ = false;
    QString skinStyleSheet_;
    std::vector<Control*> controls_;
    std::vector<Control*> tabOrder_;
    QPointer<Control> activeControl_;
    QPointer<Control> swallowMouse_;
    Control* defaultButton_ = nullptr;
    Control* cancelButton_ = nullptr;
    QEventLoop* modalLoop_ = nullptr;
    // The window that was active when the form was shown: it takes the activation back.
    QPointer<QWidget> activeBefore_;
    QRectF twips_;
    QRect pixelsAtSet_;
};

// Layer plumbing: once a modal window (a form, a message or input box) ended, `window` is the
// active one again and the focus is back on its control (a form's ActiveControl), as Windows hands
// the activation back to the owner; Qt on some platforms leaves no window active, and the keys
// queued or typed next would be lost. Nothing is done when another shown window is active.
void giveActivationBack(QWidget* window);

// The loaded forms of the program (VB's Forms collection).
std::vector<Form*> Forms();

// VB's Load and Unload statements on forms.
inline void Load(Form& form) { form.Load(); }
inline void Load(Form* form) { form->Load(); }
inline bool Unload(Form& form) { return form.Unload(); }
inline bool Unload(Form* form) { return form->Unload(); }

// In tests: what is done with a form shown modally, in place of an operator. The hook runs
// inside the modal loop once the form is on screen; it fills the form, presses its buttons
// and must leave it hidden or unloaded (a form left open is hidden, with a warning).
using ModalHook = std::function<void(Form&)>;
ModalHook setModalHook(ModalHook hook);
const ModalHook& modalHook();

// A form's shared, automatically created instance (VB's form global name): made on first use,
// and made afresh on the next use after it was unloaded.
template <class T>
class AutoForm {
public:
    AutoForm() = default;
    AutoForm(const AutoForm&) = delete;
    AutoForm& operator=(const AutoForm&) = delete;
    ~AutoForm()
    {
        // At the exit of the process Qt may be gone already: the window then goes with it.
        if (!QCoreApplication::instance())
            (void)form_.release();
    }
    T* get()
    {
        if (form_ && form_->wasUnloaded())
            form_.release()->deleteLater();
        if (!form_)
            form_ = std::make_unique<T>();
        return form_.get();
    }
    T* operator->() { return get(); }
    T& operator*() { return *get(); }
    bool exists() const { return form_ && !form_->wasUnloaded(); }
    // Drops the instance (VB: Set frm = Nothing).
    void reset()
    {
        if (form_)
            form_.release()->deleteLater();
    }

private:
    std::unique_ptr<T> form_;
};

template <class T>
T* Form::add(const QString& name, Control* container, int tab)
{
    QWidget* parent = this;
    if (container) {
        parent = container->clientArea(tab);
        if (!parent)
            raiseError(err::InvalidProcedureCall);
    }
    T* control = new T(ControlSite{this, parent, container});
    registerControl(control, name, container, tab);
    return control;
}

} // namespace ui
