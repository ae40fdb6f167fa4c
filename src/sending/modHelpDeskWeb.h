#pragma once

#include <QString>

namespace sending {

// The address of the web portal's page where a customer views and signs a budget: the account
// code masked, the database of the suite on the portal ("DATABASE_ID_WEB", 106 when it is not
// set) and the contact. The values are percent-encoded; `flag` is not used.
QString LinkPresupuestoWeb(const QString& cuenta, const QString& idContacto, bool flag = false);

// The account code as the portal's address carries it: three characters for each one of the
// code, the code's k-th character at place (k-1) mod 3 of its group and two random digits from
// 1 to 9 around it. "" for "".
QString EnmascararId(const QString& texto);

} // namespace sending
