#pragma once

#include "platform/ado/AdoErrors.h"

#include <QString>

#include <memory>

namespace ado {

// Failures a test can order from a connection, with the numbers SQL Server's clients report for
// them, so that the program's error and reconnection paths run for real.
enum class Fault {
    LostConnection,   // native 11, SQL state 08S01: the server went away (an open transaction is lost)
    Timeout,          // -2147217871, SQL state HYT00
    DuplicateKey,     // native 2627, followed by 3621
    Truncation,       // native 8152, followed by 3621
    // Lasting failures of the embedded engine, as it reports them: reopening cures none of them.
    DamagedPage,      // SQLite's SQLITE_CORRUPT
    DiskIoError,      // SQLite's SQLITE_IOERR
    DiskFull,         // SQLite's SQLITE_FULL (the engine rolls the open transaction back)
};

// The errors a fault reports, in the order the Errors collection lists them.
QList<Error> faultErrors(Fault fault);
// The error of an open that does not reach the server (native 17, SQL state 08001).
Error unreachableServerError();

// Faults for every connection, for the connections the code under test makes itself. The
// connection's own faults (Connection::InjectFault) come first.
namespace faults {
void injectStatements(Fault fault, int statements = 1);
void injectOpenFailures(int opens = 1);
// The fault strikes the statement that follows the next `statements` ones, on any connection:
// every Execute, every statement a recordset runs and every commit counts as one.
void injectAfter(int statements, Fault fault);
// The statements counted so far (every Execute, recordset statement and commit of any connection).
long statementsRun();
void clear();
// Internal: takes the next pending fault, if any; `commit` for a commit, which only a counted
// fault strikes.
bool takeStatementFault(Fault& fault, bool commit = false);
bool takeOpenFailure();
} // namespace faults

// Another station writing to an embedded database file: from its construction until
// `milliseconds` later it holds the database's write lock (a transaction that has written a
// row of its own, as a station in the middle of a fill does), on a thread of its own; then it
// commits (or rolls back, when `commit` is false). The destructor waits for it.
class OtherStationWriting {
public:
    OtherStationWriting(const QString& databaseFile, int milliseconds, const QString& statement = {},
                        bool commit = false);
    ~OtherStationWriting();
    OtherStationWriting(const OtherStationWriting&) = delete;
    OtherStationWriting& operator=(const OtherStationWriting&) = delete;
    // False when the lock could not be taken.
    bool holding() const;

private:
    struct State;
    std::unique_ptr<State> s_;
};

} // namespace ado
