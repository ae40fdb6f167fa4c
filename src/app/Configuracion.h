#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace data {
class DB_Dll;
}

namespace app {

// The table of the key/value settings; blank means "TA_CONFIGURACION".
inline QString gTablaConfiguracion = QStringLiteral("TA_CONFIGURACION");

// The stored value of the key (trimmed for the look-up), untrimmed; a single blank " " when the
// key has no row; the empty text when the read failed and the operator did not go on. `aux`
// receives ValorAux (empty when there is no row).
QString Cfg(const QString& clave, QString& aux);
QString Cfg(const QString& clave);
// The same, telling a read that failed (the operator did not go on) from a value: nothing then.
std::optional<QString> CfgLeida(const QString& clave);
// The same for a value a fill cannot do without: a read that failed raises
// kConfiguracionNoLeida instead of giving "".
constexpr long kConfiguracionNoLeida = 20601;
QString CfgRequerida(const QString& clave);
// The same through a data-access object of its own, without shared locks; "THEME" reads "1"
// when it is missing or blank.
QString CfgQX(const QString& clave, QString& aux);
QString CfgQX(const QString& clave);
// Writes one setting: the key's row is added when missing; CLAVE in capitals, VALOR the value's
// trimmed text, ValorAux only when `aux` is not empty.
void GrabaDfg(const QString& clave, const QVariant& valor, const QString& aux = {}, bool politicaNegocio = false,
              const QString& grupo = {});
// Loads gPeriodo ("PERIODO") and gConfidencialidad ("SS_CONFIDENCIALIDAD" equal to "SI").
void IniContable();
// False for "FALSE", "FALSO" and "0" in any case; true for anything else, "" included.
bool EsVerdadero(const QString& texto);
// The database server's clock, to the whole second (today at midnight when it gives no row).
QDateTime FechaServidor();

// The private data-access object of CfgQX (it shares the program's connection).
data::DB_Dll& BaseCfgQX();

} // namespace app
