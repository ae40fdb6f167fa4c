#pragma once

#include "platform/ado/Recordset.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbError.h"

#include <QString>
#include <QVariant>

#include <functional>

// What the document prints share: the station key, the report folder, values written into
// selection formulas, file checks and the statement-by-statement error handling of their
// routines.
namespace printing {

// The station key built afresh from the machine: workstation name, "|", user name.
QString ClaveEstacionNueva();

// The folder of the document report files, the program folder, ending in "/".
QString CarpetaReportes();

// A text value of a selection formula between single quotes, a quote inside doubled, so that
// no value can end the text and add to the condition.
QString TextoFormula(const QString& valor);
// A value that a formula or a statement carries unquoted: it must be a whole number (blanks
// around it allowed); anything else is error 13, so that it cannot change the condition.
QString NumeroSinComillas(const QString& valor);

// A configured report or form path as this machine reads it: "\" as "/", a relative path taken
// in the report folder.
QString RutaEnCarpetaReportes(const QString& ruta);
// True when the path names a regular file that can be read (names found whatever their letter
// case; a relative path is taken in the report folder).
bool ArchivoLegible(const QString& ruta);

// Texts compared without regard to letter case, as every comparison of these routines is.
bool Igual(const QString& a, const QString& b);

// A flag column: set when its value is a number other than 0 or a true text; NULL and empty
// are not set.
bool Marcado(const QVariant& valor);

// The value of a field, never Null.
QVariant Campo(ado::Recordset& rs, const QString& nombre);
QString TextoCampo(ado::Recordset& rs, const QString& nombre);

// A routine whose statements run under its error handler: answer 4 runs the failing statement
// again, 5 goes on with the next one, any other answer leaves the routine (the statement then
// throws SalirRutina, which the routine catches at its top).
struct SalirRutina {};

class Rutina {
public:
    using Manejador = std::function<int(const vb::VbError&)>;
    explicit Rutina(Manejador manejador) : manejador_(std::move(manejador)) {}
    // The central error dialog with the routine's name.
    static Rutina ConDialogo(const QString& nombre);

    void operator()(const std::function<void()>& sentencia) const;

private:
    Manejador manejador_;
};

} // namespace printing
