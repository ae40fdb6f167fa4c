#include "platform/report/PagePainter.h"

#include <QPainter>
#include <QPen>

namespace report {

QFont fontFor(const FontSpec& spec, double dpi)
{
    QFont f(spec.family);
    f.setPointSizeF(spec.size * 72.0 / dpi);
    f.setBold(spec.bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

void paintPage(QPainter& painter, const DocumentInfo& info, const Page& page, int pageCount, double dpi)
{
    std::vector<QFont> fonts;
    fonts.reserve(info.fonts.size());
    for (const FontSpec& f : info.fonts)
        fonts.push_back(fontFor(f, dpi));
    painter.save();
    painter.setPen(QPen(Qt::black, 0.5));
    for (const PageRule& r : page.rules) {
        painter.setPen(QPen(Qt::black, r.width));
        painter.drawLine(r.line);
    }
    painter.setPen(Qt::black);
    int current = -1;
    for (const PageText& t : page.texts) {
        if (t.text.isEmpty())
            continue;
        if (t.font != current && t.font < fonts.size()) {
            painter.setFont(fonts[t.font]);
            current = t.font;
        }
        int flags = Qt::TextDontClip | Qt::AlignTop;
        flags |= t.align == 1 ? Qt::AlignHCenter : t.align == 2 ? Qt::AlignRight : Qt::AlignLeft;
        painter.drawText(t.rect, flags, resolvePageCount(t.text, pageCount));
    }
    painter.restore();
}

} // namespace report
