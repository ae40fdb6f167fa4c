#include "platform/report/PreviewWindow.h"

#include "platform/maker/DialogoComun.h"
#include "platform/report/DLL_Print.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Printing.h"
#include "platform/report/Sinks.h"
#include "platform/sys/Folders.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/IniFile.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

namespace {
std::vector<QPointer<PreviewWindow>>& windows()
{
    static std::vector<QPointer<PreviewWindow>> w;
    return w;
}
} // namespace

int openPreviewCount()
{
    int n = 0;
    for (const auto& w : windows())
        n += (w && w->isVisible()) ? 1 : 0;
    return n;
}

PreviewWindow* lastPreview()
{
    for (auto it = windows().rbegin(); it != windows().rend(); ++it)
        if (*it)
            return *it;
    return nullptr;
}

PreviewWindow::PreviewWindow(std::unique_ptr<SavedReportWriter> pages, QWidget* parent)
    : QWidget(parent, Qt::Window), pages_(std::move(pages))
{
    setAttribute(Qt::WA_DeleteOnClose);
    pages_->release();
    reader_ = std::make_unique<SavedReportReader>(pages_->path());
    setWindowTitle(reader_->info().title);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto button = [&](const QString& text, const QString& tip, auto&& fn) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setObjectName(tip);
        connect(b, &QToolButton::clicked, this, fn);
        bar->addWidget(b);
        return b;
    };
    button(QStringLiteral("|<"), QStringLiteral("Primera página"), [this] { showPage(1); });
    button(QStringLiteral("<"), QStringLiteral("Página anterior"), [this] { showPage(current_ - 1); });
    pageLabel_ = new QLabel(this);
    bar->addWidget(pageLabel_);
    button(QStringLiteral(">"), QStringLiteral("Página siguiente"), [this] { showPage(current_ + 1); });
    button(QStringLiteral(">|"), QStringLiteral("Última página"), [this] { showPage(pageCount()); });
    bar->addSpacing(12);
    button(QStringLiteral("-"), QStringLiteral("Alejar"), [this] { setZoom(zoom_ / 1.25); });
    button(QStringLiteral("+"), QStringLiteral("Acercar"), [this] { setZoom(zoom_ * 1.25); });
    button(QStringLiteral("Ancho"), QStringLiteral("Ajustar al ancho"), [this] { fitWidth(); });
    bar->addSpacing(12);
    button(QStringLiteral("Imprimir"), QStringLiteral("Imprimir"), [this] { printReport(); });
    button(QStringLiteral("PDF"), QStringLiteral("Guardar como PDF"), [this] { saveAsPdfAsked(); });
    bar->addStretch();
    layout->addLayout(bar);
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    image_ = new QLabel;
    scroll_->setWidget(image_);
    layout->addWidget(scroll_);
    const QSizeF ps = reader_->info().pageSize;
    resize(int(ps.width() * 96 / 72) + 60, 800);
    windows().emplace_back(this);
    refresh();
}

PreviewWindow::~PreviewWindow()
{
    reader_.reset();
    const QString path = pages_ ? pages_->path() : QString();
    pages_.reset();
    if (!path.isEmpty())
        QFile::remove(path);
}

int PreviewWindow::pageCount() const { return reader_->pageCount(); }

void PreviewWindow::showPage(int page)
{
    current_ = std::clamp(page, 1, std::max(1, pageCount()));
    refresh();
}

void PreviewWindow::setZoom(double zoom)
{
    zoom_ = std::clamp(zoom, 0.25, 4.0);
    refresh();
}

void PreviewWindow::fitWidth()
{
    const double w = reader_->info().pageSize.width() * 96.0 / 72.0;
    setZoom(std::max(0.25, (scroll_->viewport()->width() - 8) / w));
}

QImage PreviewWindow::renderPage(int page, double zoom) const
{
    const DocumentInfo& info = reader_->info();
    const double dpi = 96.0 * zoom;
    QImage img(int(info.pageSize.width() * dpi / 72.0 + 0.5), int(info.pageSize.height() * dpi / 72.0 + 0.5), QImage::Format_RGB32);
    img.setDotsPerMeterX(int(dpi / 0.0254));
    img.setDotsPerMeterY(int(dpi / 0.0254));
    img.fill(Qt::white);
    if (page < 1 || page > reader_->pageCount())
        return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(dpi / 72.0, dpi / 72.0);
    paintPage(p, info, reader_->page(page - 1), info.pageCount ? info.pageCount : reader_->pageCount(), dpi);
    return img;
}

void PreviewWindow::refresh()
{
    pageLabel_->setText(QStringLiteral("Página %1 de %2").arg(current_).arg(pageCount()));
    const QImage img = renderPage(current_, zoom_);
    image_->setPixmap(QPixmap::fromImage(img));
    image_->resize(img.size());
}

void PreviewWindow::saveAsPdf(const QString& path) { writePdf(*reader_, path); }

void PreviewWindow::printReport()
{
    PrinterChoice choice;
    choice.name = gDllPrint().impresora();
    choice.outputFile = gDllPrint().printerOutputFile();
    if (!askPrinter(choice))
        return;
    try {
        printPages(*reader_, choice);
    } catch (const vb::VbError& e) {
        ui::MsgBox(e.Description, ui::vbCritical, QStringLiteral("Aviso al operador"));
    }
}

void PreviewWindow::saveAsPdfAsked()
{
    const QString folder = pdfFolder();
    maker::DialogoComun dialog;
    dialog.Titulo(QStringLiteral("Guardar como PDF"));
    dialog.Filtro(QStringLiteral("PDF|*.pdf"));
    dialog.CarpetaInicial(folder);
    dialog.NombreArchivo(QDir(folder).filePath(suggestedPdfName(reader_->info())));
    if (!dialog.MostrarGuardar() || dialog.NombreArchivo().isEmpty())
        return;
    QString path = dialog.NombreArchivo();
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    try {
        saveAsPdf(path);
        rememberPdfFolder(QFileInfo(path).absolutePath());
    } catch (const vb::VbError& e) {
        ui::MsgBox(e.Description, ui::vbCritical, QStringLiteral("Aviso al operador"));
    }
}

QString safeFileName(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.isSpace()) {
            out += QLatin1Char(' ');
            continue;
        }
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            continue;
        switch (c.unicode()) {
        // What separates folders or drives anywhere becomes a dash ("Ventas 01/2025").
        case '/': case '\\': case ':': case '|': out += QLatin1Char('-'); break;
        // What the file systems or shells of the desktops take for something else goes.
        case '*': case '?': case '"': case '<': case '>': break;
        default: out += c; break;
        }
    }
    out = out.simplified();
    // Neither hidden nor taken for an option, and no trailing dot Windows would drop.
    while (!out.isEmpty() && (out.front() == QLatin1Char('.') || out.front() == QLatin1Char('-')))
        out.remove(0, 1);
    while (!out.isEmpty() && (out.back() == QLatin1Char('.') || out.back() == QLatin1Char(' ')))
        out.chop(1);
    // Room for the date and the extension within the 255 bytes of a name.
    while (out.toUtf8().size() > 180)
        out.chop(1);
    out = out.trimmed();
    return out.isEmpty() ? QStringLiteral("reporte") : out;
}

QString suggestedPdfName(const DocumentInfo& info)
{
    const QString title = info.title.trimmed().isEmpty() ? info.code : info.title;
    const QDate day = info.printed.isValid() ? info.printed.date() : QDate::currentDate();
    return safeFileName(title + QLatin1Char(' ') + day.toString(QStringLiteral("dd-MM-yyyy"))) + QStringLiteral(".pdf");
}

namespace {

QString preferencesFile() { return sys::userConfigFolder() + QStringLiteral("/preferencias.ini"); }
const QString kSection = QStringLiteral("Vista previa");
const QString kPdfFolderKey = QStringLiteral("CarpetaPDF");

} // namespace

QString pdfFolder()
{
    const QString file = preferencesFile();
    if (QFileInfo(file).isFile()) {
        const QString saved = vb::IniFile(file).Read(kSection, kPdfFolderKey).trimmed();
        if (!saved.isEmpty() && QFileInfo(saved).isDir())
            return saved;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void rememberPdfFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QString file = preferencesFile();
    constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!QFileInfo::exists(file)) {
        // Started as UTF-8, so that a folder of any name reads back as it was written.
        QFile created(file);
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return;
        created.write("\xEF\xBB\xBF");
        created.close();
    }
    QFile::setPermissions(file, kOwnerOnly);
    try {
        vb::IniFile(file).Write(kSection, kPdfFolderKey, folder);
    } catch (const vb::VbError&) {
        // Not remembered: the next save proposes the documents folder again.
    }
    QFile::setPermissions(file, kOwnerOnly);
}

void PreviewWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A preview that opens takes the keyboard (paging keys, Esc) and is the window its own
    // dialogs open over.
    if (!e->spontaneous()) {
        raise();
        activateWindow();
    }
}

void PreviewWindow::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_PageDown: showPage(current_ + 1); return;
    case Qt::Key_PageUp: showPage(current_ - 1); return;
    case Qt::Key_Home: if (e->modifiers() & Qt::ControlModifier) { showPage(1); return; } break;
    case Qt::Key_End: if (e->modifiers() & Qt::ControlModifier) { showPage(pageCount()); return; } break;
    case Qt::Key_Escape: close(); return;
    default: break;
    }
    QWidget::keyPressEvent(e);
}

} // namespace report
