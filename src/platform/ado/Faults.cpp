#include "platform/ado/Faults.h"

#include "platform/ado/Engine.h"

#include <QFile>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace ado {

namespace {

const QString kServerSource = QStringLiteral("Microsoft OLE DB Provider for SQL Server");

Error make(long number, long native, const char* state, const QString& text)
{
    return providerError(number, native, QLatin1String(state), text, kServerSource);
}

std::deque<Fault>& pendingStatements()
{
    static std::deque<Fault> queue;
    return queue;
}

int& pendingOpens()
{
    static int count = 0;
    return count;
}

struct Counted {
    long at = 0;   // the statement number it strikes
    Fault fault{};
};

std::deque<Counted>& countedFaults()
{
    static std::deque<Counted> queue;
    return queue;
}

long& statementCounter()
{
    static long count = 0;
    return count;
}

} // namespace

QList<Error> faultErrors(Fault fault)
{
    switch (fault) {
    case Fault::LostConnection:
        return {make(hresult::UnspecifiedError, 11, "08S01",
                     QStringLiteral("[DBNETLIB][ConnectionWrite (send()).]Error general de red. Compruebe la documentación de red."))};
    case Fault::Timeout:
        return {make(hresult::Timeout, 0, "HYT00", QStringLiteral("Tiempo de espera agotado."))};
    case Fault::DuplicateKey:
        return {make(hresult::IntegrityViolation, 2627, "23000",
                     QStringLiteral("Infracción de la restricción PRIMARY KEY. No se puede insertar una clave duplicada en el objeto.")),
                make(hresult::IntegrityViolation, 3621, "01000", QStringLiteral("Se terminó la instrucción."))};
    case Fault::Truncation:
        return {make(hresult::DataOverflow, 8152, "22001", QStringLiteral("Los datos de cadena o binarios se truncarían.")),
                make(hresult::DataOverflow, 3621, "01000", QStringLiteral("Se terminó la instrucción."))};
    case Fault::DamagedPage:
        return detail::sqliteFailure(SQLITE_CORRUPT, QStringLiteral("database disk image is malformed")).errors;
    case Fault::DiskIoError:
        return detail::sqliteFailure(SQLITE_IOERR_READ, QStringLiteral("disk I/O error")).errors;
    case Fault::DiskFull:
        return detail::sqliteFailure(SQLITE_FULL, QStringLiteral("database or disk is full")).errors;
    }
    return {};
}

Error unreachableServerError()
{
    return make(hresult::UnspecifiedError, 17, "08001",
                QStringLiteral("[DBNETLIB][ConnectionOpen (Connect()).]El servidor SQL Server no existe o se ha denegado el acceso."));
}

namespace faults {

void injectStatements(Fault fault, int statements)
{
    for (int i = 0; i < statements; ++i)
        pendingStatements().push_back(fault);
}

void injectOpenFailures(int opens)
{
    pendingOpens() += opens;
}

void injectAfter(int statements, Fault fault)
{
    countedFaults().push_back({statementCounter() + statements + 1, fault});
}

long statementsRun()
{
    return statementCounter();
}

void clear()
{
    pendingStatements().clear();
    countedFaults().clear();
    pendingOpens() = 0;
}

bool takeStatementFault(Fault& fault, bool commit)
{
    const long number = ++statementCounter();
    auto& counted = countedFaults();
    for (auto it = counted.begin(); it != counted.end(); ++it) {
        if (it->at == number) {
            fault = it->fault;
            counted.erase(it);
            return true;
        }
    }
    if (commit || pendingStatements().empty())
        return false;
    fault = pendingStatements().front();
    pendingStatements().pop_front();
    return true;
}

bool takeOpenFailure()
{
    if (pendingOpens() <= 0)
        return false;
    --pendingOpens();
    return true;
}

} // namespace faults

// ---------------------------------------------------------------------------------------------

struct OtherStationWriting::State {
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    bool ready = false;
    bool holding = false;
};

OtherStationWriting::OtherStationWriting(const QString& databaseFile, int milliseconds, const QString& statement,
                                         bool commit)
    : s_(std::make_unique<State>())
{
    const QByteArray file = QFile::encodeName(databaseFile);
    const QByteArray sql = statement.toUtf8();
    State* s = s_.get();
    s->thread = std::thread([s, file, sql, milliseconds, commit] {
        sqlite3* db = nullptr;
        bool ok = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_busy_timeout(db, 5000);
            ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
            if (ok && !sql.isEmpty())
                ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        }
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            s->ready = true;
            s->holding = ok;
        }
        s->changed.notify_all();
        if (ok) {
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            sqlite3_exec(db, commit ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
    });
    std::unique_lock<std::mutex> lock(s->mutex);
    s->changed.wait(lock, [s] { return s->ready; });
}

OtherStationWriting::~OtherStationWriting()
{
    if (s_->thread.joinable())
        s_->thread.join();
}

bool OtherStationWriting::holding() const
{
    return s_->holding;
}

} // namespace ado
