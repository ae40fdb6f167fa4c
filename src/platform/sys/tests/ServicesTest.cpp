#include "platform/sys/FakeServices.h"
#include "platform/sys/Services.h"
#include "platform/vb/VbDate.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <unistd.h>

TEST(Services, RealOnesAreUsedUnlessReplaced)
{
    sys::FakeServices fake;
    EXPECT_NE(dynamic_cast<sys::SystemServices*>(&sys::services()), nullptr);
    {
        sys::ScopedServices use(fake);
        EXPECT_EQ(&sys::services(), &fake);
        {
            sys::FakeServices inner;
            sys::ScopedServices use2(inner);
            EXPECT_EQ(&sys::services(), &inner);
        }
        EXPECT_EQ(&sys::services(), &fake);
    }
    EXPECT_NE(dynamic_cast<sys::SystemServices*>(&sys::services()), nullptr);
}

TEST(Services, PauseOnTheFakeClockTakesNoTimeAndKeepsPumping)
{
    sys::FakeServices fake;
    sys::ScopedServices use(fake);
    const QDateTime start = fake.clock;
    QElapsedTimer wall;
    wall.start();
    for (int attempt = 0; attempt < 10; ++attempt)
        sys::services().pause(500);
    EXPECT_LT(wall.elapsed(), 1000);
    EXPECT_EQ(fake.totalSleptMs(), 5000);
    EXPECT_EQ(fake.clock, start.addMSecs(5000));
    EXPECT_GE(fake.pumps, 10 * 50);

    fake.sleeps.clear();
    fake.pumps = 0;
    sys::services().pause(500, false);
    EXPECT_EQ(fake.sleeps, QList<int>{500});
    EXPECT_EQ(fake.pumps, 0);
}

TEST(Services, FakeClockIsAlsoTheRunTimesClock)
{
    const QDateTime before = vb::Now();
    {
        sys::FakeServices fake;
        EXPECT_EQ(vb::Now(), QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2)));
        fake.sleep(61000);
        EXPECT_EQ(vb::Now(), QDateTime(QDate(2024, 3, 5), QTime(9, 8, 3)));
        EXPECT_EQ(fake.now(), vb::Now());
    }
    EXPECT_GE(vb::Now(), before);
    EXPECT_NE(vb::Now(), QDateTime(QDate(2024, 3, 5), QTime(9, 8, 3)));
}

TEST(Services, RealClockFollowsAClockInstalledForTheRunTime)
{
    const QDateTime fixed(QDate(2030, 1, 2), QTime(3, 4, 5));
    vb::ClockScope pinned(fixed);
    EXPECT_EQ(sys::SystemServices().now(), fixed);
}

TEST(Services, FakeRunsAHookOnEveryPump)
{
    sys::FakeServices fake;
    int seen = 0;
    fake.onPump = [&] { ++seen; };
    sys::ScopedServices use(fake);
    sys::services().processEvents();
    sys::services().pause(20);
    EXPECT_EQ(seen, fake.pumps);
    EXPECT_GE(seen, 3);
}

TEST(Services, RealPauseLetsTimersRun)
{
    sys::SystemServices real;
    bool fired = false;
    QTimer::singleShot(10, [&] { fired = true; });
    QElapsedTimer wall;
    wall.start();
    real.pause(150);
    EXPECT_TRUE(fired);
    EXPECT_GE(wall.elapsed(), 140);
}

TEST(Services, RealIdentityIsTheHostAndTheLoginName)
{
    sys::SystemServices real;
    EXPECT_FALSE(real.hostName().isEmpty());
    EXPECT_FALSE(real.userName().isEmpty());
    EXPECT_EQ(real.userName(), real.userName());
}

TEST(Processes, RealStartWaitAndExitCode)
{
    sys::SystemServices real;
    QTemporaryDir dir;
    // The argument goes through as one argument, blanks and quotes included: there is no shell.
    const qint64 pid = real.startProcess("/bin/sh", {"-c", "test \"$1\" = 'a b;\"c' && exit 7", "sh", "a b;\"c"}, dir.path());
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(real.waitForExit(pid, 10000));
    EXPECT_FALSE(real.isRunning(pid));
    EXPECT_EQ(real.exitCode(pid), 7);
}

TEST(Processes, RealWorkingFolderIsTheGivenOne)
{
    sys::SystemServices real;
    QTemporaryDir dir;
    const qint64 pid = real.startProcess("/bin/sh", {"-c", "pwd > salida.txt"}, dir.path());
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(real.waitForExit(pid, 10000));
    QFile out(dir.path() + "/salida.txt");
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll().trimmed(), QFile::encodeName(dir.path()));
}

TEST(Processes, RealTimeOutAndKill)
{
    sys::SystemServices real;
    const qint64 pid = real.startProcess("/bin/sleep", {"30"});
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(real.isRunning(pid));
    QElapsedTimer wall;
    wall.start();
    EXPECT_FALSE(real.waitForExit(pid, 200));
    EXPECT_GE(wall.elapsed(), 150);
    EXPECT_EQ(real.exitCode(pid), std::nullopt);
    EXPECT_TRUE(real.kill(pid));
    EXPECT_TRUE(real.waitForExit(pid, 5000));
    EXPECT_FALSE(real.isRunning(pid));
    EXPECT_EQ(real.exitCode(pid), -1);
}

TEST(Processes, RealDetachedProgramIsKnownByItsPid)
{
    sys::SystemServices real;
    const qint64 pid = real.startProcess("/bin/sleep", {"30"}, {}, true);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(real.isRunning(pid));
    EXPECT_EQ(real.exitCode(pid), std::nullopt);
    EXPECT_TRUE(real.kill(pid));
    EXPECT_TRUE(real.waitForExit(pid, 5000));
    EXPECT_FALSE(real.isRunning(pid));
}

TEST(Processes, RealRefusesWhatCannotBeAProcess)
{
    sys::SystemServices real;
    EXPECT_EQ(real.startProcess("/no/existe/programa", {}), -1);
    EXPECT_EQ(real.startProcess("", {}), -1);
    // 0 and -1 would signal a whole process group or every process of the user.
    EXPECT_FALSE(real.kill(0));
    EXPECT_FALSE(real.kill(-1));
    EXPECT_FALSE(real.isRunning(0));
    EXPECT_TRUE(real.waitForExit(999999999, 100));
}

TEST(Processes, FakeRecordsStartsAndScriptsTheirEnd)
{
    sys::FakeServices fake;
    fake.onStart = [](const sys::FakeServices::Process& p) -> std::optional<int> {
        if (p.program.endsWith("rapido"))
            return 3;
        return std::nullopt;
    };
    const qint64 quick = fake.startProcess("/opt/rapido", {"-x"}, "/w");
    const qint64 slow = fake.startProcess("/opt/lento", {});
    ASSERT_EQ(fake.processes.size(), 2u);
    EXPECT_EQ(fake.processes[0].arguments, QStringList{"-x"});
    EXPECT_EQ(fake.processes[0].workingFolder, "/w");
    EXPECT_TRUE(fake.waitForExit(quick, 0));
    EXPECT_EQ(fake.exitCode(quick), 3);

    const qint64 before = fake.monotonic;
    EXPECT_FALSE(fake.waitForExit(slow, 1000));
    EXPECT_EQ(fake.monotonic, before + 1000);
    fake.finish(slow, 0);
    EXPECT_TRUE(fake.waitForExit(slow, 1000));
    EXPECT_EQ(fake.exitCode(slow), 0);

    fake.canStart = [](const sys::FakeServices::Process&) { return false; };
    EXPECT_EQ(fake.startProcess("/opt/otro", {}), -1);
}

TEST(Desktop, FakeRecordsOpenedFilesAndLinks)
{
    sys::FakeServices fake;
    EXPECT_TRUE(fake.openUrl(QUrl::fromLocalFile("/tmp/a b.pdf")));
    fake.openSucceeds = false;
    EXPECT_FALSE(fake.openUrl(QUrl("https://example.com/x")));
    ASSERT_EQ(fake.opened.size(), 2);
    EXPECT_EQ(fake.opened[0].toLocalFile(), "/tmp/a b.pdf");
}
