#pragma once

#include "platform/ui/Picture.h"

#include <QString>

namespace ui {

class Form;
class Control;

// Mouse pointers.
constexpr int vbDefault = 0;
constexpr int vbArrow = 1;
constexpr int vbCrosshair = 2;
constexpr int vbIbeam = 3;
constexpr int vbIconPointer = 4;
constexpr int vbSizePointer = 5;
constexpr int vbSizeNESW = 6;
constexpr int vbSizeNS = 7;
constexpr int vbSizeNWSE = 8;
constexpr int vbSizeWE = 9;
constexpr int vbUpArrow = 10;
constexpr int vbHourglass = 11;
constexpr int vbNoDrop = 12;
constexpr int vbArrowHourglass = 13;
constexpr int vbArrowQuestion = 14;
constexpr int vbSizeAll = 15;

// Clipboard formats.
constexpr int vbCFText = 1;
constexpr int vbCFBitmap = 2;
constexpr int vbCFDIB = 8;

// VB's Screen object.
class ScreenObject {
public:
    double TwipsPerPixelX() const;
    double TwipsPerPixelY() const;
    // The size of the primary screen, in twips.
    double Width() const;
    double Height() const;
    // The pointer over every window of the program; vbHourglass while the program works.
    int MousePointer() const { return mousePointer_; }
    void MousePointer(int pointer);
    Form* ActiveForm() const;
    Control* ActiveControl() const;

private:
    int mousePointer_ = vbDefault;
};

inline ScreenObject Screen;

// VB's Clipboard object.
class ClipboardObject {
public:
    QString GetText() const;
    void SetText(const QString& text);
    void Clear();
    // The picture on the clipboard (empty when there is none).
    Picture GetData() const;
    void SetData(const Picture& picture);
    bool GetFormat(int format) const;
};

inline ClipboardObject Clipboard;

// VB's SendKeys: keys typed into the control that has the focus, in VB's notation ("{TAB}",
// "+{TAB}", "~", "{F5}", "^c", "{TAB 3}", plain text). Without `wait` the keys are queued and
// typed once the program returns to its message loop, as VB does; with it they are typed now.
// Unknown key names are error 5.
void SendKeys(const QString& keys, bool wait = false);
// One press and release of a VB key code, queued like SendKeys (the library's key injection).
void SendVirtualKey(int keyCode, bool wait = false);

} // namespace ui
