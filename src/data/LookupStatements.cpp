#include "data/LookupStatements.h"

#include "data/RegionalHelpers.h"
#include "data/SqlLiterals.h"
#include "platform/ado/SqlTokens.h"
#include "platform/vb/VbError.h"

#include <cmath>

namespace data {

namespace {

[[noreturn]] void tiposNoCoinciden()
{
    throw vb::VbError(13, QStringLiteral("No coinciden los tipos"));
}

// A single-quoted literal whose inner quotes are all doubled, and nothing else.
bool esLiteralBienFormado(const QString& v)
{
    if (!v.startsWith(u'\''))
        return false;
    const ado::SqlScan scan = ado::scanSql(v);
    return scan.complete && scan.tokens.size() == 1 && scan.tokens[0].kind == ado::SqlToken::Literal;
}

} // namespace

long CodigoTipoDato(const QVariant& tipo, bool aceptarComilla)
{
    if (!tipo.isValid() || tipo.isNull())
        return 0;
    if (tipo.typeId() == QMetaType::QString) {
        const QString t = tipo.toString();
        if (aceptarComilla && t == QStringLiteral("'"))
            return 8;
        bool ok = false;
        const double d = t.trimmed().toDouble(&ok);
        if (!ok)
            tiposNoCoinciden();
        return long(std::lround(d));
    }
    bool ok = false;
    const double d = tipo.toDouble(&ok);
    if (!ok)
        tiposNoCoinciden();
    return long(std::lround(d));
}

QString LiteralFechaClave(const QString& valor, const LiteralesFecha& fechas)
{
    const QString v = valor.trimmed();
    QString content = v;
    if (v.size() >= 2 && v.startsWith(u'#') && v.endsWith(u'#'))
        content = v.mid(1, v.size() - 2);
    else if (esLiteralBienFormado(v))
        content = v.mid(1, v.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    QDateTime dt;
    const LectorFecha leer = fechas.leer ? fechas.leer : LectorFecha(&LeerFechaRegional);
    if (leer(content.trimmed(), dt) && dt.isValid() && fechas.fechaSQL)
        return fechas.fechaSQL(dt);
    // A literal the caller already wrote in a form the server reads ('20241231').
    if (esLiteralBienFormado(v))
        return v;
    tiposNoCoinciden();
}

QString NumeroClave(const QString& valor)
{
    if (!EsNumeroSQL(valor))
        tiposNoCoinciden();
    return valor;
}

QString SentenciaDatosTabla(const QString& tabla, const QString& valorBuscado, const QString& campo,
                            long tipo, const QString& condicion, bool usaTrim,
                            const LiteralesFecha& fechas)
{
    QString s = QStringLiteral("SELECT TOP 1 * FROM ") + tabla;
    switch (tipo) {
    case 8:
        if (usaTrim)
            s += QStringLiteral(" with(nolock)  WHERE LTRIM(RTRIM(") + campo + QStringLiteral(")) =")
                + ComillasSQL(valorBuscado.trimmed()) + u' ';
        else
            s += QStringLiteral(" with(nolock)  WHERE ") + campo + QStringLiteral(" =")
                + ComillasSQL(valorBuscado) + u' ';
        break;
    case 7:
        s += QStringLiteral(" with(nolock)  WHERE ") + campo + QStringLiteral(" = ")
            + LiteralFechaClave(valorBuscado, fechas) + u' ';
        break;
    case 3:
    case 4:
    case 5:
        s += QStringLiteral(" with(nolock)  WHERE ") + campo + QStringLiteral(" = ")
            + TextoNumero(valorBuscado).trimmed();
        break;
    default:
        s += QStringLiteral(" with(nolock)  WHERE ") + campo + QStringLiteral(" = ")
            + NumeroClave(valorBuscado);
        break;
    }
    if (!condicion.trimmed().isEmpty())
        s += QStringLiteral(" AND ") + condicion;
    else
        s += condicion;
    return s;
}

QString SentenciaExisteEnTabla(const QString& tabla, const QString& valorBuscado,
                               const QString& campo, long tipo, const QString& condicion,
                               const LiteralesFecha& fechas)
{
    if (!condicion.isEmpty()) {
        return QStringLiteral("SELECT TOP 1 * FROM ") + tabla + QStringLiteral(" with(nolock) ")
            + (condicion.contains(u" WHERE ", Qt::CaseInsensitive) ? QStringLiteral(" ")
                                                                   : QStringLiteral(" WHERE "))
            + condicion;
    }
    switch (tipo) {
    case 8:
        return QStringLiteral("SELECT TOP 1  * FROM ") + tabla
            + QStringLiteral(" with(nolock)  WHERE LTRIM(RTRIM(") + campo + QStringLiteral(")) =")
            + ComillasSQL(valorBuscado.trimmed());
    case 7:
        return QStringLiteral("SELECT TOP 1 * FROM ") + tabla + QStringLiteral(" with(nolock)  WHERE ")
            + campo + QStringLiteral(" = ") + LiteralFechaClave(valorBuscado, fechas) + u' ';
    case 3:
    case 4:
    case 5:
        return QStringLiteral("SELECT TOP 1 * FROM ") + tabla + QStringLiteral(" with(nolock)  WHERE ")
            + campo + QStringLiteral(" = ") + TextoNumero(valorBuscado).trimmed();
    default:
        return QStringLiteral("SELECT TOP 1 * FROM ") + tabla + QStringLiteral(" with(nolock)  WHERE ")
            + campo + QStringLiteral(" = ") + NumeroClave(valorBuscado);
    }
}

QString SentenciaExisteEnTablaST(const QString& tabla, const QString& valorBuscado,
                                 const QString& campo, long tipo, const QString& condicion,
                                 const LiteralesFecha& fechas)
{
    if (!condicion.isEmpty()) {
        return QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" with(nolock)  ")
            + (condicion.contains(u" WHERE ", Qt::CaseInsensitive) ? QStringLiteral(" ")
                                                                   : QStringLiteral(" WHERE "))
            + condicion;
    }
    const QString head = QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" with(nolock)   WHERE ") + campo;
    switch (tipo) {
    case 8:
        return head + QStringLiteral(" =") + ComillasSQL(valorBuscado);
    case 7:
        return head + QStringLiteral(" = ") + LiteralFechaClave(valorBuscado, fechas) + u' ';
    case 3:
    case 4:
    case 5:
        return head + QStringLiteral(" = ") + TextoNumero(valorBuscado).trimmed();
    default:
        return head + QStringLiteral(" = ") + NumeroClave(valorBuscado);
    }
}

QString SentenciaBuscaMaximo(const QString& tabla, const QString& campo, const QString& condicion)
{
    QString s = QStringLiteral("SELECT MAX(") + campo + QStringLiteral(") AS MAYOR FROM ") + tabla;
    if (!condicion.isNull())
        s += QStringLiteral(" WHERE ") + condicion.trimmed();
    return s;
}

QString SentenciaBuscaMinimo(const QString& tabla, const QString& campo, const QString& condicion)
{
    QString s = QStringLiteral("SELECT MIN(") + campo + QStringLiteral(") AS MENOR FROM ") + tabla
        + QStringLiteral("  with(nolock) ");
    if (!condicion.isNull())
        s += QStringLiteral(" WHERE ") + condicion.trimmed();
    return s;
}

QString SentenciaBuscaUltimoCodigo(const QString& tabla, const QString& campo,
                                   const QString& condicion)
{
    QString s = QStringLiteral("SELECT MAX(") + campo + QStringLiteral(") AS MAYOR FROM ") + tabla;
    if (!condicion.trimmed().isEmpty())
        s += QStringLiteral(" WHERE ") + condicion;
    return s;
}

QString CondicionSinArticulosCero(const QString& condicion)
{
    if (condicion.isEmpty())
        return QStringLiteral(" substring(ltrim(idarticulo),1,1)<>'0'");
    return condicion + QStringLiteral(" and substring(ltrim(idarticulo),1,1)<>'0'");
}

} // namespace data
