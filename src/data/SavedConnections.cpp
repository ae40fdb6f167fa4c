#include "data/SavedConnections.h"

#include "data/LibraryBridge.h"
#include "platform/sys/Folders.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/VbError.h"

#include <QFile>
#include <QFileInfo>

namespace data {

namespace {
const QString kArchivo = QStringLiteral("BASES.TXT");
}

QString ClaveConexion(const QString& dbName, const QString& servidor)
{
    QString srv = servidor.toUpper().trimmed();
    const qsizetype colon = srv.indexOf(u':');
    if (colon >= 0)
        srv = srv.left(colon);
    return dbName.toUpper().trimmed() + QStringLiteral(" / ") + srv;
}

QString RutaBasesLectura()
{
    return sys::readPath(kArchivo);
}

QString RutaBasesEscritura()
{
    const QString out = sys::outputPath(kArchivo);
    const QString in = sys::programPath(kArchivo);
    // Moving to the user's folder must not lose the connections the program folder lists.
    if (out != in && !QFileInfo::exists(out) && QFileInfo::exists(in))
        QFile::copy(in, out);
    return out;
}

QStringList ItemsBases(const QString& text)
{
    QStringList items;
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool expectItem = false; // a "," was read: an item follows, even an empty one
    auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    auto isEol = [](QChar c) { return c == u'\r' || c == u'\n'; };
    auto skipEol = [&] {
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        ++i;
    };
    while (i < n || expectItem) {
        while (i < n && isBlank(text[i]))
            ++i;
        if (i >= n || isEol(text[i])) {
            if (expectItem)
                items << QString();
            // A line with nothing on it holds no item.
            expectItem = false;
            if (i < n)
                skipEol();
            continue;
        }
        QString item;
        if (text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            const qsizetype stop = close < 0 ? n : close;
            item = text.mid(i + 1, stop - i - 1);
            i = close < 0 ? n : close + 1;
            while (i < n && text[i] != u',' && !isEol(text[i]))
                ++i;
        } else {
            const qsizetype from = i;
            while (i < n && text[i] != u',' && !isEol(text[i]))
                ++i;
            item = text.mid(from, i - from).trimmed();
        }
        items << item;
        expectItem = false;
        if (i < n && text[i] == u',') {
            ++i;
            expectItem = true;
        } else if (i < n) {
            skipEol();
        }
    }
    return items;
}

QList<ConexionGuardada> LeerBases(const QString& path)
{
    QList<ConexionGuardada> out;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return out;
    const QStringList items = ItemsBases(vb::ReadTextFileCp1252(path));
    for (qsizetype i = 0; i < items.size(); i += 5) {
        if (i + 5 > items.size())
            throw vb::VbError(62, QStringLiteral("La entrada se ha pasado del final del archivo"));
        out.append({items[i], items[i + 1], items[i + 2], items[i + 3], items[i + 4]});
    }
    return out;
}

bool BuscarBase(const QString& path, const QString& nombre, ConexionGuardada& out)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    const QStringList items = ItemsBases(vb::ReadTextFileCp1252(path));
    const QString wanted = nombre.trimmed();
    for (qsizetype i = 0; i < items.size(); i += 5) {
        if (i + 5 > items.size())
            throw vb::VbError(62, QStringLiteral("La entrada se ha pasado del final del archivo"));
        if (items[i].trimmed() == wanted) {
            out = {items[i], items[i + 1], items[i + 2], DecodificarClave(items[i + 3]), items[i + 4]};
            return true;
        }
    }
    return false;
}

void GrabarBaseEn(const QString& path, const QString& clave, const QString& base,
                  const QString& usuario, const QString& password, const QString& servidor)
{
    QString last;
    if (QFileInfo::exists(path)) {
        const QString text = vb::ReadTextFileCp1252(path);
        const qsizetype p = text.lastIndexOf(QStringLiteral("\r\n"));
        last = p < 0 ? text : text.mid(p + 2);
    }
    const QString guardada = CodificarClave(password);
    QString record;
    // A file that ends without a line break gets one before the new record.
    if (!last.trimmed().isEmpty())
        record += u'\r';
    record += clave.trimmed() + u',' + base.trimmed() + u',' + usuario.trimmed() + u','
        + guardada.trimmed() + u',' + servidor.trimmed() + QStringLiteral("\r\n");
    vb::AppendTextFileCp1252(path, record);
}

void GrabarBase(const QString& clave, const QString& base, const QString& usuario,
                const QString& password, const QString& servidor)
{
    GrabarBaseEn(RutaBasesEscritura(), clave, base, usuario, password, servidor);
}

} // namespace data
