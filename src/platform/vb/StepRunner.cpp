#include "platform/vb/StepRunner.h"

namespace vb {

RunOutcome StepRunner::Run()
{
    return run(false);
}

RunOutcome StepRunner::RunOrThrow()
{
    return run(true);
}

RunOutcome StepRunner::run(bool rethrow)
{
    lastError_.reset();
    lastAnswer_ = 0;
    skipped_.clear();
    for (size_t i = 0; i < steps_.size();) {
        try {
            if (steps_[i]() == StepResult::Exit)
                return RunOutcome::Exited;
            ++i;
        } catch (const VbError& e) {
            lastError_ = e;
            lastAnswer_ = handler_ ? handler_(e, int(i), steps_[i].name()) : int(LeaveRoutine);
            if (lastAnswer_ == RetryStep)
                continue;
            if (lastAnswer_ == NextStep) {
                skipped_.push_back(int(i));
                ++i;
                continue;
            }
            if (rethrow)
                throw;
            return RunOutcome::Left;
        }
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
