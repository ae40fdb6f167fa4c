// Renders the button-bar icons: every KEY.svg of the source folder becomes KEY.png, KEY_over.png
// and KEY_dis.png in the output folder.
//
//     bar_icon_generator <svg folder> <output folder> [pixels]

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

using Palette = std::vector<std::pair<const char*, const char*>>;

// The glyphs' own colours, and what each becomes in the two variants.
const Palette kOver{
    {"#F2F4F7", "#FFFFFF"},
    {"#6CB8F5", "#9AD4FF"},
    {"#F6C453", "#FFD97A"},
    {"#F07B6E", "#FF9E93"},
    {"#7DD3A0", "#A2EBBE"},
};
const Palette kDisabled{
    {"#F2F4F7", "#A3A3A3"},
    {"#6CB8F5", "#878787"},
    {"#F6C453", "#8F8F8F"},
    {"#F07B6E", "#858585"},
    {"#7DD3A0", "#8A8A8A"},
};

QByteArray recoloured(QByteArray svg, const Palette& palette)
{
    for (const auto& [from, to] : palette) {
        svg.replace(from, to);
        svg.replace(QByteArray(from).toLower(), to);
    }
    return svg;
}

bool render(const QByteArray& svg, int pixels, qreal opacity, const QString& path)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return false;
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.setOpacity(opacity);
        // The report toolbar's item boxes start 150 twips above the bar's edge, so the top tenth
        // or so of every icon is out of sight: the glyph is drawn a little smaller and lower,
        // centred across, so that none of it is lost.
        const qreal m = pixels * 0.14;
        renderer.render(&p, QRectF(m / 2, m, pixels - m, pixels - m));
    }
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bar_icon_generator <svg folder> <output folder> [pixels]\n");
        return 2;
    }
    const QDir source(args[1]);
    const QString output = args[2];
    const int pixels = args.size() > 3 ? args[3].toInt() : 64;
    if (pixels <= 0 || !QDir().mkpath(output)) {
        std::fprintf(stderr, "bar_icon_generator: cannot write into %s\n", qPrintable(output));
        return 1;
    }

    const QFileInfoList files = source.entryInfoList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "bar_icon_generator: no SVG file in %s\n", qPrintable(args[1]));
        return 1;
    }
    int failures = 0;
    for (const QFileInfo& file : files) {
        QFile in(file.absoluteFilePath());
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "bar_icon_generator: cannot read %s\n", qPrintable(file.filePath()));
            ++failures;
            continue;
        }
        const QByteArray svg = in.readAll();
        const QString key = file.completeBaseName().toUpper();
        const QDir out(output);
        const bool ok = render(svg, pixels, 1.0, out.filePath(key + ".png"))
                        && render(recoloured(svg, kOver), pixels, 1.0, out.filePath(key + "_over.png"))
                        && render(recoloured(svg, kDisabled), pixels, 0.7, out.filePath(key + "_dis.png"));
        if (!ok) {
            std::fprintf(stderr, "bar_icon_generator: cannot render %s\n", qPrintable(file.filePath()));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
