#pragma once

#include "platform/ado/AdoErrors.h"

namespace ado {

// Failures a test can order from a connection, with the numbers SQL Server's clients report for
// them, so that the program's error and reconnection paths run for real.
enum class Fault {
    LostConnection,   // native 11, SQL state 08S01: the server went away (an open transaction is lost)
    Timeout,          // -2147217871, SQL state HYT00
    DuplicateKey,     // native 2627, followed by 3621
    Truncation,       // native 8152, followed by 3621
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
void clear();
// Internal: takes the next pending fault, if any.
bool takeStatementFault(Fault& fault);
bool takeOpenFailure();
} // namespace faults

} // namespace ado
