#include "documents/data/FmtHoras.h"

#include "app/Configuracion.h"
#include "platform/maker/Funciones.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"

namespace docdata {

namespace {

double minutosDe(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString();
        if (vb::Trim(t).isEmpty())
            return 0;
        if (!vb::IsNumeric(v))
            throw vb::VbError(13, QStringLiteral("No coinciden los tipos"), QStringLiteral("FmtHoras"));
    }
    return vb::CDbl(v);
}

} // namespace

QString FmtHoras(const QVariant& minutos, qint32& horas, qint32& resto, bool forzarDosPuntos)
{
    QString separador = app::Cfg(QStringLiteral("SeparadorHora"));
    if (forzarDosPuntos)
        separador = QStringLiteral(":");
    if (vb::Trim(separador).isEmpty())
        separador = QStringLiteral(":");

    const double m = minutosDe(minutos);
    if (separador == QStringLiteral(".")) {
        const QString t = vb::Format(QVariant(m / 60.0), QStringLiteral("#####.00"));
        return maker::gFunciones().ReemplazarTexto(t, QStringLiteral(","), QStringLiteral("."));
    }
    const qint32 enteros = vb::CLng(QVariant(m));
    horas = enteros / 60;
    resto = enteros % 60;
    return vb::Format(QVariant(horas), QStringLiteral("#####00")) + separador
        + vb::Format(QVariant(resto), QStringLiteral("#####00"));
}

QString FmtHoras(const QVariant& minutos, bool forzarDosPuntos)
{
    qint32 h = 0;
    qint32 r = 0;
    return FmtHoras(minutos, h, r, forzarDosPuntos);
}

} // namespace docdata
