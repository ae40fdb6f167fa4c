#pragma once

#include "platform/vb/VbError.h"

#include <functional>
#include <utility>

class QEventLoop;

namespace ui {

// Thrown by EndProgram (and by the calls that wait for the operator once the program is ending)
// to leave the handler that asked for the end. It is deliberately not a std::exception, so that a
// handler's catch-all for run-time errors does not swallow it; every event boundary of the layer
// catches it.
class ProgramEnd {
public:
    explicit ProgramEnd(int code) : code(code) {}
    int code;
};

// VB's End: closes every window without their unload events, leaves every modal loop and the
// main loop, and unwinds the calling handler. Safe from any depth of nested handlers.
[[noreturn]] void EndProgram(int code = 0);

// True once the end has been asked for (EndProgram, or the last window closing).
bool ProgramEnding();
int ProgramExitCode();
// Throws ProgramEnd when the program is ending; called after every wait for the operator.
void checkProgramEnding();
// Forgets an end that was asked for, so the next test starts afresh.
void resetProgramEnd();

// Runs the program: `start` (shows the first windows), then the main loop until the last
// window closes or EndProgram is called. Returns the exit code.
int RunProgram(const std::function<void()>& start);

// VB's DoEvents: lets pending window messages and timers run.
void DoEvents();

// The boundary around every event handler the layer raises: run-time errors that escape the
// handler are reported (the window stays open), an end of the program is carried out.
void runGuarded(const std::function<void()>& body) noexcept;

template <class Handler, class... Args>
void fire(const Handler& handler, Args&&... args)
{
    if (!handler)
        return;
    runGuarded([&] { handler(std::forward<Args>(args)...); });
}

// What is done with a run-time error that no handler trapped. By default a critical message
// box in VB's words; the program installs its central error dialog instead.
using ErrorReporter = std::function<void(const vb::VbError&)>;
ErrorReporter setUnhandledErrorReporter(ErrorReporter reporter);
void reportUnhandledError(const vb::VbError& error);

namespace detail {
// Modal loops (modal forms) register so that the end of the program can leave them.
void pushModalLoop(QEventLoop* loop);
void popModalLoop(QEventLoop* loop);
int modalDepth();
// Called by the forms layer on ending: close every form without its events.
void setEndHook(std::function<void()> hook);
// Asked after a window hides or unloads: with no visible window left the program ends.
void scheduleLastWindowCheck();
void requestEnd(int code);
} // namespace detail

} // namespace ui
