#include "platform/vb/StepRunner.h"

#include <algorithm>
#include <stdexcept>

namespace vb {

RunOutcome StepRunner::Run()
{
    return run(steps_.data(), steps_.size(), false);
}

RunOutcome StepRunner::RunOrThrow()
{
    return run(steps_.data(), steps_.size(), true);
}

RunOutcome StepRunner::Statement(const RoutineStep& step)
{
    return run(&step, 1, false);
}

bool StepRunner::operator()(const RoutineStep& step)
{
    if (Statement(step) == RunOutcome::Left)
        throw RoutineLeft{};
    return skipped_.empty();
}

StepRunner& StepRunner::PassingOver(std::initializer_list<long> numbers)
{
    for (long n : numbers)
        passOver_.push_back(n);
    return *this;
}

bool StepRunner::passesOver(long number) const
{
    return std::find(passOver_.begin(), passOver_.end(), number) != passOver_.end();
}

size_t StepRunner::resumeIndex(const RoutineStep* steps, size_t count, const QString& name) const
{
    for (size_t i = 0; i < count; ++i)
        if (steps[i].name() == name)
            return i;
    // A label the routine does not have is a fault of the routine, not of the data.
    throw std::invalid_argument("StepRunner: no step named " + name.toStdString());
}

RunOutcome StepRunner::run(const RoutineStep* steps, size_t count, bool rethrow)
{
    // A step may run a statement of its own through this runner: what the run reports is kept
    // apart until it ends, so that the inner statement's answer is not taken for the step's.
    std::optional<VbError> lastError;
    int lastAnswer = 0;
    std::vector<int> skipped;
    struct Report {
        StepRunner& runner;
        std::optional<VbError>& lastError;
        int& lastAnswer;
        std::vector<int>& skipped;
        ~Report()
        {
            runner.lastError_ = std::move(lastError);
            runner.lastAnswer_ = lastAnswer;
            runner.skipped_ = std::move(skipped);
        }
    } report{*this, lastError, lastAnswer, skipped};

    for (size_t i = 0; i < count;) {
        try {
            if (steps[i]() == StepResult::Exit)
                return RunOutcome::Exited;
        } catch (const VbError& e) {
            lastError = e;
            if (passesOver(e.Number)) {
                lastAnswer = NextStep;
            } else {
                const StepAnswer answer = handler_ ? handler_(e, int(i), steps[i].name()) : StepAnswer(LeaveRoutine);
                lastAnswer = answer.Code();
                if (answer.Resumes()) {
                    const size_t target = resumeIndex(steps, count, answer.ResumeStep());
                    goingOn();
                    i = target;
                    continue;
                }
                if (lastAnswer == RetryStep) {
                    goingOn();
                    continue;
                }
                if (lastAnswer != NextStep) {
                    if (rethrow)
                        throw;
                    return RunOutcome::Left;
                }
            }
            skipped.push_back(int(i));
        }
        goingOn();
        ++i;
    }
    return RunOutcome::Completed;
}

RunOutcome RunSteps(const StepErrorHandler& handler, std::initializer_list<RoutineStep> steps)
{
    StepRunner runner(handler);
    for (const RoutineStep& s : steps)
        runner.Step(s);
    return runner.Run();
}

RunOutcome RunStepsOrThrow(const StepErrorHandler& handler, std::initializer_list<RoutineStep> steps)
{
    StepRunner runner(handler);
    for (const RoutineStep& s : steps)
        runner.Step(s);
    return runner.RunOrThrow();
}

RunOutcome RunIgnoringErrors(std::initializer_list<RoutineStep> steps)
{
    return RunSteps([](const VbError&, int, const QString&) { return int(NextStep); }, steps);
}

} // namespace vb
