#pragma once

#include <QColor>

namespace ui {

// VB colour values: red + 256 x green + 65536 x blue, or a system colour (high bit set).
constexpr long vbBlack = 0x000000;
constexpr long vbRed = 0x0000FF;
constexpr long vbGreen = 0x00FF00;
constexpr long vbYellow = 0x00FFFF;
constexpr long vbBlue = 0xFF0000;
constexpr long vbMagenta = 0xFF00FF;
constexpr long vbCyan = 0xFFFF00;
constexpr long vbWhite = 0xFFFFFF;

constexpr long vbScrollBars = 0x80000000L;
constexpr long vbDesktop = 0x80000001L;
constexpr long vbActiveTitleBar = 0x80000002L;
constexpr long vbInactiveTitleBar = 0x80000003L;
constexpr long vbMenuBar = 0x80000004L;
constexpr long vbWindowBackground = 0x80000005L;
constexpr long vbWindowFrame = 0x80000006L;
constexpr long vbMenuText = 0x80000007L;
constexpr long vbWindowText = 0x80000008L;
constexpr long vbTitleBarText = 0x80000009L;
constexpr long vbActiveBorder = 0x8000000AL;
constexpr long vbInactiveBorder = 0x8000000BL;
constexpr long vbApplicationWorkspace = 0x8000000CL;
constexpr long vbHighlight = 0x8000000DL;
constexpr long vbHighlightText = 0x8000000EL;
constexpr long vbButtonFace = 0x8000000FL;
constexpr long vbButtonShadow = 0x80000010L;
constexpr long vbGrayText = 0x80000011L;
constexpr long vbButtonText = 0x80000012L;
constexpr long vbInactiveCaptionText = 0x80000013L;
constexpr long vb3DHighlight = 0x80000014L;
constexpr long vb3DDKShadow = 0x80000015L;
constexpr long vb3DLight = 0x80000016L;
constexpr long vbInfoText = 0x80000017L;
constexpr long vbInfoBackground = 0x80000018L;

// VB's RGB: a part above 255 counts as 255.
long RGB(int red, int green, int blue);
// VB's QBColor: the 16 colours of the old palette; another number is error 5.
long QBColor(int color);
bool IsSystemColor(long color);
// The Qt colour of a VB colour value; system colours come from the application palette.
QColor ColorFromVb(long color);
// The VB colour value of a Qt colour (alpha ignored).
long VbFromColor(const QColor& color);

} // namespace ui
