#include "platform/ado/StatementLog.h"

#include "platform/ado/Engine.h"
#include "platform/ado/OdbcSupport.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <memory>

namespace ado {

namespace {

struct Hub {
    QMutex mutex;
    std::shared_ptr<const StatementObserver> observer;
    QString logFile;
};

// An observer or a log file: the engines' statements are worth reporting.
std::atomic<bool> active{false};

Hub& hub()
{
    static Hub h;
    return h;
}

void updateActive(Hub& h)
{
    active.store(h.observer || !h.logFile.isEmpty(), std::memory_order_release);
}

thread_local bool reporting = false;

QString hidden(const QString& text, const QString& password)
{
    if (password.size() < 4)
        return text;
    QString out = text;
    out.replace(password, QStringLiteral("***"));
    return out;
}

QString shownValue(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QString) {
        QString s = v.toString();
        s.replace(QLatin1Char('\''), QLatin1String("''"));
        return QLatin1Char('\'') + s + QLatin1Char('\'');
    }
    if (v.typeId() == QMetaType::QByteArray)
        return QStringLiteral("<%1 bytes>").arg(v.toByteArray().size());
    return v.toString();
}

void appendToLog(const QString& path, const QString& connection, const QString& sql, const QVariantList& params)
{
    QFile f(path);
    const bool existed = f.exists();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    if (!existed)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString block = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral(" | ")
        + connection + QLatin1Char('\n') + sql + QLatin1Char('\n');
    for (qsizetype i = 0; i < params.size(); ++i)
        block += QStringLiteral("  ?%1 = %2\n").arg(i + 1).arg(shownValue(params[i]));
    f.write(block.toUtf8());
}

} // namespace

StatementObserver setStatementObserver(StatementObserver observer)
{
    Hub& h = hub();
    QMutexLocker lock(&h.mutex);
    StatementObserver before = h.observer ? *h.observer : StatementObserver();
    h.observer = observer ? std::make_shared<const StatementObserver>(std::move(observer)) : nullptr;
    updateActive(h);
    return before;
}

struct StatementRecorder::State {
    mutable QMutex mutex;
    QList<Statement> statements;
};

StatementRecorder::StatementRecorder() : state_(new State)
{
    State* state = state_;
    previous_ = setStatementObserver([state](const QString& connection, const QString& sql, const QVariantList& params) {
        QMutexLocker lock(&state->mutex);
        state->statements.append({connection, sql, params});
    });
}

StatementRecorder::~StatementRecorder()
{
    setStatementObserver(previous_);
    delete state_;
}

QList<StatementRecorder::Statement> StatementRecorder::statements() const
{
    QMutexLocker lock(&state_->mutex);
    return state_->statements;
}

QStringList StatementRecorder::texts() const
{
    QStringList out;
    for (const Statement& s : statements())
        out << s.sql;
    return out;
}

void StatementRecorder::clear()
{
    QMutexLocker lock(&state_->mutex);
    state_->statements.clear();
}

namespace detail {

void readStatementLogSetting()
{
    const QString path = qEnvironmentVariable(kStatementLogVariable).trimmed();
    Hub& h = hub();
    QMutexLocker lock(&h.mutex);
    h.logFile = path;
    updateActive(h);
}

void reportStatement(const OpenRequest& request, const QString& sql, const QVariantList& params)
{
    Hub& h = hub();
    if (!active.load(std::memory_order_acquire) || reporting)
        return;
    std::shared_ptr<const StatementObserver> observer;
    QString logFile;
    {
        QMutexLocker lock(&h.mutex);
        observer = h.observer;
        logFile = h.logFile;
    }
    const QString connection = hidePassword(request.connectionMask, request.password);
    const QString text = hidden(sql, request.password);
    QVariantList values = params;
    for (QVariant& v : values)
        if (v.typeId() == QMetaType::QString && request.password.size() >= 4 && v.toString().contains(request.password))
            v = hidden(v.toString(), request.password);
    reporting = true;
    try {
        if (!logFile.isEmpty())
            appendToLog(logFile, connection, text, values);
        if (observer && *observer)
            (*observer)(connection, text, values);
    } catch (...) {
        reporting = false;
        throw;
    }
    reporting = false;
}

} // namespace detail

} // namespace ado
