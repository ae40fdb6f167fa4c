#pragma once

#include "platform/ui/Control.h"

#include <QString>

class QTextBrowser;

namespace sending {

// The send dialog's web preview: shows a local HTML page (a document's mail footer, a styled
// mail) in place of the message box. Pages are never fetched from the network; an address that
// is no local file shows only the address.
class WebBrowser : public ui::Control {
public:
    explicit WebBrowser(const ui::ControlSite& site);
    QString TypeName() const override { return QStringLiteral("WebBrowser"); }

    void Navigate(const QString& address);
    // The address last navigated to.
    QString LocationURL() const { return location_; }
    bool TheaterMode() const { return theaterMode_; }
    void TheaterMode(bool on) { theaterMode_ = on; }
    bool RegisterAsDropTarget() const { return dropTarget_; }
    void RegisterAsDropTarget(bool on);
    bool hasTabIndex() const override { return false; }

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
    QString location_;
    bool theaterMode_ = false;
    bool dropTarget_ = true;
};

} // namespace sending
