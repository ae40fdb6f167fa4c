#pragma once

#include "platform/vb/Currency.h"

#include <QVariant>

namespace testsupport {

// A money cell of a row the program or a report gave back; an empty or NULL cell is zero.
inline vb::Currency Importe(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? vb::Currency::fromVariant(v) : vb::Currency();
}

} // namespace testsupport
