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

// What the routines written on the runner need of it: numbers passed over without asking,
// `Resume <label>`, a check before going on, and one statement run on its own. Each step fails
// the given number of times (with its error number) before it runs; the trace shows every try
// of a step and, as "+", every call of the check.
TEST(StepRunner, PassesOverResumesAndChecksAsTheRoutinesNeed)
{
    struct Paso {
        const char* name;
        int failures;
        long number;
    };
    struct Case {
        const char* what;
        std::vector<Paso> steps;
        std::vector<long> passOver;   // {6, 401} or none
        std::vector<StepAnswer> answers;
        RunOutcome outcome;
        const char* trace;
        std::vector<int> skipped;
        int handlerCalls;
    };
    const std::vector<Case> cases = {
        {"every step runs, the check after each", {{"a", 0, 0}, {"b", 0, 0}}, {}, {}, RunOutcome::Completed,
         "a + b +", {}, 0},
        {"a number passed over goes on unasked", {{"a", 1, 401}, {"b", 0, 0}}, {6, 401}, {}, RunOutcome::Completed,
         "a + b +", {0}, 0},
        {"other numbers still ask", {{"a", 1, 13}, {"b", 0, 0}}, {6, 401}, {NextStep}, RunOutcome::Completed,
         "a + b +", {0}, 1},
        {"a retry is checked before it runs", {{"a", 2, 13}, {"b", 0, 0}}, {}, {RetryStep, RetryStep},
         RunOutcome::Completed, "a + a + a + b +", {}, 2},
        {"resume skips forward to the label", {{"a", 1, 20000}, {"b", 0, 0}, {"limpieza", 0, 0}, {"c", 0, 0}}, {},
         {StepAnswer::ResumeAt("limpieza")}, RunOutcome::Completed, "a + limpieza + c +", {}, 1},
        {"resume can go back", {{"inicio", 0, 0}, {"b", 1, 53}, {"c", 0, 0}}, {}, {StepAnswer::ResumeAt("inicio")},
         RunOutcome::Completed, "inicio + b + inicio + b + c +", {}, 1},
        {"leaving runs no check", {{"a", 0, 0}, {"b", 1, 5}, {"c", 0, 0}}, {}, {LeaveRoutine}, RunOutcome::Left,
         "a + b", {}, 1},
    };
    for (const Case& c : cases) {
        QStringList trace;
        std::vector<int> left;
        for (const Paso& p : c.steps)
            left.push_back(p.failures);
        size_t answer = 0;
        StepRunner runner([&](const VbError&, int, const QString&) {
            return answer < c.answers.size() ? c.answers[answer++] : StepAnswer(LeaveRoutine);
        });
        runner.BeforeGoingOn([&] { trace << "+"; });
        if (!c.passOver.empty())
            runner.PassingOver({6, 401});
        for (size_t i = 0; i < c.steps.size(); ++i)
            runner.Step(QString::fromLatin1(c.steps[i].name), [&, i] {
                trace << QString::fromLatin1(c.steps[i].name);
                if (left[i] > 0) {
                    --left[i];
                    Raise(int(c.steps[i].number));
                }
            });
        EXPECT_EQ(runner.Run(), c.outcome) << c.what;
        EXPECT_EQ(trace.join(' '), QString::fromLatin1(c.trace)) << c.what;
        EXPECT_EQ(runner.SkippedSteps(), c.skipped) << c.what;
        EXPECT_EQ(int(answer), c.handlerCalls) << c.what;
    }
}

// One statement on its own, as the builders run theirs, under the same handler each time.
TEST(StepRunner, OneStatementTellsRanPassedOverOrLeft)
{
    std::vector<int> answers;
    StepRunner runner([&](const VbError&, int step, const QString&) {
        EXPECT_EQ(step, 0);
        const int a = answers.front();
        answers.erase(answers.begin());
        return a;
    });
    runner.PassingOver({401});
    int runs = 0;
    auto failing = [&](int times, long number) {
        return [&runs, times, number]() mutable {
            ++runs;
            if (times-- > 0)
                Raise(number);
        };
    };

    EXPECT_EQ(runner.Statement(failing(0, 0)), RunOutcome::Completed);
    EXPECT_TRUE(runner.SkippedSteps().empty());

    answers = {RetryStep, RetryStep};
    runs = 0;
    EXPECT_EQ(runner.Statement(failing(2, 13)), RunOutcome::Completed);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(runner.SkippedSteps().empty());

    answers = {NextStep};
    EXPECT_EQ(runner.Statement(failing(1, 13)), RunOutcome::Completed);
    EXPECT_EQ(runner.SkippedSteps(), std::vector<int>({0}));

    EXPECT_EQ(runner.Statement(failing(1, 401)), RunOutcome::Completed);
    EXPECT_EQ(runner.SkippedSteps(), std::vector<int>({0}));
    EXPECT_EQ(runner.LastError()->Number, 401);

    answers = {LeaveRoutine};
    EXPECT_EQ(runner.Statement(failing(1, 75)), RunOutcome::Left);
    EXPECT_EQ(runner.LastAnswer(), int(LeaveRoutine));

    // Statements one after another: a leave answer unwinds to the routine's top.
    EXPECT_TRUE(runner(failing(0, 0)));
    answers = {NextStep};
    EXPECT_FALSE(runner(failing(1, 13)));
    EXPECT_FALSE(runner(failing(1, 401)));
    answers = {LeaveRoutine};
    EXPECT_THROW(runner(failing(1, 13)), RoutineLeft);
    EXPECT_TRUE(answers.empty());
}

// A statement may run statements of its own through the same runner: an inner error passed over
// is the inner statement's, not the outer one's.
TEST(StepRunner, AStatementInsideAStatementAnswersForItselfOnly)
{
    StepRunner runner([](const VbError&, int, const QString&) { return int(NextStep); });
    bool inner = true;
    int afterInner = 0;
    EXPECT_TRUE(runner([&] {
        inner = runner([] { Raise(err::Overflow); });
        ++afterInner;
    }));
    EXPECT_FALSE(inner);
    EXPECT_EQ(afterInner, 1);
    EXPECT_TRUE(runner.SkippedSteps().empty());
    EXPECT_FALSE(runner([&] {
        runner([] {});
        Raise(err::TypeMismatch);
    }));
}

TEST(StepRunner, ACheckThatThrowsStopsTheRunWhereItStands)
{
    struct Gone {};
    bool gone = false;
    QStringList trace;
    StepRunner runner([&](const VbError&, int, const QString&) {
        gone = true;   // the handler's repair took away what the steps need
        return int(RetryStep);
    });
    runner.BeforeGoingOn([&] {
        if (gone)
            throw Gone{};
    });
    runner.Step([&] { trace << "a"; })
        .Step([&] { trace << "b"; Raise(err::PathFileAccess); })
        .Step([&] { trace << "c"; });
    EXPECT_THROW(runner.Run(), Gone);
    EXPECT_EQ(trace, QStringList({"a", "b"}));
    // A label that is not there is the routine's own fault.
    StepRunner sinEtiqueta([](const VbError&, int, const QString&) { return StepAnswer::ResumeAt("fin"); });
    sinEtiqueta.Step("a", [] { Raise(err::Overflow); });
    EXPECT_THROW(sinEtiqueta.Run(), std::invalid_argument);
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
