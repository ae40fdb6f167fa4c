#pragma once

#include <QString>

namespace maker {

// The machine services of the maker's library.
class ServiciosSistema {
public:
    // The workstation's host name in capitals; the same in every run on that machine.
    QString NombreEquipo() const;
    // The login name of the user running the program.
    QString UsuarioWindows() const;
    // The user's private folder for temporary files, ending in "/".
    QString CarpetaTemporal() const;

    // Opens a file, a folder or a link with the desktop's program for it, as the shell's
    // "execute" did: the window and the show mode have no meaning here; the operation may be
    // empty, "open" or "explore"; a path between double quotes loses them. With parameters the
    // file is taken as a program and started with them as its arguments (split as a command
    // line is, without a shell), in the folder given. The answer is above 32 when it worked,
    // else 2 (file not found), 31 (nothing to open it with) or 0 (it could not be started).
    long EjecutarArchivo(qintptr ventana, const QString& operacion, const QString& archivo,
                         const QString& parametros, const QString& carpeta, int modo) const;
    long EjecutarArchivo(const QString& archivo, int modo = 1) const;

    // Answers of EjecutarArchivo.
    static constexpr long kAbierto = 42;
    static constexpr long kArchivoNoEncontrado = 2;
    static constexpr long kSinPrograma = 31;
    static constexpr long kNoIniciado = 0;
};

// The shared instance, created on first use.
ServiciosSistema& gSistema();

} // namespace maker
