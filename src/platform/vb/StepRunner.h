#pragma once

#include "platform/vb/VbError.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// A routine under `On Error GoTo` whose handler asks the operator: the routine is written as a
// list of steps (one statement each, as the error dialog counts them), and when a step raises
// a VbError the handler answers with a message-box code:
//   4 (retry)  runs the failing step again,
//   5 (ignore) goes on with the next step,
//   anything else (3, abort, by default) leaves the routine.
// The runner never limits retries: the operator decides, through the handler.
namespace vb {

enum ErrorAnswer : int {
    LeaveRoutine = 3,
    RetryStep = 4,
    NextStep = 5,
};

// A step may also leave the routine on purpose (Exit Sub) by returning Exit.
enum class StepResult { Next, Exit };

// How a run ended.
enum class RunOutcome {
    Completed,   // every step ran or was passed over by answer 5
    Exited,      // a step returned StepResult::Exit
    Left,        // the handler answered something other than 4 or 5
};

// The handler: the error, the failing step's index (from 0) and name; returns the answer.
using StepErrorHandler = std::function<int(const VbError& error, int stepIndex, const QString& stepName)>;

// One step: any callable returning void or StepResult, with an optional name for the handler.
class RoutineStep {
public:
    template <class F, std::enable_if_t<std::is_invocable_v<F&>, int> = 0>
    RoutineStep(F f) : fn_(wrap(std::move(f)))
    {
    }
    template <class F, std::enable_if_t<std::is_invocable_v<F&>, int> = 0>
    RoutineStep(QString name, F f) : name_(std::move(name)), fn_(wrap(std::move(f)))
    {
    }

    const QString& name() const { return name_; }
    StepResult operator()() const { return fn_(); }

private:
    template <class F>
    static std::function<StepResult()> wrap(F f)
    {
        if constexpr (std::is_convertible_v<std::invoke_result_t<F&>, StepResult>)
            return std::function<StepResult()>(std::move(f));
        else
            return [f = std::move(f)]() mutable { f(); return StepResult::Next; };
    }

    QString name_;
    std::function<StepResult()> fn_;
};

class StepRunner {
public:
    // Without a handler, an error leaves the routine (Run) or propagates (RunOrThrow).
    explicit StepRunner(StepErrorHandler handler = {}) : handler_(std::move(handler)) {}

    StepRunner& Step(RoutineStep step)
    {
        steps_.push_back(std::move(step));
        return *this;
    }
    template <class F>
    StepRunner& Step(QString name, F f)
    {
        steps_.emplace_back(std::move(name), std::move(f));
        return *this;
    }

    // Runs the steps; after a leave answer returns Left and keeps the error in LastError().
    RunOutcome Run();
    // As Run, but a leave answer throws the error on to the caller.
    RunOutcome RunOrThrow();

    const std::optional<VbError>& LastError() const { return lastError_; }
    int LastAnswer() const { return lastAnswer_; }
    // The steps whose errors were passed over by answer 5, in order.
    const std::vector<int>& SkippedSteps() const { return skipped_; }

private:
    RunOutcome run(bool rethrow);

    StepErrorHandler handler_;
    std::vector<RoutineStep> steps_;
    std::optional<VbError> lastError_;
    int lastAnswer_ = 0;
    std::vector<int> skipped_;
};

// One-call forms.
RunOutcome RunSteps(const StepErrorHandler& handler, std::initializer_list<RoutineStep> steps);
RunOutcome RunStepsOrThrow(const StepErrorHandler& handler, std::initializer_list<RoutineStep> steps);
// `On Error Resume Next`: a failing step is passed over and the next one runs.
RunOutcome RunIgnoringErrors(std::initializer_list<RoutineStep> steps);

} // namespace vb
