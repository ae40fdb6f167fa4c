#include "platform/ui/Twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace ui {

double TextWidthTwips(const QFont& font, const QString& text)
{
    // VB measures the widest line of a text of several lines.
    QFontMetricsF metrics(font);
    double widest = 0;
    const auto lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return TwipsFromPixels(widest);
}

double TextHeightTwips(const QFont& font, const QString& text)
{
    QFontMetricsF metrics(font);
    const auto lines = text.count(QLatin1Char('\n')) + 1;
    return TwipsFromPixels(metrics.height() * lines);
}

} // namespace ui
