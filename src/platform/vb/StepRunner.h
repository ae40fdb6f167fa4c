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
//   anything else (3, abort, by default) leaves the routine;
// or, as `Resume <label>` does, names the step to go on with.
// The runner never limits retries: the operator decides, through the handler.
namespace vb {

// The answers of the error dialog, as its buttons number them. Every routine's handler speaks
// in these codes, whatever box or rule it answers from.
enum ErrorAnswer : int {
    LeaveRoutine = 3,
    RetryStep = 4,
    NextStep = 5,
};

// What a handler answers: a code (any number the error dialog gives; one that is neither 4 nor
// 5 leaves), or the step to resume at.
class StepAnswer {
public:
    StepAnswer(int code) : code_(code) {}
    StepAnswer(ErrorAnswer code) : code_(int(code)) {}
    // `Resume <label>`: the run goes on at the first step of that name.
    static StepAnswer ResumeAt(QString step)
    {
        StepAnswer a(0);
        a.resumeAt_ = std::move(step);
        return a;
    }

    int Code() const { return code_; }
    bool Resumes() const { return !resumeAt_.isNull(); }
    const QString& ResumeStep() const { return resumeAt_; }

private:
    int code_;
    QString resumeAt_;
};

// A step may also leave the routine on purpose (Exit Sub) by returning Exit.
enum class StepResult { Next, Exit };

// How a run ended.
enum class RunOutcome {
    Completed,   // every step ran or was passed over
    Exited,      // a step returned StepResult::Exit
    Left,        // the handler answered something other than 4, 5 or a step to resume at
};

// Thrown by a statement run with StepRunner::operator() when the handler leaves: the routine
// catches it at its top, as `Exit Sub` after the handler would end it.
struct RoutineLeft {};

// The handler: the error, the failing step's index (from 0) and name; returns the answer.
using StepErrorHandler = std::function<StepAnswer(const VbError& error, int stepIndex, const QString& stepName)>;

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

    // Errors of these numbers go on with the next step without asking the handler, as a
    // handler's `If Err = n Then Resume Next` does.
    StepRunner& PassingOver(std::initializer_list<long> numbers);
    // Called whenever the routine is about to go on: after a step that ran, and after an
    // answer (or a number passed over) that retries, goes on or resumes, before anything else
    // runs. What it throws goes to the caller: it is how a routine stops when what its steps
    // need (a transaction, say) is gone.
    StepRunner& BeforeGoingOn(std::function<void()> check)
    {
        check_ = std::move(check);
        return *this;
    }

    // Runs the steps; after a leave answer returns Left and keeps the error in LastError().
    RunOutcome Run();
    // As Run, but a leave answer throws the error on to the caller.
    RunOutcome RunOrThrow();
    // One statement of a routine that is not written as a list, under this runner's handler,
    // numbers passed over and check: Completed when it ran or its error was passed over (then
    // SkippedSteps() holds 0), Exited, or Left. The list of steps is not touched. A statement
    // may run statements of its own through the same runner: each one reports for itself.
    RunOutcome Statement(const RoutineStep& step);
    // The same, for a routine whose statements stand one after another: leaving throws
    // RoutineLeft. True when the statement ran, false when its error was passed over.
    bool operator()(const RoutineStep& step);

    const std::optional<VbError>& LastError() const { return lastError_; }
    int LastAnswer() const { return lastAnswer_; }
    // The steps whose errors were passed over (answer 5 or a number passed over), in order.
    const std::vector<int>& SkippedSteps() const { return skipped_; }

private:
    RunOutcome run(const RoutineStep* steps, size_t count, bool rethrow);
    bool passesOver(long number) const;
    size_t resumeIndex(const RoutineStep* steps, size_t count, const QString& name) const;
    void goingOn() const
    {
        if (check_)
            check_();
    }

    StepErrorHandler handler_;
    std::vector<RoutineStep> steps_;
    std::vector<long> passOver_;
    std::function<void()> check_;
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
