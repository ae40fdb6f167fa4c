#pragma once

// What every fuzz target of ours shares: the input as text, a Qt core application for the code
// that asks for one, and a check that stops the run with a message libFuzzer records as a crash.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzzsupport {

inline QString text(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A Qt core application and a program folder of its own for the whole run.
inline void start()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QTemporaryDir> home;
    if (QCoreApplication::instance())
        return;
    // In memory where the machine has it: the writers sync their files to disk.
    const QString memoria = QStringLiteral("/dev/shm");
    home = QDir(memoria).exists() ? std::make_unique<QTemporaryDir>(memoria + QStringLiteral("/reportes-fuzz-XXXXXX"))
                                  : std::make_unique<QTemporaryDir>();
    qputenv("REPORTES_HOME", home->path().toLocal8Bit());
    new QCoreApplication(argc, argv);
}

// A file of the run's own folder, rewritten with the input each time.
inline QString fileWith(const QString& name, const QByteArray& content)
{
    const QString path = QDir(qEnvironmentVariable("REPORTES_HOME")).filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
    return path;
}

[[noreturn]] inline void fail(const char* what, const QString& detail = {})
{
    std::fprintf(stderr, "fuzz check failed: %s %s\n", what, detail.toUtf8().constData());
    std::abort();
}

} // namespace fuzzsupport
