#include "platform/maker/Funciones.h"

#include "platform/maker/NumeroTexto.h"
#include "platform/vb/Regional.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace maker {

namespace {

std::atomic<Funciones::DialectoSQL> dialectoSQL{Funciones::DialectoSQL::SQLite};

const QString& vacio()
{
    static const QString empty(QLatin1String(""));
    return empty;
}

bool esNulo(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// The text of a value as VB's conversion to String gives it.
QString comoTexto(const QVariant& v)
{
    if (esNulo(v))
        return vacio();
    return vb::CStr(v);
}

const QStringList& nombresDeMeses()
{
    static const QStringList names{
        QStringLiteral("Enero"),   QStringLiteral("Febrero"),   QStringLiteral("Marzo"),
        QStringLiteral("Abril"),   QStringLiteral("Mayo"),      QStringLiteral("Junio"),
        QStringLiteral("Julio"),   QStringLiteral("Agosto"),    QStringLiteral("Septiembre"),
        QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};
    return names;
}

std::optional<detail::NumeroDecimal> numeroRegional(const QString& texto)
{
    const vb::RegionalSettings& r = vb::Regional();
    const QChar decimal = r.decimalSeparator.isEmpty() ? QLatin1Char(',') : r.decimalSeparator.at(0);
    const QChar miles = r.thousandsSeparator.isEmpty() ? QChar() : r.thousandsSeparator.at(0);
    return detail::leerNumero(texto, decimal, miles, r.currencySymbol);
}

bool esTextoOFecha(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return true;
    default:
        return false;
    }
}

// A whole number, an amount or a Double held by a variant, as exact decimal digits.
std::optional<detail::NumeroDecimal> numeroDeVariante(const QVariant& v)
{
    const auto texto = [](const QString& t) {
        return detail::leerNumero(t, QLatin1Char('.'), QChar(), {});
    };
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return texto(v.toBool() ? QStringLiteral("-1") : QStringLiteral("0"));   // VB's True
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
        return texto(QString::number(v.toLongLong()));
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return texto(QString::number(v.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        if (!std::isfinite(v.toDouble()))
            return std::nullopt;
        return texto(QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest));
    default:
        break;
    }
    if (v.metaType() == QMetaType::fromType<vb::Currency>()) {
        const qint64 raw = v.value<vb::Currency>().raw();
        detail::NumeroDecimal n;
        n.negativo = raw < 0;
        n.digitos = raw == 0 ? QString() : QString::number(raw).remove(QLatin1Char('-'));
        n.exponente = -4;
        return n;
    }
    return std::nullopt;
}

vb::Currency monedaDe(const std::optional<detail::NumeroDecimal>& n, const char* fuente)
{
    if (!n)
        return vb::Currency();
    const auto raw = detail::escalar(*n, 4, std::numeric_limits<qint64>::min(),
                                     std::numeric_limits<qint64>::max());
    if (!raw)
        vb::Raise(vb::err::Overflow, QString::fromLatin1(fuente));
    return vb::Currency::fromRaw(*raw);
}

qint32 enteroDe(const std::optional<detail::NumeroDecimal>& n)
{
    if (!n)
        return 0;
    const auto v = detail::escalar(*n, 0, std::numeric_limits<qint32>::min(),
                                   std::numeric_limits<qint32>::max());
    if (!v)
        vb::Raise(vb::err::Overflow, QStringLiteral("TextoAEntero"));
    return static_cast<qint32>(*v);
}

// The date of a value: a date, or a text that VB reads as one.
QDateTime fechaDe(const QVariant& fecha, const char* fuente)
{
    if (fecha.isValid() && fecha.isNull())
        vb::Raise(vb::err::InvalidUseOfNull, QString::fromLatin1(fuente));
    if (!fecha.isValid())
        vb::Raise(vb::err::TypeMismatch, QString::fromLatin1(fuente));
    if (fecha.metaType().id() == QMetaType::QDate)
        return QDateTime(fecha.toDate(), QTime(0, 0));
    if (fecha.metaType().id() == QMetaType::QDateTime)
        return fecha.toDateTime();
    const QString texto = fecha.toString().trimmed();
    if (texto.isEmpty())
        vb::Raise(vb::err::TypeMismatch, QString::fromLatin1(fuente));
    return vb::CDate(QVariant(texto));
}

} // namespace

void Funciones::EstablecerDialectoSQL(DialectoSQL dialecto)
{
    dialectoSQL.store(dialecto);
}

Funciones::DialectoSQL Funciones::DialectoSQLActual()
{
    return dialectoSQL.load();
}

QVariant Funciones::ValorNoNulo(const QVariant& valor) const
{
    if (esNulo(valor))
        return vacio();
    return valor;
}

QString Funciones::CarpetaConBarra(const QString& carpeta) const
{
    if (carpeta.isEmpty() || carpeta.endsWith('/') || carpeta.endsWith('\\'))
        return carpeta;
    return carpeta + QLatin1Char('/');
}

QString Funciones::QuitarTexto(const QString& texto, const QString& a, const QString& b) const
{
    QString r = texto;
    if (!a.isEmpty())
        r = vb::Replace(r, a, vacio(), 1, -1, vb::Compare::Text);
    if (!b.isEmpty())
        r = vb::Replace(r, b, vacio(), 1, -1, vb::Compare::Text);
    return r;
}

QString Funciones::ReemplazarTexto(const QString& texto, const QString& buscado,
                                   const QString& reemplazo) const
{
    if (buscado.isEmpty())
        return texto;
    return vb::Replace(texto, buscado, reemplazo, 1, -1, vb::Compare::Text);
}

QString Funciones::ReemplazarCadena(const QString& texto, const QString& buscado,
                                    const QString& reemplazo) const
{
    return ReemplazarTexto(texto, buscado, reemplazo);
}

QString Funciones::AlinearIzquierda(const QString& texto, int ancho) const
{
    if (ancho <= 0)
        return vacio();
    if (texto.size() >= ancho)
        return texto.left(ancho);
    return texto + QString(ancho - texto.size(), QLatin1Char(' '));
}

QString Funciones::AlinearDerecha(const QString& texto, int ancho) const
{
    if (ancho <= 0)
        return vacio();
    if (texto.size() >= ancho)
        return texto.left(ancho);
    return QString(ancho - texto.size(), QLatin1Char(' ')) + texto;
}

vb::Currency Funciones::TextoAMoneda(const QString& texto) const
{
    return monedaDe(numeroRegional(texto), "TextoAMoneda");
}

vb::Currency Funciones::TextoAMoneda(const QVariant& valor) const
{
    if (esNulo(valor))
        return vb::Currency();
    if (esTextoOFecha(valor))
        return TextoAMoneda(valor.toString());
    if (valor.metaType().id() == QMetaType::Double || valor.metaType().id() == QMetaType::Float)
        return vb::Currency::fromDouble(valor.toDouble());   // CCur's own rounding of a Double
    if (auto n = numeroDeVariante(valor))
        return monedaDe(n, "TextoAMoneda");
    return TextoAMoneda(valor.toString());
}

qint32 Funciones::TextoAEntero(const QString& texto) const
{
    return enteroDe(numeroRegional(texto));
}

qint32 Funciones::TextoAEntero(const QVariant& valor) const
{
    if (esNulo(valor))
        return 0;
    if (esTextoOFecha(valor))
        return TextoAEntero(valor.toString());
    if (auto n = numeroDeVariante(valor))
        return enteroDe(n);
    return TextoAEntero(valor.toString());
}

int Funciones::ContarPalabras(const QString& texto) const
{
    int palabras = 0;
    bool dentro = false;
    for (QChar c : texto) {
        const bool separador = c == QLatin1Char(' ') || c == QLatin1Char('\t')
            || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0xA0);
        if (separador) {
            dentro = false;
        } else if (!dentro) {
            dentro = true;
            ++palabras;
        }
    }
    return palabras;
}

QString Funciones::FechaFormula(const QVariant& fecha) const
{
    const QDate d = fechaDe(fecha, "FechaFormula").date();
    return QStringLiteral("Date(%1,%2,%3)").arg(d.year()).arg(d.month()).arg(d.day());
}

QString Funciones::FechaSQL(const QVariant& fecha) const
{
    const QDateTime dt = fechaDe(fecha, "FechaSQL");
    const bool conHora = dt.time() != QTime(0, 0);
    switch (DialectoSQLActual()) {
    case DialectoSQL::SqlServer:
        return QLatin1Char('\'')
            + dt.toString(conHora ? QStringLiteral("yyyyMMdd HH:mm:ss") : QStringLiteral("yyyyMMdd"))
            + QLatin1Char('\'');
    case DialectoSQL::Oracle:
        return conHora ? QStringLiteral("TO_DATE('%1','DD/MM/YYYY HH24:MI:SS')")
                             .arg(dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")))
                       : QStringLiteral("TO_DATE('%1','DD/MM/YYYY')")
                             .arg(dt.toString(QStringLiteral("dd/MM/yyyy")));
    case DialectoSQL::SQLite:
        break;
    }
    return QLatin1Char('\'')
        + dt.toString(conHora ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("yyyy-MM-dd"))
        + QLatin1Char('\'');
}

QString Funciones::CodigoParaConsulta(const QVariant& codigo, int ancho) const
{
    const QString c = vb::Trim(comoTexto(codigo));
    if (ancho <= 0 || c.isEmpty() || c.size() >= ancho)
        return c;
    for (QChar ch : c)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return c;
    return QString(ancho - c.size(), QLatin1Char(' ')) + c;
}

QString Funciones::LimpiarTexto(const QString& texto) const
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\r')
            && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
            continue;
        r.append(c);
    }
    return vb::Trim(r);
}

QString Funciones::NombreMes(int mes) const
{
    if (mes < 1 || mes > 12)
        vb::Raise(vb::err::InvalidProcedureCall, QStringLiteral("NombreMes"));
    return nombresDeMeses().at(mes - 1);
}

int Funciones::NumeroMes(const QString& nombre) const
{
    const QString t = nombre.trimmed();
    if (!t.isEmpty()) {
        bool esNumero = false;
        const int n = t.toInt(&esNumero);
        if (esNumero && n >= 1 && n <= 12)
            return n;
        const QStringList& propios = nombresDeMeses();
        const vb::RegionalSettings& r = vb::Regional();
        for (int i = 0; i < 12; ++i) {
            const QStringList candidatos{propios.at(i), propios.at(i).left(3),
                                         r.monthNames.value(i), r.monthAbbreviations.value(i)};
            for (const QString& c : candidatos)
                if (!c.isEmpty() && t.compare(c, Qt::CaseInsensitive) == 0)
                    return i + 1;
        }
        if (t.compare(QLatin1String("Setiembre"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("Set"), Qt::CaseInsensitive) == 0)
            return 9;
    }
    vb::Raise(vb::err::TypeMismatch, QStringLiteral("NumeroMes"));
}

void Funciones::PartesRuta(const QString& ruta, QString& carpeta, QString& nombre,
                           QString& nombreConExtension, QString& extension) const
{
    const qsizetype barra = std::max(ruta.lastIndexOf('/'), ruta.lastIndexOf('\\'));
    carpeta = ruta.left(barra + 1);
    nombreConExtension = ruta.mid(barra + 1);
    const qsizetype punto = nombreConExtension.lastIndexOf('.');
    if (punto < 0) {
        nombre = nombreConExtension;
        extension = vacio();
    } else {
        nombre = nombreConExtension.left(punto);
        extension = nombreConExtension.mid(punto + 1);
    }
}

QString Funciones::TextoCampoFijo(const QString& campo) const
{
    const qsizetype nul = campo.indexOf(QChar(0));
    return vb::RTrim(nul < 0 ? campo : campo.left(nul));
}

bool Funciones::EstaEnLista(const QVariant& valor, const QVariantList& lista) const
{
    const QString v = comoTexto(valor);
    for (const QVariant& item : lista)
        if (v.compare(comoTexto(item), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool Funciones::EstaEnLista(const QString& valor, const QStringList& lista) const
{
    return lista.contains(valor, Qt::CaseInsensitive);
}

Funciones& gFunciones()
{
    static Funciones instance;
    return instance;
}

} // namespace maker
