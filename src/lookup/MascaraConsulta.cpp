#include "lookup/MascaraConsulta.h"

#include "platform/vb/Cp1252.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFiles.h"
#include "platform/vb/VbStrings.h"

#include <QFileInfo>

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

} // namespace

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
            if (m.TablaLimpia().compare(buscada, Qt::CaseInsensitive) == 0)
                return m;
        }
    } catch (const vb::VbError&) {
        // An unreadable file is no definition: the look-up builds its own statement.
    }
    return std::nullopt;
}

} // namespace lookup
