// The PDF drawn in runs of pages on worker threads: the same text, fonts, pages and pictures as
// the painter's PDF, a failed write reported as one, and what it cannot draw left to the painter.

#include "platform/report/ChunkedPdf.h"
#include "platform/report/SavedReport.h"
#include "platform/report/Sinks.h"
#include "platform/vb/VbError.h"
#include "support/files/DiskNearlyFull.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTimeZone>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

using namespace report;

namespace {

const QString kAccents = QStringLiteral("Año: ñÑ áéíóú ü ° º ª $ € – Nº");

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString& pdf) { return run("pdftotext", {"-layout", pdf, "-"}); }

// The rows of pdffonts below its title lines.
QStringList pdfFonts(const QString& pdf)
{
    QStringList rows = run("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
    return rows.mid(2);
}

QString pdfInfo(const QString& pdf, const QString& key)
{
    const QRegularExpression re(QStringLiteral("^%1:\\s*(.*)$").arg(key), QRegularExpression::MultilineOption);
    return re.match(run("pdfinfo", {pdf})).captured(1).trimmed();
}

QImage renderPage(const QString& pdf, int page, const QString& stem)
{
    run("pdftoppm", {"-png", "-r", "72", "-f", QString::number(page), "-l", QString::number(page), "-singlefile", pdf, stem});
    return QImage(stem + ".png");
}

QByteArray redSquare()
{
    QImage im(40, 40, QImage::Format_RGB32);
    im.fill(QColor(220, 0, 0));
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    im.save(&b, "PNG");
    return png;
}

struct Document {
    int pages = 450;  // runs of 200: three runs, the last one short
    bool landscape = false;
    int oddPage = 0;  // a page holding a text outside what the runs draw
    bool picture = false;
};

// A saved report as the layout writes one: a header with the page count, lines of accented text
// in two fonts, rules, and a picture when asked for.
QString savedReport(const QString& folder, const Document& d)
{
    SavedReportWriter w(folder);
    DocumentInfo info;
    info.code = "PRUEBA";
    info.title = QStringLiteral("Diario de prueba – año");
    info.landscape = d.landscape;
    info.pageSize = d.landscape ? QSizeF(841.89, 595.276) : QSizeF(595.276, 841.89);
    info.fonts = {FontSpec{"DejaVu Sans", 8.5, false}, FontSpec{"DejaVu Sans", 10, true}};
    info.pageCount = d.pages;
    const QByteArray png = redSquare();
    for (int n = 1; n <= d.pages; ++n) {
        Page p;
        p.number = n;
        PageText head;
        head.rect = QRectF(40, 30, 500, 14);
        head.text = QStringLiteral("Página %1 de ").arg(n) + kPageCountMark;
        head.font = 1;
        head.align = 2;
        head.band = Band::PageHeader;
        p.texts.push_back(head);
        for (int r = 0; r < 20; ++r) {
            PageText t;
            t.rect = QRectF(40, 60 + r * 24, 300, 22);
            t.text = QStringLiteral("Renglón %1.%2 %3").arg(n).arg(r).arg(kAccents);
            if (r % 5 == 4)
                t.text += QStringLiteral("\nsegunda línea %1.%2").arg(n).arg(r);
            t.row = quint32(r);
            p.texts.push_back(t);
            PageText amount;
            amount.rect = QRectF(400, 60 + r * 24, 100, 11);
            amount.text = QStringLiteral("%1,50").arg(n * 100 + r);
            amount.align = 2;
            amount.column = 1;
            amount.row = quint32(r);
            p.texts.push_back(amount);
        }
        if (n == d.oddPage) {
            PageText odd;
            odd.rect = QRectF(40, 560, 300, 11);
            odd.text = QStringLiteral("Ω→∑");
            p.texts.push_back(odd);
        }
        p.rules.push_back(PageRule{QLineF(40, 50, 540, 50), 1.0});
        p.rules.push_back(PageRule{QLineF(40, 555, 540, 555), 0.5});
        if (d.picture)
            p.images.push_back(PageImage{QRectF(450, 600, 80, 40), png});  // wider than tall: centred
        w.addPage(p);
    }
    w.close(info);
    w.release();
    return w.path();
}


// A device that takes a few bytes and then fails, as a full disk does.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 len) override
    {
        if (len > room_) {
            setErrorString("No queda espacio en el disco");
            return -1;
        }
        room_ -= len;
        return len;
    }

private:
    qint64 room_;
};

class ChunkedPdfTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.path() + '/' + name; }
};

TEST_F(ChunkedPdfTest, TextAccentsFontsPagesAndPageSizeAsThePainterPrintsThem)
{
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        const Document d{landscape ? 60 : 450, landscape};
        SavedReportReader src(savedReport(dir_.path(), d));
        const QString fast = path(landscape ? "apaisado.pdf" : "rapido.pdf");
        const QString painted = path(landscape ? "apaisado-qt.pdf" : "qt.pdf");
        writePdf(src, fast);
        writeQtPdf(src, painted);

        const QString text = pdfText(fast);
        EXPECT_EQ(text, pdfText(painted));
        EXPECT_EQ(text.count(kAccents), d.pages * 20) << text.left(2000).toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Página %1 de %1").arg(d.pages)));
        EXPECT_TRUE(text.contains(QStringLiteral("Renglón %1.19 ").arg(d.pages)));
        EXPECT_TRUE(text.contains(QStringLiteral("segunda línea %1.4").arg(d.pages / 2)));
        EXPECT_TRUE(text.contains(QStringLiteral("%1,50").arg(d.pages * 100 + 19)));
        EXPECT_EQ(pdfInfo(fast, "Pages"), QString::number(d.pages));
        EXPECT_EQ(pdfInfo(fast, "Page size"), pdfInfo(painted, "Page size"));
        EXPECT_EQ(pdfInfo(fast, "Title"), QStringLiteral("Diario de prueba – año"));

        // Both fonts embedded once, whatever the number of runs: the runs' copies were joined. Simple
        // TrueType fonts are the runs' own road (the painter writes CID fonts).
        const QStringList fonts = pdfFonts(fast);
        ASSERT_EQ(fonts.size(), 2) << fonts.join('\n').toStdString();
        for (const QString& f : fonts) {
            EXPECT_TRUE(f.contains("DejaVuSans")) << f.toStdString();
            EXPECT_TRUE(f.contains(QRegularExpression("\\bTrueType\\s+WinAnsi\\s+yes\\b"))) << f.toStdString();
        }
    }
}

TEST_F(ChunkedPdfTest, RunsOfAnySizeOnAnyNumberOfWorkersGiveTheSameDocument)
{
    SavedReportReader src(savedReport(dir_.path(), Document{37}));
    QString first;
    struct C {
        int pages, workers;
    };
    for (const C c : {C{1, 1}, C{5, 3}, C{36, 8}, C{200, 2}}) {
        SCOPED_TRACE(c.pages);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        ASSERT_TRUE(writeChunkedPdf(src, 3, 37, out, ChunkedPdfOptions{c.pages, c.workers}));
        const QString file = path(QStringLiteral("runs-%1.pdf").arg(c.pages));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(out.data());
        f.close();
        const QString text = pdfText(file);
        EXPECT_EQ(pdfInfo(file, "Pages"), "35");
        EXPECT_TRUE(text.contains(QStringLiteral("Página 3 de 37")));
        EXPECT_TRUE(text.contains(QStringLiteral("Página 37 de 37")));
        EXPECT_FALSE(text.contains(QStringLiteral("Página 2 de 37")));
        EXPECT_EQ(pdfFonts(file).size(), 2);
        if (first.isEmpty())
            first = text;
        EXPECT_EQ(text, first);
    }
}

TEST_F(ChunkedPdfTest, APictureAndTheRulesAreDrawnWhereThePainterDrawsThem)
{
    SavedReportReader src(savedReport(dir_.path(), Document{210, false, 0, true}));
    writePdf(src, path("foto.pdf"));
    writeQtPdf(src, path("foto-qt.pdf"));
    ASSERT_EQ(pdfFonts(path("foto.pdf")).size(), 2);
    for (const int page : {1, 210}) {
        SCOPED_TRACE(page);
        const QImage fast = renderPage(path("foto.pdf"), page, path(QStringLiteral("rapido-%1").arg(page)));
        const QImage painted = renderPage(path("foto-qt.pdf"), page, path(QStringLiteral("qt-%1").arg(page)));
        ASSERT_FALSE(fast.isNull());
        ASSERT_EQ(fast.size(), painted.size());
        // The square kept square and centred in its 80 × 40 box: red from x 470 to 510.
        EXPECT_EQ(fast.pixelColor(490, 620).red() > 180 && fast.pixelColor(490, 620).green() < 60, true);
        EXPECT_EQ(fast.pixelColor(460, 620), QColor(Qt::white));
        EXPECT_EQ(fast.pixelColor(520, 620), QColor(Qt::white));
        // The rules.
        const auto darkest = [&](int x, int y) {
            return std::min({fast.pixelColor(x, y - 1).lightness(), fast.pixelColor(x, y).lightness(),
                             fast.pixelColor(x, y + 1).lightness()});
        };
        EXPECT_LT(darkest(300, 50), 128);
        EXPECT_LT(darkest(300, 555), 200);
        EXPECT_EQ(darkest(300, 580), 255);
        // Everything else where the painter puts it: only the edges of glyphs differ.
        int differ = 0;
        for (int y = 0; y < fast.height(); ++y)
            for (int x = 0; x < fast.width(); ++x)
                differ += std::abs(fast.pixelColor(x, y).lightness() - painted.pixelColor(x, y).lightness()) > 96;
        EXPECT_LT(differ, fast.width() * fast.height() / 100) << differ;
    }
}

TEST_F(ChunkedPdfTest, TheRunsReadThePagesWithoutTheCellsValuesAndMissNothingElse)
{
    const QDate d(2024, 3, 5);
    const QTime t(10, 20, 30);
    const QVariantList values = {QDateTime(d, t), QDateTime(d, t, Qt::UTC), QDateTime(d, t, Qt::OffsetFromUTC, -3 * 3600),
                                 QDateTime(d, t, QTimeZone("America/Argentina/Buenos_Aires")), QDateTime(), QVariant(),
                                 QString("texto"), 1234.5, qlonglong(7), d, QByteArray("bytes"), true};
    SavedReportWriter w(dir_.path());
    Page page;
    for (qsizetype i = 0; i < values.size(); ++i) {
        PageText text;
        text.rect = QRectF(10, 10 + i * 12, 100, 11);
        text.text = QStringLiteral("celda %1 ñ").arg(i);
        text.raw = values[i];
        text.advance = float(i);
        text.row = quint32(i);
        page.texts.push_back(text);
    }
    page.rules.push_back(PageRule{QLineF(1, 2, 3, 4), 0.75});
    page.images.push_back(PageImage{QRectF(5, 6, 7, 8), redSquare()});
    w.addPage(page);
    w.close(DocumentInfo{});
    SavedReportReader reader(w.path());
    const Page full = reader.page(0), drawn = reader.page(0, false);
    ASSERT_EQ(drawn.texts.size(), page.texts.size());
    for (size_t i = 0; i < page.texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(full.texts[i].raw, page.texts[i].raw);
        EXPECT_FALSE(drawn.texts[i].raw.isValid());
        EXPECT_EQ(drawn.texts[i].text, page.texts[i].text);
        EXPECT_EQ(drawn.texts[i].rect, page.texts[i].rect);
        EXPECT_EQ(drawn.texts[i].advance, page.texts[i].advance);
        EXPECT_EQ(drawn.texts[i].row, page.texts[i].row);
    }
    ASSERT_EQ(drawn.rules.size(), 1u);
    EXPECT_EQ(drawn.rules[0].line, page.rules[0].line);
    ASSERT_EQ(drawn.images.size(), 1u);
    EXPECT_EQ(drawn.images[0].data, page.images[0].data);
}

TEST_F(ChunkedPdfTest, AFailedWriteIsAFailureAndLeavesNoFile)
{
    SavedReportReader src(savedReport(dir_.path(), Document{450}));
    // Not a reason to draw it again with the painter: the destination's failure is the export's.
    FailingDevice device(100000);
    EXPECT_THROW(writeChunkedPdf(src, 1, 450, device), std::exception);

    const QDir folder(path("salida"));
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    const QString destination = folder.filePath("diario.pdf");
    bool failed = false;
    {
        testsupport::DiskNearlyFull full(200000);
        try {
            writePdf(src, destination);
        } catch (const vb::VbError& e) {
            failed = true;
            EXPECT_TRUE(e.Description.contains(destination)) << e.Description.toStdString();
        }
    }
    EXPECT_TRUE(failed) << "a cut file was reported as written";
    EXPECT_TRUE(folder.entryList(QDir::Files | QDir::Hidden).isEmpty()) << folder.entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();

    EXPECT_THROW(writePdf(src, path("no/existe/diario.pdf")), vb::VbError);
    EXPECT_FALSE(QFile::exists(path("no/existe/diario.pdf")));
}

TEST_F(ChunkedPdfTest, WhatTheRunsCannotDrawIsPaintedByQtForTheWholeReport)
{
    // The odd page in the second run: the first one is already written when it is met.
    SavedReportReader src(savedReport(dir_.path(), Document{450, false, 300}));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_FALSE(writeChunkedPdf(src, 1, 450, out));

    const QString destination = path("mixto.pdf");
    writePdf(src, destination);
    const QString text = pdfText(destination);
    EXPECT_TRUE(text.contains(QStringLiteral("Ω→∑")));
    EXPECT_EQ(text.count(kAccents), 450 * 20);
    EXPECT_EQ(pdfInfo(destination, "Pages"), "450");
    const QStringList fonts = pdfFonts(destination);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& f : fonts) {
        EXPECT_TRUE(f.contains("CID TrueType")) << f.toStdString();
        EXPECT_TRUE(f.contains(QRegularExpression("\\byes\\b"))) << f.toStdString();
    }
    EXPECT_EQ(QDir(dir_.path()).entryList({"*.pdf"}, QDir::Files), QStringList{"mixto.pdf"});
}

} // namespace
