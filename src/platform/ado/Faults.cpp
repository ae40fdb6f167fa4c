#include "platform/ado/Faults.h"

#include <deque>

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

void clear()
{
    pendingStatements().clear();
    pendingOpens() = 0;
}

bool takeStatementFault(Fault& fault)
{
    if (pendingStatements().empty())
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

} // namespace ado
