#include "data/RegionalHelpers.h"

#include "platform/vb/VbConvert.h"

#include <QRegularExpression>

namespace data {

bool LeerFechaRegional(const QString& text, QDateTime& out)
{
    if (!vb::IsDate(QVariant(text)))
        return false;
    out = vb::CDate(QVariant(text));
    return out.isValid();
}

int ContarPalabrasSimple(const QString& text)
{
    return int(text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size());
}

} // namespace data
