#include "platform/vb/StepRunner.h"

#include "TestHelpers.h"

#include <QStringList>

using namespace vb;

namespace {

// A handler that answers from a script and records what it was asked.
struct ScriptedHandler {
    explicit ScriptedHandler(std::vector<int> a) : answers(std::move(a)) {}
    std::vector<int> answers;
    QStringList asked;
    size_t next = 0;

    StepErrorHandler handler()
    {
        return [this](const VbError& e, int step, const QString& name) {
            asked << QStringLiteral("%1:%2:%3").arg(e.Number).arg(step).arg(name);
            return next < answers.size() ? answers[next++] : int(LeaveRoutine);
        };
    }
};

} // namespace

TEST(StepRunner, RetryRepeatsTheFailingStepOnly)
{
    QStringList trace;
    int failures = 2;
    ScriptedHandler h({RetryStep, RetryStep});
    const RunOutcome outcome = RunSteps(h.handler(), {
        [&] { trace << "a"; },
        {"abrir", [&] {
             trace << "b";
             if (failures-- > 0)
                 Raise(err::PathFileAccess);
         }},
        [&] { trace << "c"; },
    });
    EXPECT_EQ(outcome, RunOutcome::Completed);
    EXPECT_EQ(trace, QStringList({"a", "b", "b", "b", "c"}));
    EXPECT_EQ(h.asked, QStringList({"75:1:abrir", "75:1:abrir"}));
}

TEST(StepRunner, IgnoreGoesOnWithTheNextStep)
{
    QStringList trace;
    ScriptedHandler h({NextStep});
    StepRunner runner(h.handler());
    runner.Step([&] { trace << "a"; Raise(err::TypeMismatch); trace << "never"; })
        .Step([&] { trace << "b"; });
    EXPECT_EQ(runner.Run(), RunOutcome::Completed);
    EXPECT_EQ(trace, QStringList({"a", "b"}));
    EXPECT_EQ(runner.SkippedSteps(), std::vector<int>({0}));
    ASSERT_TRUE(runner.LastError().has_value());
    EXPECT_EQ(runner.LastError()->Number, 13);
}

TEST(StepRunner, AnyOtherAnswerLeavesTheRoutine)
{
    for (int answer : {3, 1, 2, 0, 7}) {
        QStringList trace;
        ScriptedHandler h({answer});
        StepRunner runner(h.handler());
        runner.Step([&] { trace << "a"; Raise(err::DivisionByZero); }).Step([&] { trace << "b"; });
        EXPECT_EQ(runner.Run(), RunOutcome::Left) << answer;
        EXPECT_EQ(trace, QStringList({"a"}));
        EXPECT_EQ(runner.LastAnswer(), answer);
        EXPECT_EQ(runner.LastError()->Number, 11);
    }
}

TEST(StepRunner, LeavingCanPropagateTheError)
{
    ScriptedHandler h({LeaveRoutine});
    EXPECT_VB_ERROR(RunStepsOrThrow(h.handler(), {[] { Raise(err::FileNotFound, "DatosBase"); }}), 53);
    // Without a handler the error goes straight to the caller.
    StepRunner bare;
    bare.Step([] { Raise(err::Overflow); });
    EXPECT_VB_ERROR(bare.RunOrThrow(), 6);
    EXPECT_EQ(bare.Run(), RunOutcome::Left);
}

TEST(StepRunner, StepsCanExitAndOtherExceptionsAreNotCaught)
{
    QStringList trace;
    EXPECT_EQ(RunSteps({}, {[&] { trace << "a"; return StepResult::Next; },
                            [&] { trace << "b"; return StepResult::Exit; },
                            [&] { trace << "c"; }}),
              RunOutcome::Exited);
    EXPECT_EQ(trace, QStringList({"a", "b"}));
    EXPECT_THROW(RunIgnoringErrors({[] { throw std::runtime_error("no VB"); }}), std::runtime_error);
}

TEST(StepRunner, IgnoringErrorsRunsEveryStep)
{
    QStringList trace;
    EXPECT_EQ(RunIgnoringErrors({[&] { trace << "a"; Raise(err::InvalidProcedureCall); },
                                 [&] { trace << "b"; Raise(err::InvalidProcedureCall); },
                                 [&] { trace << "c"; }}),
              RunOutcome::Completed);
    EXPECT_EQ(trace, QStringList({"a", "b", "c"}));
}

TEST(VbError, StandardNumbersCarryTheRunTimeTexts)
{
    const VbError e = MakeError(err::Overflow, "CInt");
    EXPECT_EQ(e.Number, 6);
    EXPECT_EQ(e.Description, "Desbordamiento");
    EXPECT_EQ(e.Source, "CInt");
    EXPECT_EQ(ErrorDescription(13), "No coinciden los tipos");
    EXPECT_EQ(ErrorDescription(94), "Uso no válido de Null");
    EXPECT_FALSE(ErrorDescription(12345).isEmpty());
}
