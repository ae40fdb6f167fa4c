#pragma once

#include <QString>

namespace ui {

// An unattended run of the program, for the tests of the program as shipped: the steps of a
// script file are carried out on the program's windows while the program runs normally, and
// what happened is written to a log. The program turns it on only when the environment variable
// REPORTES_GUION names a script file; nothing of it is active otherwise.
//
// The script: one step a line, words separated by blanks, a word with blanks between double
// quotes; '#' starts a comment line. Texts are compared ignoring letter case, window titles by
// containment.
//
//     answer "<text of the box>" <answer>   every message box whose text holds the text gets the
//                                           answer (a number, or a button caption such as "Sí");
//                                           a box no rule answers gets its default button
//     wait "<title>" [seconds]              waits for a visible window whose title holds the text
//                                           (10 s unless told); it becomes the current window
//     press <key>                           presses the item of that key on a button bar of the
//                                           current window, as the mouse presses it (an item not
//                                           enabled yet is waited for, up to 10 s)
//     click "<caption>"                     clicks the button of that caption in the current window
//     key <key> [<key> ...]                 sends keys (Return, Escape, Tab, F5, Down, a letter) to
//                                           the current window's focus
//     type "<text>"                         types the text into the current window's focus
//     file <path>                           waits for a file dialog and chooses the path
//     exists <path> [seconds]               waits for a file to exist and be complete
//     shot <path.png>                       a picture of the current window
//     dump <path>                           the current window's texts, one control a line
//     close                                 closes the current window as its close box does
//     sleep <milliseconds>
//
// The log (REPORTES_GUION_LOG, else the script's path with ".log") gets a line for every window
// that appears ("window", title, frame geometry, the screen's available area, the owner's title: the
// parent's window, else the window it was opened over, "-" for none),
// every message box and its answer, every step carried out and, for a step that could not be
// carried out, "failed" with the reason; the script stops at the first failure. "end" is written
// when the last step is done.
class ScriptRunner {
public:
    // Starts the steps of the script file once the main loop runs; false when it cannot be read
    // (logged).
    static bool Start(const QString& scriptPath, const QString& logPath = {});
    // The environment's script, when REPORTES_GUION names one; nothing otherwise.
    static void StartFromEnvironment();
};

} // namespace ui
