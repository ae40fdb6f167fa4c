#include "accounting/rules/NumerosAsiento.h"

#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbVariant.h"

namespace rules {

namespace {

// The kind a caller asks for in Tipo: the VarType codes 2 (Integer), 3 (Long) and 8 (String),
// given as a number or as a text holding one.
int CodigoTipo(const QVariant& tipo)
{
    if (!tipo.isValid() || tipo.isNull())
        return 0;
    if (tipo.typeId() == QMetaType::QString) {
        if (!vb::IsNumeric(tipo))
            return 0;
        return static_cast<int>(vb::CDbl(tipo));
    }
    bool ok = false;
    const double d = tipo.toDouble(&ok);
    return ok ? static_cast<int>(d) : 0;
}

} // namespace

QString TextoDeNumero(double valor)
{
    return vb::CStr(QVariant(valor));
}

QString FormatDisplayNroAsiento(const QVariant& NroAsiento, const QVariant& fecha)
{
    if (!NroAsiento.isValid() || NroAsiento.isNull())
        vb::Raise(vb::err::TypeMismatch);
    const QString mes = vb::Format(QVariant(vb::Month(fecha)), QStringLiteral("00"));
    const qint32 numero = vb::CLng(NroAsiento);
    return mes + QLatin1Char('-') + vb::Format(QVariant(numero), QStringLiteral("0000000"));
}

QString FormatNroAsiento(const QString& Nro_Con_Formato)
{
    const qsizetype p = Nro_Con_Formato.indexOf(QLatin1Char('-'));
    const QString resto = p < 0 ? Nro_Con_Formato : Nro_Con_Formato.mid(p + 1);
    return TextoDeNumero(vb::Val(resto));
}

QString FMTNroAsiento(const QString& NroAsiento)
{
    QString t = NroAsiento;
    t.remove(QLatin1Char('-'));
    t = t.trimmed();
    if (t.size() < 3)
        return NroAsiento;
    const QString mes = t.left(2).trimmed();
    const double numero = vb::Val(t.mid(2).trimmed());
    return mes + QLatin1Char('-') + vb::Format(QVariant(numero), QStringLiteral("0000000"));
}

QVariant EliminaCarNroAsiento(const QString& QueAsiento, const QVariant& Tipo, const QVariant& CHar)
{
    const QString separador =
        (!CHar.isValid() || CHar.isNull()) ? QStringLiteral("-") : vb::CStr(CHar);

    QString texto;
    if (!QueAsiento.isEmpty()) {
        const qsizetype p = separador.isEmpty() ? -1 : QueAsiento.indexOf(separador, 0, Qt::CaseInsensitive);
        if (p < 0) {
            texto = QueAsiento;
        } else {
            texto = TextoDeNumero(vb::Val(QueAsiento.left(p)))
                    + TextoDeNumero(vb::Val(QueAsiento.mid(p + separador.size())));
        }
    }

    switch (CodigoTipo(Tipo)) {
    case 2:
    case 3:
        return QVariant(vb::CLng(QVariant(texto)));
    default:
        return QVariant(texto);
    }
}

} // namespace rules
