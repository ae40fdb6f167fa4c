#pragma once

#include "platform/ui/Control.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <functional>

namespace ui {

// A VB menu item. A top menu is made on the form, its items inside it:
//     MNU_EmergenteII = add<Menu>("MNU_EmergenteII");
//     MNU_CargarResumen = add<Menu>("MNU_CargarResumen", MNU_EmergenteII);
//     MNU_CargarResumenes.Add(0, MNU_CargarResumen)->Caption("...");
// A caption "-" makes a separator. Choosing an item raises its Click.
class Menu : public Control {
public:
    explicit Menu(const ControlSite& site);
    ~Menu() override;
    QString TypeName() const override { return QStringLiteral("Menu"); }
    QString Caption() const { return caption_; }
    void Caption(const QString& caption);
    bool Checked() const;
    void Checked(bool on);
    bool Enabled() const override;
    void Enabled(bool on) override;
    bool Visible() const override;
    void Visible(bool on) override;
    bool hasTabIndex() const override { return false; }
    bool loadsHidden() const override { return false; }
    // The item is chosen: raises Click.
    void press() override;
    QWidget* clientArea(int tab = 0) const override;
    void copyFrom(const Control& other) override;

    QAction* action() const { return action_; }
    // The menu of this item's children (made on first use).
    QMenu* menu() const;

private:
    void connectAction();
    QPointer<QMenu> parentMenu_;
    mutable QPointer<QMenu> menu_;
    mutable QPointer<QAction> action_;
    QString caption_;
};

// In tests: what is done when the program opens a popup menu, in place of an operator; the
// hook may choose an item with item->press(), or choose nothing.
using PopupMenuHook = std::function<void(Menu& menu)>;
PopupMenuHook setPopupMenuHook(PopupMenuHook hook);

} // namespace ui
