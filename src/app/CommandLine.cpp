#include "app/CommandLine.h"

#include "platform/maker/Funciones.h"
#include "platform/vb/VbStrings.h"

#include <QCoreApplication>
#include <QStringList>

namespace app {

bool TieneMarcaAcceso(const QString& linea)
{
    return linea.contains(QLatin1String(kMarcaAcceso), Qt::CaseInsensitive);
}

QString ValorDeClave(const QString& linea, const QString& clave)
{
    if (clave.isEmpty())
        return {};
    qsizetype desde = 0;
    while (true) {
        const qsizetype pos = linea.indexOf(clave, desde, Qt::CaseInsensitive);
        if (pos < 0)
            return {};
        const qsizetype finClave = pos + clave.size();
        qsizetype i = finClave;
        while (i < linea.size() && linea.at(i) == QLatin1Char(' '))
            ++i;
        if (i < linea.size() && linea.at(i) == QLatin1Char('=')) {
            // A suite program always ends its items with ";"; a last item without one runs to
            // the end of the text.
            qsizetype fin = linea.indexOf(QLatin1Char(';'), finClave);
            if (fin < 0)
                fin = linea.size();
            const QString crudo = linea.mid(finClave, fin - finClave);
            return vb::Trim(maker::gFunciones().QuitarTexto(crudo, QStringLiteral("=")));
        }
        // "@Usuario" inside "@UsuarioLogeado=" is not the item "@Usuario".
        desde = pos + 1;
    }
}

LineaComandos LeerLineaComandos(const QString& linea)
{
    LineaComandos r;
    r.menu = ValorDeClave(linea, QStringLiteral("@Menu"));
    r.server = ValorDeClave(linea, QStringLiteral("@Server"));
    r.dbName = ValorDeClave(linea, QStringLiteral("@DbName"));
    r.usuario = ValorDeClave(linea, QStringLiteral("@Usuario"));
    r.password = ValorDeClave(linea, QStringLiteral("@Password"));
    r.usuarioLogeado = ValorDeClave(linea, QStringLiteral("@UsuarioLogeado"));
    return r;
}

QString LineaComandosProceso()
{
    if (!QCoreApplication::instance())
        return {};
    return QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
}

} // namespace app
