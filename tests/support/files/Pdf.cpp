#include "support/files/Pdf.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace testsupport {

namespace {

// A reader run on its own: its standard output, or nothing when it did not end well in time.
QByteArray Run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return p.readAllStandardOutput();
}

} // namespace

QString PdfText(const QString& pdf, int first, int last, PdfLayout layout)
{
    QStringList args;
    if (layout == PdfLayout::Layout)
        args << QStringLiteral("-layout");
    if (first > 1 || last > 0)
        args << QStringLiteral("-f") << QString::number(first);
    if (last > 0)
        args << QStringLiteral("-l") << QString::number(last);
    args << pdf << QStringLiteral("-");
    return QString::fromUtf8(Run(QStringLiteral("pdftotext"), args));
}

QString PdfText(const QString& pdf, PdfLayout layout)
{
    return PdfText(pdf, 1, 0, layout);
}

int PdfPageCount(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = pages.match(QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {pdf})));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool PdfPagePng(const QString& pdf, int page, const QString& base, int dpi)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf, base});
    return p.waitForFinished(60000) && p.exitCode() == 0 && QFileInfo::exists(base + QStringLiteral(".png"));
}

QStringList QrCodesOf(const QString& picture)
{
    return QString::fromUtf8(Run(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), picture}))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace testsupport
