#pragma once

#include <QColor>
#include <QString>

#include <array>

// What both button bars share: colours, units and the table of standard item keys.
namespace controls {

// Which of the two bars shared code works for: the report toolbar `TBarRep` or the
// extended bar `UtilNet`.
enum class BarKind { Report, Extended };

// A colour as the host stores it: red + 256 × green + 65536 × blue.
using OleColor = qint32;

constexpr OleColor RGB(int r, int g, int b)
{
    return (r & 255) + 256 * (g & 255) + 65536 * (b & 255);
}

QColor ToQColor(OleColor colour);

// 0 below 0, 255 above 255.
short ClampByte(short n);
// Each channel plus the delta, kept within 0..255.
OleColor AdjustColor(OleColor colour, short delta);
// n when 1 ≤ n ≤ 5, else 2.
short ClampStyle(short n);

struct Palette {
    OleColor normalBack;
    OleColor activeBack;
    OleColor activeBar;
};

// The palette of a colour style; a number outside 1..5 gives style 2.
Palette StylePalette(short style);
// The dark look of `AplicarEstiloVSCode`.
constexpr Palette kVSCodePalette{RGB(52, 52, 52), RGB(74, 74, 74), RGB(255, 255, 255)};

// Twips and pixels. The screen's horizontal twips per pixel (15 at 96 dpi).
double ScreenTwipsPerPixelX();
float PxToTwips(short pixels, double twipsPerPixel);
// Rounded to the nearest whole number, halves to the even one; 0 when twipsPerPixel is not
// positive; error 6 outside the 16-bit range.
short TwipsToPx(float twips, double twipsPerPixel);

// The design size of an item box, in twips.
constexpr double kFaceWidth = 840;
constexpr double kFaceHeight = 720;

// One of the 19 standard item keys, in table order (its index is its built-in picture).
struct StandardKey {
    const char* key;
    const char* caption;
    const char* toolTip;
    bool shownWhenAdded;
};

const std::array<StandardKey, 19>& StandardKeys();

// The built-in picture of a key (trimmed, in capitals), -1 for none. Only the report toolbar
// also accepts "CONSULTA" for CONSULTAR.
short BasePictureSlot(const QString& key, BarKind kind);

// True for NUEVO, BORRAR, REPORTE, CONSULTAR, CANCELAR, GRABAR and CERRAR.
bool IsDefaultVisibleKey(const QString& key);

// One row of the report item set.
struct ReportSetRow {
    const char* key;
    const char* caption;
    const char* toolTip;
    short picture;
};

// The five items of the report set; the share item is captioned "Mensaje" on the report
// toolbar and "Compartir" on the extended bar.
std::array<ReportSetRow, 5> ReportItemSet(BarKind kind);

// The item key a key code stands for ("CANCELAR" for Esc), empty for any other code.
QString ShortcutItemKey(int keyCode);

// A per-button property: its name stem and the item key it reaches.
struct ButtonStem {
    const char* prefix;
    const char* key;
};

// The 24 stems of the per-button properties, in interface order ("Consulta" and "consultar"
// both reach CONSULTAR).
const std::array<ButtonStem, 24>& ButtonStems();

// The key as every lookup compares it: trimmed and in capitals.
QString KeyForLookup(const QString& key);

} // namespace controls
