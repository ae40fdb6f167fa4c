#pragma once

#include <QString>

namespace app {

// The items of the suite's command line that start-up reads.
struct LineaComandos {
    QString menu;
    QString server;
    QString dbName;
    QString usuario;
    QString password;
    QString usuarioLogeado;
};

// The launch marker every program of the suite is started with.
inline constexpr const char* kMarcaAcceso = "kbzu@";

// True when the command line carries the launch marker, in any letter case.
bool TieneMarcaAcceso(const QString& linea);

// The value of one item: the key (any letter case) where it stands as an item name, that is
// followed after optional blanks by "="; the value runs to the next ";" (to the end of the text
// when none follows), loses every "=" and is trimmed. A key that is not there gives "".
QString ValorDeClave(const QString& linea, const QString& clave);

// The six keys start-up reads: "@Menu", "@Server", "@DbName", "@Usuario", "@Password",
// "@UsuarioLogeado".
LineaComandos LeerLineaComandos(const QString& linea);

// The arguments part of the process command line, as one text.
QString LineaComandosProceso();

} // namespace app
