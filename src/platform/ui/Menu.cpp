#include "platform/ui/Menu.h"

#include "platform/ui/Form.h"
#include "platform/ui/Program.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace ui {

namespace {
PopupMenuHook& popupHook()
{
    static PopupMenuHook hook;
    return hook;
}
const char* const kMenuProperty = "vbMenu";

Menu* menuOf(QAction* action)
{
    return dynamic_cast<Menu*>(action->property(kMenuProperty).value<QObject*>());
}
} // namespace

PopupMenuHook setPopupMenuHook(PopupMenuHook hook)
{
    PopupMenuHook previous = std::move(popupHook());
    popupHook() = std::move(hook);
    return previous;
}

Menu::Menu(const ControlSite& site) : Control(site)
{
    parentMenu_ = qobject_cast<QMenu*>(site.parent);
    if (parentMenu_) {
        action_ = new QAction(parentMenu_);
        parentMenu_->addAction(action_);
    } else {
        // A top menu: shown only as a popup menu of its form.
        menu_ = new QMenu(site.form);
        action_ = menu_->menuAction();
    }
    connectAction();
}

Menu::~Menu()
{
    if (parentMenu_ && action_)
        parentMenu_->removeAction(action_);
    delete menu_.data();
    if (parentMenu_)
        delete action_.data();
}

void Menu::connectAction()
{
    action_->setProperty(kMenuProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    QObject::connect(action_, &QAction::triggered, this, [this] { raiseClick(); });
}

QMenu* Menu::menu() const
{
    if (!menu_ && parentMenu_) {
        // The item gets a menu of its own: it takes the place of the plain item.
        menu_ = new QMenu(parentMenu_);
        menu_->setTitle(action_->text());
        QAction* old = action_.data();
        parentMenu_->insertMenu(old, menu_);
        parentMenu_->removeAction(old);
        action_ = menu_->menuAction();
        action_->setVisible(old->isVisible());
        action_->setEnabled(old->isEnabled());
        delete old;
        const_cast<Menu*>(this)->connectAction();
    }
    return menu_;
}

QWidget* Menu::clientArea(int) const { return menu(); }

void Menu::Caption(const QString& caption)
{
    caption_ = caption;
    action_->setSeparator(caption == QLatin1String("-"));
    action_->setText(caption);
    if (menu_)
        menu_->setTitle(caption);
}

bool Menu::Checked() const { return action_->isChecked(); }

void Menu::Checked(bool on)
{
    action_->setCheckable(true);
    action_->setChecked(on);
}

bool Menu::Enabled() const { return action_->isEnabled(); }
void Menu::Enabled(bool on) { action_->setEnabled(on); }
bool Menu::Visible() const { return action_->isVisible(); }
void Menu::Visible(bool on) { action_->setVisible(on); }

void Menu::press()
{
    if (action_->isEnabled())
        raiseClick();
}

void Menu::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    auto* o = dynamic_cast<const Menu*>(&other);
    if (!o)
        return;
    Caption(o->caption_);
    if (o->action_->isCheckable())
        Checked(o->Checked());
    Enabled(o->Enabled());
    Visible(o->Visible());
    // A member loaded at run time goes after the last member of its array.
    if (parentMenu_) {
        QAction* after = nullptr;
        for (QAction* a : parentMenu_->actions())
            if (Menu* m = menuOf(a); m && m != this && m->Name() == o->Name())
                after = a;
        if (after) {
            const auto actions = parentMenu_->actions();
            const qsizetype at = actions.indexOf(after);
            QAction* before = at + 1 < actions.size() ? actions.at(at + 1) : nullptr;
            if (before != action_.data()) {
                parentMenu_->removeAction(action_);
                parentMenu_->insertAction(before, action_);
            }
        }
    }
}

void Form::PopupMenu(Menu* menu)
{
    checkProgramEnding();
    if (!menu)
        raiseError(err::InvalidProcedureCall);
    if (const PopupMenuHook& hook = popupHook()) {
        hook(*menu);
    } else if (QMenu* m = menu->menu()) {
        m->exec(QCursor::pos());
    }
    checkProgramEnding();
}

} // namespace ui
