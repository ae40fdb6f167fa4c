#include "data/ProgressBar.h"

#include "platform/ui/UiErrors.h"

#include <QProgressBar>

namespace data {

ProgressBar::ProgressBar(const ui::ControlSite& site) : ui::Control(site)
{
    bar_ = new QProgressBar(parentWidget());
    bar_->setRange(0, 100);
    bar_->setTextVisible(false);
    attach(bar_, Qt::NoFocus);
}

int ProgressBar::Min() const { return bar_->minimum(); }
void ProgressBar::Min(int value) { bar_->setMinimum(value); }
int ProgressBar::Max() const { return bar_->maximum(); }
void ProgressBar::Max(int value) { bar_->setMaximum(value); }
int ProgressBar::Value() const { return bar_->value(); }

void ProgressBar::Value(int value)
{
    if (value < bar_->minimum() || value > bar_->maximum())
        ui::raiseError(ui::err::InvalidPropertyValue);
    bar_->setValue(value);
}

} // namespace data
