#include "platform/ui/Colors.h"

#include "platform/ui/UiErrors.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>

namespace ui {

long RGB(int red, int green, int blue)
{
    auto part = [](int v) { return static_cast<long>(std::clamp(v, 0, 255)); };
    return part(red) + 256 * part(green) + 65536 * part(blue);
}

long QBColor(int color)
{
    static const long table[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                   0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                   0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    if (color < 0 || color > 15)
        raiseError(err::InvalidProcedureCall);
    return table[color];
}

bool IsSystemColor(long color) { return (color & 0x80000000L) != 0 && (color & 0x7F000000L) == 0; }

QColor ColorFromVb(long color)
{
    if (IsSystemColor(color)) {
        const QPalette p = QApplication::palette();
        switch (color & 0xFF) {
        case 5: return p.color(QPalette::Base);
        case 8: return p.color(QPalette::Text);
        case 13: return p.color(QPalette::Highlight);
        case 14: return p.color(QPalette::HighlightedText);
        case 15:
        case 22: return p.color(QPalette::Button);
        case 16: return p.color(QPalette::Mid);
        case 17: return p.color(QPalette::Disabled, QPalette::Text);
        case 18:
        case 7: return p.color(QPalette::ButtonText);
        case 20: return p.color(QPalette::Light);
        case 21: return p.color(QPalette::Shadow);
        case 23: return p.color(QPalette::ToolTipText);
        case 24: return p.color(QPalette::ToolTipBase);
        case 12:
        case 1: return p.color(QPalette::Dark);
        default: return p.color(QPalette::Window);
        }
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

long VbFromColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

} // namespace ui
