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
    // The saved report the window shows (its page store), for readers of the pages it holds.
    QString savedReportFile() const { return pages_ ? pages_->path() : QString(); }

public slots:
    void printReport();
    void saveAsPdfAsked();

protected:
    void showEvent(QShowEvent* e) override;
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

// The name the save dialog proposes for a report's PDF: its title and the day it was printed
// ("Balance de Sumas y Saldos 31-12-2025.pdf"), made a safe file name.
QString suggestedPdfName(const DocumentInfo& info);
// A text made a file name: no folder separators, control characters or characters the desktops
// refuse, no leading dot or dash, not too long; "reporte" when nothing is left.
QString safeFileName(const QString& text);
// The folder the save dialog opens in: the one the user saved a PDF into last (kept in the
// user's settings), else the user's documents folder.
QString pdfFolder();
void rememberPdfFolder(const QString& folder);

// The preview windows opened so far and still open (the program lives while one is open).
int openPreviewCount();
PreviewWindow* lastPreview();

} // namespace report
