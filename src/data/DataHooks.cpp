#include "data/DataHooks.h"

#include "data/frmAcceso.h"
#include "platform/maker/DialogoComun.h"
#include "platform/maker/DialogoError.h"
#include "platform/maker/Funciones.h"
#include "platform/ui/App.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Program.h"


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
    return maker::gFunciones().DialogoError(error, rutina);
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
    maker::DialogoComun dlg;
    dlg.Titulo(titulo);
    dlg.Filtro(filtro);
    if (!dlg.MostrarAbrir())
        return std::nullopt;
    return dlg.NombreArchivo();
}

QString OcultarClaves(const QString& text)
{
    return maker::OcultarClaves(text);
}

} // namespace data
