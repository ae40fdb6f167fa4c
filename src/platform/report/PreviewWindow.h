#pragma once

#include "platform/report/SavedReport.h"

#include <QWidget>

#include <memory>

class QLabel;
class QScrollArea;
class QToolButton;

namespace report {

// The preview of a printed report: page through, zoom, print and save as PDF. It owns the page
// store and removes it when it closes.
class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    PreviewWindow(std::unique_ptr<SavedReportWriter> pages, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    int currentPage() const { return current_; }  // 1-based
    int pageCount() const;
    double zoom() const { return zoom_; }
    void showPage(int page);
    void setZoom(double zoom);
    void fitWidth();
    // The rendered page as the window shows it.
    QImage renderPage(int page, double zoom) const;
    // Save as PDF into `path` (no dialog); VbError when it cannot be written.
    void saveAsPdf(const QString& path);

public slots:
    void printReport();
    void saveAsPdfAsked();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void refresh();

    std::unique_ptr<SavedReportWriter> pages_;
    std::unique_ptr<SavedReportReader> reader_;
    int current_ = 1;
    double zoom_ = 1.0;
    QScrollArea* scroll_ = nullptr;
    QLabel* image_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

// The preview windows opened so far and still open (the program lives while one is open).
int openPreviewCount();
PreviewWindow* lastPreview();

} // namespace report
