#include "accounting/rules/ReglasContables.h"

#include "platform/vb/Currency.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbVariant.h"

#include <cmath>

namespace rules {

namespace {

// The whole number of a text such as "02" or " 2024 "; nothing when it is not one.
std::optional<int> EnteroDeTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    if (t.size() > 9)
        return std::nullopt;
    return t.toInt();
}

bool EsNumeroDeVariante(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return false;
    switch (valor.typeId()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
        return false;
    case QMetaType::QString:
        return !valor.toString().trimmed().isEmpty() && vb::IsNumeric(valor);
    default:
        return vb::IsNumeric(valor);
    }
}

} // namespace

qint16 CalculoDV(const QVariant& Cuenta)
{
    const QString texto = vb::CStr(Cuenta);   // Null: error 94
    // A long code must not overflow the sum: it is kept in 64 bits.
    qint64 suma = 0;
    int peso = 9;
    for (QChar c : texto) {
        if (peso == -1)
            peso = 9;
        const int digito = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
        suma += static_cast<qint64>(digito) * peso;
        peso -= 2;
    }
    while (suma > 99)
        suma /= 10;
    return static_cast<qint16>(suma);
}

qint16 UltimoDiaMes(const QString& Mes, const QString& Anio)
{
    const std::optional<int> mes = EnteroDeTexto(Mes);
    const std::optional<int> anio = EnteroDeTexto(Anio);
    if (!mes || !anio || *mes < 1 || *mes > 12)
        vb::Raise(vb::err::TypeMismatch);
    QDateTime primero;
    try {
        primero = vb::DateSerial(*anio, *mes, 1);
    } catch (const vb::VbError&) {
        vb::Raise(vb::err::TypeMismatch);
    }
    return static_cast<qint16>(primero.date().daysInMonth());
}

bool EsLetraComprobante(const QString& letra)
{
    return letra.size() == 1 && LetrasComprobante().contains(letra, Qt::CaseInsensitive);
}

QString ColumnaLetra(const QString& letra, const QString& sufijo)
{
    if (!EsLetraComprobante(letra))
        throw vb::VbError(3265,
                          QStringLiteral("No se puede encontrar el elemento en la colección que "
                                         "corresponde con el nombre o el ordinal solicitado."),
                          QStringLiteral("ADODB.Fields"));
    return letra + sufijo;
}

QString LetraSegunCondiciones(const QString& condicionEmpresa, const QString& condicionCliente)
{
    if (vb::Val(condicionEmpresa) == 1.0)
        return vb::Val(condicionCliente) > 2.0 ? QStringLiteral("B") : QStringLiteral("A");
    if (condicionEmpresa.trimmed().isEmpty())
        return QStringLiteral("Z");
    return QStringLiteral("C");
}

std::optional<bool> EntradaPorTipoFijo(const QString& TC)
{
    static const QStringList entrada = {QStringLiteral("FCC"), QStringLiteral("NDC"), QStringLiteral("NCC"),
                                        QStringLiteral("FPC"), QStringLiteral("NCCP")};
    static const QStringList propios = {QStringLiteral("FC"),   QStringLiteral("ND"),   QStringLiteral("NC"),
                                        QStringLiteral("FP"),   QStringLiteral("NCFP"), QStringLiteral("CBFP"),
                                        QStringLiteral("PGFP")};
    const QString tipo = TC.trimmed();
    if (entrada.contains(tipo, Qt::CaseInsensitive))
        return true;
    if (propios.contains(tipo, Qt::CaseInsensitive))
        return false;
    return std::nullopt;
}

QString LiteralNumero(const QVariant& valor)
{
    if (!EsNumeroDeVariante(valor))
        vb::Raise(vb::err::TypeMismatch);
    const double d = vb::CDbl(valor);
    if (!std::isfinite(d))
        vb::Raise(vb::err::TypeMismatch);
    if (d == std::trunc(d) && std::fabs(d) < 9007199254740992.0)
        return QString::number(static_cast<qint64>(d));
    return QString::number(d, 'g', 17);
}

QString LiteralEntero(const QVariant& valor)
{
    if (!EsNumeroDeVariante(valor))
        vb::Raise(vb::err::TypeMismatch);
    const double d = vb::CDbl(valor);
    if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) >= 9007199254740992.0)
        vb::Raise(vb::err::TypeMismatch);
    return QString::number(static_cast<qint64>(d));
}

bool FlagVerdadero(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return false;
    switch (valor.typeId()) {
    case QMetaType::Bool:
        return valor.toBool();
    case QMetaType::QString: {
        const QString t = valor.toString().trimmed();
        if (t.isEmpty())
            return false;
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("verdadero"), Qt::CaseInsensitive) == 0)
            return true;
        if (vb::IsNumeric(QVariant(t)))
            return vb::CDbl(QVariant(t)) != 0.0;
        return false;
    }
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
        return false;
    default:
        if (vb::IsNumeric(valor))
            return vb::CDbl(valor) != 0.0;
        return false;
    }
}

bool TextoDeFalso(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return false;
    if (valor.typeId() == QMetaType::Bool)
        return !valor.toBool();
    if (valor.typeId() != QMetaType::QString && vb::IsNumeric(valor))
        return vb::CDbl(valor) == 0.0;
    const QString t = valor.toString().trimmed().toUpper();
    return t == QLatin1String("FALSO") || t == QLatin1String("FALSE") || t == QLatin1String("0");
}

} // namespace rules
