#include "lookup/MascaraConsulta.h"

#include "platform/ado/SqlTokens.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFiles.h"
#include "platform/vb/VbStrings.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace lookup {

namespace {

constexpr char16_t kCaracter255 = 0x00FF;

bool escribirCampo(QByteArray& registro, int pos, int largo, const QString& texto, const char* nombre,
                   QString* error)
{
    bool sinPerdida = true;
    QByteArray bytes = vb::EncodeCp1252(texto, &sinPerdida);
    if (!sinPerdida) {
        if (error)
            *error = QStringLiteral("%1: \"%2\" tiene caracteres que Windows-1252 no guarda")
                         .arg(QLatin1String(nombre), texto);
        return false;
    }
    if (bytes.size() > largo) {
        if (error)
            *error = QStringLiteral("%1: \"%2\" pasa de %3 caracteres").arg(QLatin1String(nombre), texto).arg(largo);
        return false;
    }
    bytes.append(QByteArray(largo - bytes.size(), ' '));
    registro.replace(pos, largo, bytes);
    return true;
}

// Only characters a person writes, besides the fill (characters 0 and 255).
bool soloImprimibles(const QString& campo)
{
    for (QChar c : campo)
        if (c.unicode() != 0 && c.unicode() != kCaracter255 && !c.isPrint())
            return false;
    return true;
}

// A table, view or column name, as the program writes one: plain or between brackets, with
// its owner or table in front when it has one.
bool esNombre(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^(\[[^\[\]]+\]|[A-Za-z_#@][A-Za-z0-9_#@$]*)(\.(\[[^\[\]]+\]|[A-Za-z_#@][A-Za-z0-9_#@$]*|\*))*$)"));
    return re.match(texto).hasMatch();
}

// A condition whose literals, quoted names and parentheses close, with no ";" that would end it
// nor a "--" comment that would hide the rest of the statement it goes into.
bool esCondicion(const QString& texto)
{
    const ado::SqlScan scan = ado::scanSql(texto);
    if (!scan.complete)
        return false;
    int parentesis = 0;
    for (const ado::SqlToken& t : scan.tokens) {
        if (t.isOperator(QLatin1String("(")))
            ++parentesis;
        else if (t.isOperator(QLatin1String(")")) && --parentesis < 0)
            return false;
        else if (t.kind == ado::SqlToken::Semicolon)
            return false;
        else if (t.kind == ado::SqlToken::Comment && t.text.startsWith(QLatin1String("--")))
            return false;
    }
    return parentesis == 0;
}

} // namespace

bool RegistroMascaraValido(const MascaraConsulta& m)
{
    for (const QString* campo : {&m.Reservado1, &m.Tabla, &m.Columnas, &m.Criterio, &m.Reservado2})
        if (!soloImprimibles(*campo))
            return false;
    if (!esNombre(m.TablaLimpia()))
        return false;
    const QString columnas = m.ColumnasLimpias();
    if (columnas != QLatin1String("*")) {
        for (const QString& columna : columnas.split(u','))
            if (!esNombre(columna.trimmed()))
                return false;
    }
    return esCondicion(m.CriterioLimpio());
}

QString QuitarRelleno(const QString& texto)
{
    QString limpio;
    limpio.reserve(texto.size());
    for (QChar c : texto) {
        if (c.unicode() != 0 && c.unicode() != kCaracter255)
            limpio.append(c);
    }
    return limpio;
}

QString MascaraConsulta::TablaLimpia() const { return vb::Trim(QuitarRelleno(Tabla)); }

QString MascaraConsulta::CriterioLimpio() const { return vb::Trim(QuitarRelleno(Criterio)); }

QString MascaraConsulta::ColumnasLimpias() const
{
    // The fill goes here too: a NUL left in the list would cut the statement short.
    QString columnas = vb::Trim(QuitarRelleno(Columnas).replace(u'|', u','));
    if (columnas.startsWith(u','))
        columnas.remove(0, 1);
    if (columnas.endsWith(u','))
        columnas.chop(1);
    if (vb::Trim(columnas).isEmpty())
        return QStringLiteral("*");
    return columnas;
}

MascaraConsulta LeerRegistroMascara(const QByteArray& registro)
{
    QByteArray completo = registro.left(MascaraConsulta::kLargoRegistro);
    if (completo.size() < MascaraConsulta::kLargoRegistro)
        completo.append(QByteArray(MascaraConsulta::kLargoRegistro - completo.size(), ' '));
    MascaraConsulta m;
    m.Reservado1 = vb::FixedField(completo, MascaraConsulta::kPosReservado1, MascaraConsulta::kLargoReservado1);
    m.Tabla = vb::FixedField(completo, MascaraConsulta::kPosTabla, MascaraConsulta::kLargoTabla);
    m.Columnas = vb::FixedField(completo, MascaraConsulta::kPosColumnas, MascaraConsulta::kLargoColumnas);
    m.Criterio = vb::FixedField(completo, MascaraConsulta::kPosCriterio, MascaraConsulta::kLargoCriterio);
    m.Reservado2 = vb::FixedField(completo, MascaraConsulta::kPosReservado2, MascaraConsulta::kLargoReservado2);
    return m;
}

std::optional<QByteArray> EscribirRegistroMascara(const MascaraConsulta& m, QString* error)
{
    QByteArray registro(MascaraConsulta::kLargoRegistro, ' ');
    if (!escribirCampo(registro, MascaraConsulta::kPosReservado1, MascaraConsulta::kLargoReservado1, m.Reservado1,
                       "Reservado1", error)
        || !escribirCampo(registro, MascaraConsulta::kPosTabla, MascaraConsulta::kLargoTabla, m.Tabla, "Tabla", error)
        || !escribirCampo(registro, MascaraConsulta::kPosColumnas, MascaraConsulta::kLargoColumnas, m.Columnas,
                          "Columnas", error)
        || !escribirCampo(registro, MascaraConsulta::kPosCriterio, MascaraConsulta::kLargoCriterio, m.Criterio,
                          "Criterio", error)
        || !escribirCampo(registro, MascaraConsulta::kPosReservado2, MascaraConsulta::kLargoReservado2, m.Reservado2,
                          "Reservado2", error))
        return std::nullopt;
    return registro;
}

std::optional<MascaraConsulta> BuscarMascara(const QString& ruta, const QString& tabla)
{
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile())
        return std::nullopt;
    const QString buscada = vb::Trim(tabla);
    try {
        vb::RecordFile archivo(ruta, MascaraConsulta::kLargoRegistro, vb::RecordFile::Access::ReadOnly);
        const qint64 registros = archivo.RecordCount() + (archivo.PartialRecordBytes() > 0 ? 1 : 0);
        for (qint64 n = 1; n <= registros; ++n) {
            // The zero bytes that pad a short last record are fill like any other.
            MascaraConsulta m = LeerRegistroMascara(archivo.Get(n));
            // A damaged record is no definition: its bytes never reach a statement.
            if (m.TablaLimpia().compare(buscada, Qt::CaseInsensitive) == 0 && RegistroMascaraValido(m))
                return m;
        }
    } catch (const vb::VbError&) {
        // An unreadable file is no definition: the look-up builds its own statement.
    }
    return std::nullopt;
}

} // namespace lookup
