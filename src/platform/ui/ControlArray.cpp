#include "platform/ui/ControlArray.h"

#include <QWidget>

namespace ui {

ControlArrayBase::~ControlArrayBase()
{
    for (auto& [index, member] : members_) {
        (void)index;
        member->setIdentity(member->Name(), nullptr, -1);
        member->Click = nullptr;
        member->DblClick = nullptr;
        member->Change = nullptr;
        member->GotFocus = nullptr;
        member->LostFocus = nullptr;
        member->KeyDown = nullptr;
        member->KeyPress = nullptr;
        member->KeyUp = nullptr;
        member->Validate = nullptr;
        member->MouseDown = nullptr;
        member->MouseUp = nullptr;
        member->MouseMove = nullptr;
    }
}

int ControlArrayBase::LBound() const
{
    if (members_.empty())
        raiseError(err::SubscriptOutOfRange);
    return members_.begin()->first;
}

int ControlArrayBase::UBound() const
{
    if (members_.empty())
        raiseError(err::SubscriptOutOfRange);
    return members_.rbegin()->first;
}

Control* ControlArrayBase::item(int index) const
{
    const auto it = members_.find(index);
    if (it == members_.end())
        raiseError(err::ArrayElementMissing, QString::number(index));
    return it->second;
}

Control* ControlArrayBase::lowest() const
{
    return members_.empty() ? nullptr : members_.begin()->second;
}

void ControlArrayBase::forget(Control* member)
{
    for (auto it = members_.begin(); it != members_.end(); ++it) {
        if (it->second == member) {
            runtime_.erase(it->first);
            members_.erase(it);
            return;
        }
    }
}

void ControlArrayBase::Unload(int index)
{
    Control* member = item(index);
    if (!runtime_[index])
        raiseError(err::DesignTimeControl);
    members_.erase(index);
    runtime_.erase(index);
    member->setIdentity(member->Name(), nullptr, -1);
    if (Form* form = member->Parent())
        form->unregisterControl(member);
    if (QWidget* w = member->widget())
        w->hide();
    // Later, so that a member may unload itself from its own handler.
    member->deleteLater();
}

Control* ControlArrayBase::addMember(int index, Control* member, bool runtime)
{
    members_[index] = member;
    runtime_[index] = runtime;
    member->setIdentity(name_, this, index);
    member->Click = [this, member] {
        if (Click)
            Click(member->Index());
    };
    member->DblClick = [this, member] {
        if (DblClick)
            DblClick(member->Index());
    };
    member->Change = [this, member] {
        if (Change)
            Change(member->Index());
    };
    member->GotFocus = [this, member] {
        if (GotFocus)
            GotFocus(member->Index());
    };
    member->LostFocus = [this, member] {
        if (LostFocus)
            LostFocus(member->Index());
    };
    member->KeyDown = [this, member](int& keyCode, int shift) {
        if (KeyDown)
            KeyDown(member->Index(), keyCode, shift);
    };
    member->KeyPress = [this, member](int& keyAscii) {
        if (KeyPress)
            KeyPress(member->Index(), keyAscii);
    };
    member->KeyUp = [this, member](int& keyCode, int shift) {
        if (KeyUp)
            KeyUp(member->Index(), keyCode, shift);
    };
    member->Validate = [this, member](bool& cancel) {
        if (Validate)
            Validate(member->Index(), cancel);
    };
    member->MouseDown = [this, member](int button, int shift, double x, double y) {
        if (MouseDown)
            MouseDown(member->Index(), button, shift, x, y);
    };
    member->MouseUp = [this, member](int button, int shift, double x, double y) {
        if (MouseUp)
            MouseUp(member->Index(), button, shift, x, y);
    };
    member->MouseMove = [this, member](int button, int shift, double x, double y) {
        if (MouseMove)
            MouseMove(member->Index(), button, shift, x, y);
    };
    return member;
}

} // namespace ui
