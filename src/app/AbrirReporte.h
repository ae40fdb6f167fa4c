#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace app {

// What a menu code opens: a report dialog shown modeless, as a rule.
using AccionReporte = std::function<void()>;

// The codes of the dispatch table that open something or nothing on their own, in the table's
// order (the report menu lists them in this order).
const QStringList& CodigosReportes();

// The dispatcher's dialog codes are filled by the report modules:
//     app::RegistrarReporte("RP_BIENES", app::MostrarDialogo<RP_Bienes>());
// A code of the table that opens a dialog (rows 1 to 7 and 10 to 15) takes the action; any other
// code is refused (false). A second registration replaces the first.
bool RegistrarReporte(const QString& codigo, AccionReporte accion);
// For tests: forgets the registration of a code (or of every code when empty).
void QuitarRegistroReporte(const QString& codigo = {});
bool ReporteRegistrado(const QString& codigo);

// A registration made by a static object of the caller's:
//     static const app::RegistroReporte registro{"RP_BIENES", app::MostrarDialogo<RP_Bienes>()};
// (a static library's object is kept only when the program uses something of its file, so the
// report modules register through a function that main.cpp calls).
struct RegistroReporte {
    RegistroReporte(const QString& codigo, AccionReporte accion);
};

// The one window object of a report dialog, created on first use (and again after it unloaded).
template <class T>
ui::AutoForm<T>& DialogoReporte()
{
    static ui::AutoForm<T> instancia;
    return instancia;
}

// The usual action: the dialog shown modeless, after `antes` set what it needs.
template <class T>
AccionReporte MostrarDialogo(std::function<void(T&)> antes = {})
{
    return [antes] {
        T* dialogo = DialogoReporte<T>().get();
        if (antes)
            antes(*dialogo);
        dialogo->Show(ui::vbModeless);
    };
}

// Opens what the menu code names: compared trimmed and ignoring letter case with the table's
// codes in order; a code holding "IndicesDeAjuste" prints the adjustment indexes of the year
// after its first "|"; any other code opens nothing.
void AbrirReporte(const QString& codigo);

// The year that an "IndicesDeAjuste|yyyy" code names, as the text the report selection gets.
QString AnioDeCodigoIndices(const QString& codigo);

} // namespace app
