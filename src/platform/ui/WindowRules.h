#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// How the program's windows look and where they open, the same for a form of this layer and for
// any other window (the report preview, a message box of Qt's own):
//
// - every window fits the available area of its screen: a window that may be resized is made
//   smaller, a fixed one is moved so that as much of it as possible shows, its top-left first;
// - a window opens centred over its owner (the window it was opened from), or over the screen
//   when it has none; a window whose code placed it keeps its place, moved inside the screen;
// - a window without a parent is handed to the window system as a window of its owner, so that
//   it stays over it.

// The font of the program's windows: VB's 8-point form font, on the desktop's family. The forms
// are laid out in twips for it.
QFont FormFont();
// Makes FormFont the application's font, so that a window made under a style sheet (which takes
// its font from the application) reads as one made without. Done once.
void UseFormFontForApplication();

// The window that `window` opens over: its parent's window, else the active window, else the
// active form; nullptr when there is none (or only the window itself).
QWidget* OwnerFor(QWidget* window);

// The frame the window system will draw around the window: the real one once known, else the
// one the window manager says it will draw, else the usual title bar and borders of a desktop
// (none on the offscreen platform, on a display without a window manager or for a frameless
// window).
QMargins ExpectedFrameMargins(const QWidget* window);

// Where a window of inner size `client` goes: the outer rectangle (frame included) and the inner
// size that fit `area`. `owner` is the owner's outer rectangle, or an invalid one for none.
struct Placement {
    QRect frame;
    QSize client;
};
Placement PlaceIn(const QRect& area, QSize client, const QMargins& frame, const QSize& minimum, bool resizable,
                  const QRect& owner, const QPoint& current, bool centre);

// Fits the window into its screen and centres it as asked: over `owner` (over the screen when
// there is none), over the screen, or not at all. `owner` also becomes its transient parent when
// it has no parent. Called by the forms on their first show and, for every other window, by the
// rules InstallWindowRules installs.
enum class Centre { Keep, OverOwner, OverScreen };
void PlaceWindow(QWidget* window, QWidget* owner, Centre centre);

// Installs the rules for the windows that are not forms of this layer (each placed on its first
// show) and the form font as the application's. Called once from the program's start-up.
void InstallWindowRules();

// Qt's own texts (file, print and colour dialogs, standard buttons, context menus) in Spanish:
// the translations of the Qt installation (Debian's qt6-translations-l10n). False when they are
// not installed; the texts then stay as Qt has them.
bool LoadQtTranslations();

} // namespace ui
