#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

namespace ui {

// Shift masks of the key and mouse events.
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// Mouse buttons.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;

// VB's key codes (the Windows virtual-key codes).
constexpr int vbKeyLButton = 1;
constexpr int vbKeyRButton = 2;
constexpr int vbKeyCancel = 3;
constexpr int vbKeyMButton = 4;
constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyClear = 12;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
constexpr int vbKeyMenu = 18;
constexpr int vbKeyPause = 19;
constexpr int vbKeyCapital = 20;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeySelect = 41;
constexpr int vbKeyPrint = 42;
constexpr int vbKeyExecute = 43;
constexpr int vbKeySnapshot = 44;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
constexpr int vbKeyHelp = 47;
constexpr int vbKey0 = 48; // vbKey0 .. vbKey9 are 48 .. 57
constexpr int vbKey1 = 49;
constexpr int vbKey9 = 57;
constexpr int vbKeyA = 65; // vbKeyA .. vbKeyZ are 65 .. 90
constexpr int vbKeyZ = 90;
constexpr int vbKeyNumpad0 = 96; // vbKeyNumpad0 .. vbKeyNumpad9 are 96 .. 105
constexpr int vbKeyNumpad9 = 105;
constexpr int vbKeyMultiply = 106;
constexpr int vbKeyAdd = 107;
constexpr int vbKeySeparator = 108;
constexpr int vbKeySubtract = 109;
constexpr int vbKeyDecimal = 110;
constexpr int vbKeyDivide = 111;
constexpr int vbKeyF1 = 112; // vbKeyF1 .. vbKeyF16 are 112 .. 127
constexpr int vbKeyF2 = 113;
constexpr int vbKeyF3 = 114;
constexpr int vbKeyF4 = 115;
constexpr int vbKeyF5 = 116;
constexpr int vbKeyF6 = 117;
constexpr int vbKeyF7 = 118;
constexpr int vbKeyF8 = 119;
constexpr int vbKeyF9 = 120;
constexpr int vbKeyF10 = 121;
constexpr int vbKeyF11 = 122;
constexpr int vbKeyF12 = 123;
constexpr int vbKeyNumlock = 144;
constexpr int vbKeyScrollLock = 145;

// The VB key code of a Qt key; keys of the numeric keypad (KeypadModifier) give the keypad
// codes. 0 for a key VB has no code for.
int KeyCodeFromQt(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The Qt key of a VB key code (keypad codes give the key with the keypad modifier).
int QtKeyFromKeyCode(int keyCode, Qt::KeyboardModifiers* modifiers = nullptr);
int ShiftFromModifiers(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers ModifiersFromShift(int shift);

// The KeyAscii of a key event: its character in Windows-1252 (63, "?", for one the code page
// lacks), 8, 13, 27 for Backspace, Enter, Esc, 1 to 26 for Ctrl and a letter; 0 for a key that
// types nothing.
int KeyAsciiFromEvent(const QKeyEvent& event);
// The character of a KeyAscii.
QString TextFromKeyAscii(int keyAscii);

} // namespace ui
