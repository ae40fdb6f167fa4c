#include "sending/modHelpDeskWeb.h"

#include "sending/ServiciosWeb.h"

#include "app/Configuracion.h"
#include "platform/vb/VbStrings.h"

#include <QRandomGenerator>

namespace sending {

QString LinkPresupuestoWeb(const QString& cuenta, const QString& idContacto, bool flag)
{
    (void)flag;
    QString ib = vb::Trim(app::Cfg(QStringLiteral("DATABASE_ID_WEB")));
    if (ib.isEmpty())
        ib = QStringLiteral("106");
    const AjustesWeb ajustes = LeerAjustesWeb();
    return QStringLiteral("https://") + ajustes.hostPortal + ajustes.paginaPresupuesto + QStringLiteral("?id=") +
           CodificarParaURL(EnmascararId(cuenta)) + QStringLiteral("&ib=") + CodificarParaURL(ib) +
           QStringLiteral("&idc=") + CodificarParaURL(vb::Trim(idContacto));
}

QString EnmascararId(const QString& texto)
{
    QString resultado;
    resultado.reserve(texto.size() * 3);
    QRandomGenerator* azar = QRandomGenerator::global();
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar a = QLatin1Char(static_cast<char>('0' + azar->bounded(1, 10)));
        const QChar b = QLatin1Char(static_cast<char>('0' + azar->bounded(1, 10)));
        const QChar c = texto[i];
        switch (i % 3) {
        case 0:
            resultado += c;
            resultado += a;
            resultado += b;
            break;
        case 1:
            resultado += a;
            resultado += c;
            resultado += b;
            break;
        default:
            resultado += a;
            resultado += b;
            resultado += c;
            break;
        }
    }
    return resultado;
}

} // namespace sending
