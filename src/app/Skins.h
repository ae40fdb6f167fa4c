#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace ui {
class Form;
class StatusBar;
} // namespace ui

namespace app {

// The skin of a style number: the file under the program folder and the settings file passed
// with it (1 Vista, 2 Luna, 3 Royale, 4 iTunes with "Normalitunes.ini", any other Office2007).
struct ArchivoSkin {
    QString ruta;       // relative, "Styles/Vista.cjstyles"
    QString ajustes;    // "" or "Normalitunes.ini"
};
ArchivoSkin ArchivoDeEstilo(int estilo);
// The user's style: "hv700pr.ini", section <USER>Styles, key "Styles", default "1"; its leading
// number rounded to a whole one (halves to even).
int EstiloDelUsuario();

// Applies the user's skin to a loading window, through its skin component "SkinFramework1"
// (a skin::SkinFramework); a window without one raises vb::VbError 730.
void AplicarSkin(ui::Form* ventana);
// The same for a window of a lower layer, which may carry no skin component: the skin is then
// given to the window itself.
void AplicarSkinAVentana(QWidget* ventana);
// Gives the window the program's icon (kept when the window already has one and none is found),
// then lets pending window messages run once.
void PrepararFormulario(ui::Form* ventana);
// The program's icon.
QIcon IconoPrograma();

// Fills the status bar of a journal dialog: the message, and once the connection, the cash
// register (added to the database when missing) and the version.
void CargarBarraEstado(ui::StatusBar* barra, const QString& mensaje);
// The cash register of CargarBarraEstado; empty until its first call.
inline QString gCajaActual;

} // namespace app

