#include "sending/WebBrowserControl.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace sending {

WebBrowser::WebBrowser(const ui::ControlSite& site) : Control(site)
{
    browser_ = new QTextBrowser(parentWidget());
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    attach(browser_, Qt::StrongFocus);
}

void WebBrowser::Navigate(const QString& address)
{
    location_ = address;
    QString path = address;
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(address).toLocalFile();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo f(path);
    if (!path.isEmpty() && f.isFile()) {
        browser_->setSearchPaths({f.absolutePath()});
        browser_->setSource(QUrl::fromLocalFile(f.absoluteFilePath()));
    } else {
        browser_->setPlainText(address);
    }
}

void WebBrowser::RegisterAsDropTarget(bool on)
{
    dropTarget_ = on;
    browser_->setAcceptDrops(on);
    browser_->viewport()->setAcceptDrops(on);
}

} // namespace sending
