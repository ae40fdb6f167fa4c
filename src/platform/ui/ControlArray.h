#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/UiErrors.h"

#include <QString>

#include <functional>
#include <map>

namespace ui {

class Form;

// The part of a control array that does not depend on the kind of control: members by VB
// index (gaps allowed), their bounds, and the array-wide handlers that receive the Index.
class ControlArrayBase {
public:
    ControlArrayBase(Form* form, const QString& name) : form_(form), name_(name) {}
    virtual ~ControlArrayBase();
    ControlArrayBase(const ControlArrayBase&) = delete;
    ControlArrayBase& operator=(const ControlArrayBase&) = delete;

    QString Name() const { return name_; }
    // Lowest and highest index; error 9 on an array without members.
    int LBound() const;
    int UBound() const;
    int Count() const { return static_cast<int>(members_.size()); }
    // True when a member exists at the index (an index inside the bounds may be a gap).
    bool Exists(int index) const { return members_.count(index) != 0; }
    Control* item(int index) const;
    // Removes a member that was loaded at run time; error 362 for one made at design time,
    // 340 for a missing index.
    void Unload(int index);

    std::function<void(int Index)> Click;
    std::function<void(int Index)> DblClick;
    std::function<void(int Index)> Change;
    std::function<void(int Index)> GotFocus;
    std::function<void(int Index)> LostFocus;
    std::function<void(int Index, int& KeyCode, int Shift)> KeyDown;
    std::function<void(int Index, int& KeyAscii)> KeyPress;
    std::function<void(int Index, int& KeyCode, int Shift)> KeyUp;
    std::function<void(int Index, bool& Cancel)> Validate;
    std::function<void(int Index, int Button, int Shift, double X, double Y)> MouseDown;
    std::function<void(int Index, int Button, int Shift, double X, double Y)> MouseUp;
    std::function<void(int Index, int Button, int Shift, double X, double Y)> MouseMove;

    // Called by a member that goes away on its own (its form is being destroyed).
    void forget(Control* member);

protected:
    Control* addMember(int index, Control* member, bool runtime);
    Control* lowest() const;
    Form* form_;
    QString name_;
    std::map<int, Control*> members_;
    std::map<int, bool> runtime_;
};

// A VB control array: `txtfields[3]->Text()`, `txtfields.LBound()`, `txtfields.Load(7)`.
//
//     ui::ControlArray<ui::TextBox> txtfields{this, "txtfields"};
//     txtfields.Add(0, Frame1)->Move(840, 240, 975, 285);       // a member of the design
//     txtfields.KeyPress = [this](int Index, int& KeyAscii) { gTexto.ClsDatosOk(txtfields[Index], KeyAscii); };
template <class T>
class ControlArray : public ControlArrayBase {
public:
    ControlArray(Form* form, const QString& name) : ControlArrayBase(form, name) {}

    // The member at the index; error 340 for a missing one.
    T* operator[](int index) const { return static_cast<T*>(item(index)); }
    T* operator()(int index) const { return static_cast<T*>(item(index)); }

    // A member of the design, placed in a container (nullptr: the form).
    T* Add(int index, Control* container = nullptr, int tab = 0);
    // VB's Load statement: a new member with the properties of the lowest member, hidden, at
    // the end of the tab order; error 360 when the index is taken.
    T* Load(int index);

    class iterator {
    public:
        explicit iterator(std::map<int, Control*>::const_iterator it) : it_(it) {}
        T* operator*() const { return static_cast<T*>(it_->second); }
        iterator& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator!=(const iterator& other) const { return it_ != other.it_; }

    private:
        std::map<int, Control*>::const_iterator it_;
    };
    // The members in index order, gaps skipped.
    iterator begin() const { return iterator(members_.begin()); }
    iterator end() const { return iterator(members_.end()); }
};

} // namespace ui

#include "platform/ui/Form.h"

namespace ui {

template <class T>
T* ControlArray<T>::Add(int index, Control* container, int tab)
{
    if (Exists(index))
        raiseError(err::AlreadyLoaded);
    T* member = form_->template add<T>(name_, container, tab);
    addMember(index, member, false);
    return member;
}

template <class T>
T* ControlArray<T>::Load(int index)
{
    if (Exists(index))
        raiseError(err::AlreadyLoaded);
    Control* model = lowest();
    if (!model)
        raiseError(err::CannotLoadOrUnload);
    T* member = form_->template add<T>(name_, model->Container(), model->containerTab());
    member->copyFrom(*model);
    if (member->loadsHidden())
        member->Visible(false);
    addMember(index, member, true);
    return member;
}

} // namespace ui
