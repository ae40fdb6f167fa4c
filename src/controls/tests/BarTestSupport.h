#pragma once

#include "controls/BarEnvironment.h"
#include "controls/TBarRep.h"
#include "controls/UtilNet.h"
#include "support/Printers.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <gtest/gtest.h>

#include <memory>

#include <ostream>

// Readable QString values in failure messages.

namespace controls::testing {

// A bar that records its layout passes and the items it repaints in place.
template <typename Bar>
class Observed : public Bar {
public:
    using Bar::Bar;
    int passes = 0;
    QVector<int> refreshed;

protected:
    void onLayoutPass() override { ++passes; }
    void onItemRefreshed(int index) override { refreshed.append(index); }
};

// The events a bar raises, in order: "click:<text>" and "check:<text>:<0|1>".
struct EventLog {
    explicit EventLog(ButtonBar* bar)
    {
        QObject::connect(bar, &ButtonBar::click, bar, [this](QString& text) {
            events << "click:" + text;
            clicks << text;
        });
        QObject::connect(bar, &ButtonBar::CheckClick, bar, [this](const QString& text, bool checked) {
            events << QStringLiteral("check:%1:%2").arg(text).arg(checked ? 1 : 0);
        });
    }
    void clear()
    {
        events.clear();
        clicks.clear();
    }
    QStringList events;
    QStringList clicks;
};

using ObservedReport = Observed<TBarRep>;
using ObservedExtended = Observed<UtilNet>;

// Every test starts from the same machine: an empty program folder and module folder of its
// own, no command line, a known user and station, and no database name in the environment.
class BarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program_.isValid());
        ASSERT_TRUE(module_.isValid());
        env::reset();
        env::setModuleFolder(module_.path());
        env::setCommandLine(QString());
        saved_ = {{"REPORTES_HOME", {}}, {"USERNAME", {}}, {"COMPUTERNAME", {}}, {"WQE_DBNAME", {}},
                  {"GDBNAME", {}}, {"DBNAME", {}}};
        for (auto& [name, value] : saved_) {
            value.first = qEnvironmentVariableIsSet(name.constData());
            value.second = qgetenv(name.constData());
        }
        qputenv("REPORTES_HOME", program_.path().toUtf8());
        qputenv("USERNAME", "operador");
        qputenv("COMPUTERNAME", "PUESTO1");
        qunsetenv("WQE_DBNAME");
        qunsetenv("GDBNAME");
        qunsetenv("DBNAME");
    }

    void TearDown() override
    {
        for (auto& [name, value] : saved_) {
            if (value.first)
                qputenv(name.constData(), value.second);
            else
                qunsetenv(name.constData());
        }
        env::reset();
    }

    QString programFolder() const { return program_.path(); }
    QString moduleFolder() const { return module_.path(); }

    // Writes a file (made of the given lines) into the program folder.
    void writeProgramFile(const QString& name, const QByteArray& content)
    {
        QFile f(QDir(program_.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    template <typename Bar>
    std::unique_ptr<Bar> placed(int widthPx, int heightPx)
    {
        auto bar = std::make_unique<Bar>();
        bar->resize(widthPx, heightPx);
        bar->InitProperties();
        return bar;
    }

private:
    QTemporaryDir program_;
    QTemporaryDir module_;
    std::vector<std::pair<QByteArray, std::pair<bool, QByteArray>>> saved_;
};

} // namespace controls::testing
