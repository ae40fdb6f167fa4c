#pragma once

#include <QDateTime>
#include <QString>

namespace data {

// Reads a date in the regional form of the workstation (day, month, year); false when the text
// is not one.
bool LeerFechaRegional(const QString& text, QDateTime& out);

// Number of blank-separated words of a text.
int ContarPalabrasSimple(const QString& text);

} // namespace data
