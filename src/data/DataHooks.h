#pragma once

#include "platform/vb/VbError.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace data {

// Shared state that the start-up code fills and the connection code reads and writes.
// The application user (from the command line, else typed in the connection dialog) and the
// password typed in that dialog.
inline QString gUsuarioLogeado;
inline QString gPasswordLogeado;
// True when the configuration asks for the journal to be confidential.
inline bool gConfidencialidad = false;

// What the connection dialog answered: accepted or not, the database and server boxes and the
// platform (0 SQL Server, above 0 Oracle).
struct RespuestaConexion {
    bool aceptar = false;
    QString dbName;
    QString servidor;
    int plataforma = 0;
};

// Services of the start-up code and of the maker's library windows that this folder calls up
// to. The start-up code installs them; until it does, the defaults below answer.
struct DataHooks {
    // The library's error dialog: shows the error with the routine name; 3 abort, 4 retry,
    // 5 ignore. Default: the maker's library's own.
    std::function<int(const vb::VbError& error, const QString& rutina)> dialogoError;
    // The central error dialog of the common units (buttons as MsgBox's style). Default: the
    // library's error dialog.
    std::function<int(const vb::VbError& error, int botones, const QString& rutina)> manejarError;
    // Applies the window skin to a form. Default: nothing.
    std::function<void(QWidget* form)> aplicarSkin;
    // The running program's file name without extension. Default: the executable's name.
    std::function<QString()> nombrePrograma;
    // The application's title. Default: the program's title.
    std::function<QString()> tituloAplicacion;
    // Asks the operator for the connection, the boxes filled with the values given. Default: the
    // connection dialog frmAcceso, shown modally.
    std::function<RespuestaConexion(const QString& dbName, const QString& servidor, const QString& usuario,
                                    const QString& password)>
        pedirConexion;
    // The open-file dialog: the chosen file, nothing when cancelled. Default: the library's
    // common dialog.
    std::function<std::optional<QString>(const QString& titulo, const QString& filtro)> elegirArchivo;
};

DataHooks& hooks();

int DialogoError(const vb::VbError& error, const QString& rutina = {});
int ManejarError(const vb::VbError& error, int botones = 18, const QString& rutina = {});
void AplicarSkin(QWidget* form);
QString NombrePrograma();
QString TituloAplicacion();
RespuestaConexion PedirConexion(const QString& dbName, const QString& servidor, const QString& usuario,
                                const QString& password);
std::optional<QString> ElegirArchivo(const QString& titulo, const QString& filtro);

// Connect strings and texts shown or logged with the values of their password keys hidden.
QString OcultarClaves(const QString& text);

} // namespace data
