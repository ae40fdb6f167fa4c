#pragma once

#include <QFont>

class QWidget;

namespace ui::detail {

// The captions of labels, check boxes, option buttons and command buttons were measured on
// Windows' narrower fonts: a caption that does not fit the width its design gives it (or the part
// of it its container shows) is drawn in a condensed cut of its font and, if need be, a little
// smaller, down to four fifths of its size, so that it reads whole. The font the program set
// (Control::Font) stays the control's font for the program; a caption that fits keeps it as is.
//
// Installs the rule on a caption widget (QLabel or QAbstractButton) and applies it now.
void fitCaption(QWidget* widget);
// Applies it again after the caption changed.
void refitCaption(QWidget* widget);
// The program sets the control's font: the font the rule starts from.
void setDesignedFont(QWidget* widget, const QFont& font);
// The control's font as the program set it, without the rule's narrowing.
QFont designedFont(const QWidget* widget);

} // namespace ui::detail
