#pragma once

#include "platform/ui/Control.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace ui {
class Form;
}

namespace skin {

// ApplyOptions: bit 1 also skins the program's other windows (message boxes, dialogs).
constexpr int kApplyToApplication = 1;

// The skin of the program's windows, on Qt style sheets. A style is a ".qss" file of the
// "Styles" folder of the program folder; the suite names its skins "Styles\Vista.cjstyles"
// and the like, and such a name finds the ".qss" file of the same base name (a name without
// extension too). Names are found whatever their letter case. A style that is not there is no
// error: the windows keep the look they have.
QString StyleFile(const QString& requested);
// The style sheet of a style, or "" when it is not there.
QString LoadStyleSheet(const QString& requested);
// The styles of the Styles folder, by base name.
QStringList AvailableStyles();
// Loads a style and gives it to a window (or, with window nullptr, to the whole program);
// false when the style is not there.
bool ApplyStyle(const QString& requested, QWidget* window = nullptr);

// The skin component of a form (the dialogs' "SkinFramework1"): LoadSkin, then ApplyWindow.
class SkinFramework : public ui::Control {
public:
    explicit SkinFramework(const ui::ControlSite& site);
    QString TypeName() const override { return QStringLiteral("SkinFramework"); }
    bool hasTabIndex() const override { return false; }
    bool Visible() const override { return false; }
    void Visible(bool) override {}

    // `settingsFile` names a variant of a skin; the style sheets have none and it is kept only.
    // False (and the previous skin kept) when the style is not there.
    bool LoadSkin(const QString& path, const QString& settingsFile = {});
    // Gives the loaded skin to the window (and to the program with kApplyToApplication).
    void ApplyWindow(ui::Form& window);
    void ApplyWindow(QWidget* window);
    int ApplyOptions() const { return options_; }
    void ApplyOptions(int options);

    QString loadedFile() const { return file_; }
    QString styleSheet() const { return styleSheet_; }
    QString settingsFile() const { return settings_; }

private:
    QString file_;
    QString styleSheet_;
    QString settings_;
    int options_ = 0;
};

} // namespace skin
