#pragma once

#include "platform/ui/Control.h"

class QProgressBar;

namespace data {

// The common controls' progress bar, as the reconnect window uses it.
class ProgressBar : public ui::Control {
    Q_OBJECT
public:
    explicit ProgressBar(const ui::ControlSite& site);
    QString TypeName() const override { return QStringLiteral("ProgressBar"); }
    int Min() const;
    void Min(int value);
    int Max() const;
    void Max(int value);
    int Value() const;
    // Error 380 outside Min..Max.
    void Value(int value);
    QProgressBar* bar() const { return bar_; }

private:
    QProgressBar* bar_;
};

} // namespace data
