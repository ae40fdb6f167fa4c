#pragma once

#include "controls/BarTypes.h"

#include <QImage>
#include <QString>

namespace controls {

// One item slot of a bar. A default-constructed record is the reset value of a slot not in use.
struct BarItem {
    QString Key;            // stored trimmed; lookups compare it in capitals
    QString Caption;        // shown under the icon and sent with `click`
    QString ToolTip;
    QString IconFile;       // full paths of the icon files that exist, else empty
    QString IconOverFile;
    QString IconDisFile;
    bool Visible = false;
    bool Enabled = true;
    qint32 Badge = 0;       // never negative
    bool HasIcon = false;   // an icon file was loaded
    QImage IconPicture;     // a picture kept for the icon (the PNG loader leaves it empty)

    // The extended bar's own fields.
    bool Attention = false;
    OleColor AttentionColor = RGB(220, 64, 64);
    bool Checkable = false;   // not used for IMPRESORA and COMPARTIR (the bar-wide flags are)
    bool Checked = false;
    QString PaintedFile;      // the icon file last painted, and the state colour of that paint
    OleColor PaintedColor = -1;
};

} // namespace controls
