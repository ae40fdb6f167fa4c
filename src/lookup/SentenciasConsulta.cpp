#include "lookup/SentenciasConsulta.h"

#include "platform/ado/SqlTokens.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

#include <limits>

namespace lookup {

namespace {

constexpr Qt::CaseSensitivity CI = Qt::CaseInsensitive;

bool iguales(const QString& a, const QString& b) { return a.compare(b, CI) == 0; }

bool enBlanco(const QString& s) { return vb::Trim(s).isEmpty(); }

// Every occurrence replaced, letter case ignored.
QString reemplazar(const QString& texto, const QString& buscado, const QString& reemplazo)
{
    QString r = texto;
    return r.replace(buscado, reemplazo, CI);
}

// Where the clause that begins with `palabras` stands in the statement's outer query; -1 when it
// has none. Words inside literals, quoted names, comments or a sub-query are not the clause.
qsizetype posicionClausula(const QString& sql, std::initializer_list<QLatin1String> palabras)
{
    const ado::SqlScan scan = ado::scanSql(sql);
    const int k = scan.find(palabras);
    return k < 0 ? -1 : scan.tokens[size_t(k)].position;
}

qsizetype posicionOrden(const QString& sql)
{
    return posicionClausula(sql, {QLatin1String("ORDER"), QLatin1String("BY")});
}

// Cuts the statement where its ORDER BY begins: `cuerpo` gets what stands before it, `orden` the
// clause. Both stay as they are when there is none.
void partirEnOrden(const QString& sql, QString& cuerpo, QString& orden)
{
    const qsizetype p = posicionOrden(sql);
    if (p >= 0) {
        orden = sql.mid(p);
        cuerpo = sql.left(p);
    }
}

bool tieneWhere(const QString& sql)
{
    return posicionClausula(sql, {QLatin1String("WHERE")}) >= 0;
}

} // namespace

QString IdentificadorSql(const QString& nombre)
{
    QString dentro = nombre;
    dentro.replace(QStringLiteral("]"), QStringLiteral("]]"));
    return u'[' + dentro + u']';
}

QString EnvolverCondicion(const QString& where)
{
    if (vb::Trim(where).size() > 1 && !where.startsWith(u'('))
        return QStringLiteral(" (") + where + QStringLiteral(") ");
    return where;
}

int LimiteFilas(const QString& topConsArt)
{
    double n = 0;
    try {
        n = vb::Round(vb::Val(topConsArt));
    } catch (const vb::VbError&) {
        n = 0;
    }
    // A limit that SQL cannot take (none, negative or beyond a Long) is the usual thousand rows.
    if (n <= 0 || n > std::numeric_limits<qint32>::max())
        return 1000;
    return static_cast<int>(n);
}

bool EsSentenciaTerminada(const QString& sql) { return sql.contains(QStringLiteral("SELECT"), CI); }

QString SentenciaTerminada(const QString& sql, QString& where)
{
    QString sentencia = sql;
    if (sentencia.contains(QStringLiteral("V_MA_ARTICULOS"), CI))
        sentencia = reemplazar(sentencia, QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("VT_MA_ARTICULOS"));
    if (!enBlanco(where)) {
        if (!tieneWhere(where))
            where = QStringLiteral(" WHERE ") + where;
        sentencia += where;
    }
    return sentencia;
}

SentenciaMascara SentenciaDesdeMascara(const MascaraConsulta& mascara, int top, QString& campoBusqueda,
                                       const QString& where)
{
    SentenciaMascara r;
    QString tabla = mascara.TablaLimpia();
    const QString columnas = mascara.ColumnasLimpias();
    if (campoBusqueda.isEmpty()) {
        const qsizetype coma = columnas.indexOf(u',');
        if (coma < 0) {
            r.faltaCampoBusqueda = true;
            return r;
        }
        campoBusqueda = columnas.left(coma);
    }
    QString condicion = mascara.CriterioLimpio();
    if (enBlanco(condicion) && !enBlanco(where))
        condicion = where;
    if (iguales(tabla, QStringLiteral("VT_PROVEEDORES")) || iguales(tabla, QStringLiteral("VT_CLIENTES"))) {
        if (enBlanco(condicion))
            condicion = QStringLiteral("Dada_De_Baja = 0");
    }
    if (iguales(tabla, QStringLiteral("V_MA_ARTICULOS"))) {
        tabla = QStringLiteral("VT_MA_ARTICULOS");
        if (enBlanco(condicion))
            condicion = QStringLiteral("SUSPENDIDO = 0");
    }
    const QString w = enBlanco(condicion) ? QString() : QStringLiteral(" WHERE ");
    const QString cabeza = QStringLiteral("SELECT TOP ") + QString::number(top) + u' ' + columnas
                           + QStringLiteral(" FROM ") + tabla;
    if (!campoBusqueda.isEmpty())
        r.sentencia = cabeza + QStringLiteral("  with(nolock) ") + w + condicion + QStringLiteral(" ORDER BY ")
                      + campoBusqueda;
    else
        r.sentencia = cabeza + QStringLiteral(" with(nolock) ") + w + condicion;
    return r;
}

bool TieneColumnasFijas(const QString& sql)
{
    return iguales(sql, QStringLiteral("V_TA_Unidad")) || iguales(sql, QStringLiteral("V_TA_DEPOSITO"))
           || iguales(sql, QStringLiteral("V_TA_STATUS"));
}

ColumnasIncorporadas ElegirColumnasIncorporadas(const QString& sql, const QStringList& campos,
                                                const QString& campoBusqueda)
{
    ColumnasIncorporadas r;
    r.campoBusqueda = campoBusqueda;
    r.campoOrden = campoBusqueda;
    if (iguales(sql, QStringLiteral("V_TA_Unidad"))) {
        r.columnas = QStringLiteral("Descripcion,IdUnidad");
        r.campoBusqueda = r.campoOrden = QStringLiteral("IdUnidad");
        return r;
    }
    if (iguales(sql, QStringLiteral("V_TA_DEPOSITO"))) {
        r.columnas = QStringLiteral("Descripcion,Unidad,IdDeposito");
        r.campoBusqueda = r.campoOrden = QStringLiteral("IdDeposito");
        return r;
    }
    if (iguales(sql, QStringLiteral("V_TA_STATUS"))) {
        r.columnas = QStringLiteral("Descripcion,Tipo,CodigoEstado");
        r.campoBusqueda = r.campoOrden = QStringLiteral("CodigoEstado");
        return r;
    }

    const bool vistaConId = iguales(sql, QStringLiteral("v_mv_mutuales")) || iguales(sql, QStringLiteral("V_MV_TROPA_STOCK"));
    QString columnas;
    for (const QString& nombre : campos) {
        const bool sello = iguales(nombre, QStringLiteral("ID")) || iguales(nombre, QStringLiteral("FECHAHORA_MODIFICACION"))
                           || iguales(nombre, QStringLiteral("FECHAHORA_GRABACION"));
        const bool descriptivo = iguales(nombre, QStringLiteral("DESCRIPCION")) || iguales(nombre, QStringLiteral("NOMBRE"))
                                 || iguales(nombre, QStringLiteral("DETALLE"));
        bool busca = false;
        if (sello) {
            if (!vistaConId)
                continue;
            busca = true;
        } else if (descriptivo) {
            busca = true;
        } else {
            busca = enBlanco(columnas);
        }
        // Field names go in as identifiers, so that a name with a blank or a reserved word works.
        columnas = IdentificadorSql(nombre) + u',' + columnas;
        if (busca) {
            r.campoBusqueda = nombre;
            r.campoOrden = IdentificadorSql(nombre);
        }
    }
    if (enBlanco(columnas))
        r.columnas = QStringLiteral(" * ");
    else
        r.columnas = columnas.endsWith(u',') ? columnas.chopped(1) : columnas;
    return r;
}

QString SentenciaIncorporada(const QString& sql, const ColumnasIncorporadas& columnas, int top, const QString& where)
{
    const QString condicion = u' ' + where;
    const QString w = enBlanco(condicion) ? QString() : QStringLiteral(" WHERE ");
    return QStringLiteral("SELECT TOP ") + QString::number(top) + u' ' + columnas.columnas + QStringLiteral(" FROM ")
           + sql + w + condicion + QStringLiteral(" ORDER BY ") + columnas.campoOrden;
}

QString ClaveDeSentencia(const QString& sql)
{
    const QString s = sql + u' ';
    const qsizetype p = posicionClausula(sql, {QLatin1String("FROM")});
    if (p < 0)
        return {};
    // VB positions: p + 4 is the blank after "from", the word ends at the first blank from p + 5.
    const qsizetype inicio = p + 4;
    qsizetype fin = s.indexOf(u' ', p + 5);
    if (fin < 0)
        fin = s.size();
    return vb::Trim(s.mid(inicio, fin - inicio));
}

Estrechamiento EstrecharSentencia(const QString& sql, const QString& sqlCuerpo, const QString& campo,
                                  const QString& texto, bool usaLike)
{
    Estrechamiento r;
    r.sqlCuerpo = sqlCuerpo;
    partirEnOrden(sql, r.sqlCuerpo, r.sqlCola);
    const qsizetype grupo = posicionClausula(sql, {QLatin1String("GROUP"), QLatin1String("BY")});
    if (grupo >= 0) {
        const QString s = sql.mid(grupo);
        if (!enBlanco(s))
            r.sqlCola = s;
        r.sqlCuerpo = sql.left(grupo);
    }
    QString calificador;
    if (r.sqlCuerpo.contains(QStringLiteral("stk_ma_articulos."), CI))
        calificador = QStringLiteral("stk_ma_articulos.");
    if (r.sqlCuerpo.contains(QStringLiteral("v_ma_articulos."), CI))
        calificador = QStringLiteral("v_ma_articulos.");
    const QString union_ = tieneWhere(sql) ? QStringLiteral(" and ") : QStringLiteral(" where ");
    if (usaLike) {
        QString palabras = texto;
        palabras.replace(u' ', u'%');
        r.valor = u'%' + palabras + u'%';
    } else {
        QString inicio = texto;
        inicio.replace(u'*', u'%');
        r.valor = inicio + u'%';
    }
    r.sql = r.sqlCuerpo + union_ + calificador + IdentificadorSql(campo) + QStringLiteral(" like ? ") + r.sqlCola;
    r.sqlCuerpo = r.sql;
    return r;
}

bool TieneOrden(const QString& sql) { return posicionOrden(sql) >= 0; }

QString OrdenarSentenciaPorFecha(const QString& sql, const QString& columna, bool* ordenada)
{
    if (TieneOrden(sql)) {
        if (ordenada)
            *ordenada = false;
        return sql;
    }
    if (ordenada)
        *ordenada = true;
    QString s = sql + QStringLiteral(" order by ") + IdentificadorSql(columna);
    if (iguales(columna, QStringLiteral("fechahorafinromaneo")))
        s += QStringLiteral(" desc ");
    return s;
}

FiltroArbol FiltrarArbol(const QString& sql, const QString& texto)
{
    FiltroArbol r;
    r.base = sql;
    partirEnOrden(sql, r.base, r.orden);
    const QString union_ = tieneWhere(sql) ? QStringLiteral(" and ") : QStringLiteral(" where ");
    r.sql = r.base + union_ + QStringLiteral("Descripcion like ? ") + r.orden;
    r.valor = u'%' + texto + u'%';
    r.base = r.sql;
    return r;
}

int ContarMarcadores(const QString& sql)
{
    return ado::scanSql(sql).markerCount();
}

} // namespace lookup
