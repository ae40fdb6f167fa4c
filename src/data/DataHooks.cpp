#include "data/DataHooks.h"

#include "data/frmAcceso.h"
#include "platform/ui/App.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Program.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace data {

DataHooks& hooks()
{
    static DataHooks h;
    return h;
}

int DialogoError(const vb::VbError& error, const QString& rutina)
{
    if (hooks().dialogoError)
        return hooks().dialogoError(error, rutina);
    const QString text = QStringLiteral("Ha ocurrido el Siguiente Error (") + QString::number(error.Number)
        + QStringLiteral(") ") + OcultarClaves(error.Description).trimmed();
    return ui::MsgBox(text, ui::vbAbortRetryIgnore + ui::vbCritical,
                      rutina.isEmpty() ? QStringLiteral("Aviso al operador") : rutina);
}

int ManejarError(const vb::VbError& error, int botones, const QString& rutina)
{
    if (hooks().manejarError)
        return hooks().manejarError(error, botones, rutina);
    return DialogoError(error, rutina);
}

void AplicarSkin(QWidget* form)
{
    if (hooks().aplicarSkin)
        hooks().aplicarSkin(form);
}

QString NombrePrograma()
{
    if (hooks().nombrePrograma)
        return hooks().nombrePrograma();
    return ui::App.EXEName();
}

QString TituloAplicacion()
{
    if (hooks().tituloAplicacion)
        return hooks().tituloAplicacion();
    return ui::App.Title();
}

RespuestaConexion PedirConexion(const QString& dbName, const QString& servidor, const QString& usuario,
                                const QString& password)
{
    if (hooks().pedirConexion)
        return hooks().pedirConexion(dbName, servidor, usuario, password);
    return PedirConexionConDialogo(dbName, servidor, usuario, password);
}

std::optional<QString> ElegirArchivo(const QString& titulo, const QString& filtro)
{
    if (hooks().elegirArchivo)
        return hooks().elegirArchivo(titulo, filtro);
    QString f = filtro;
    f.replace(u'|', u'(');
    const QString elegido = QFileDialog::getOpenFileName(nullptr, titulo, QString(), f + u')');
    if (elegido.isEmpty())
        return std::nullopt;
    return elegido;
}

QString OcultarClaves(const QString& text)
{
    // PWD=, Pwd=, Password=, "Jet OLEDB:Database Password=": the value runs to the next ";".
    static const QRegularExpression re(QStringLiteral(R"(((?:\bpwd|\bpassword)\s*=)[^;]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(re, QStringLiteral("\\1***"));
    return out;
}

} // namespace data
