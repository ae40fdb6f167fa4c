#include "platform/maker/Funciones.h"

#include "platform/maker/DialogoError.h"
#include "platform/maker/ElegirFecha.h"
#include "platform/ui/Form.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRules.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace maker {

namespace {

int nivelEspera = 0;

} // namespace

int Funciones::DialogoError(const vb::VbError& error, const QString& rutina) const
{
    return MostrarDialogoError(error, kBotonesDialogoError, rutina);
}

int Funciones::DialogoError(const vb::VbError& error, std::optional<int> botones, const QString& rutina) const
{
    return MostrarDialogoError(error, botones.value_or(kBotonesDialogoError), rutina);
}

QString Funciones::ElegirFecha() const { return MostrarElegirFecha(); }

void Funciones::AjustarFormulario(QWidget* ventana, bool mantenerPosicion) const
{
    if (!ventana)
        return;
    // Inside the screen and, unless it keeps its place, centred over the window it opens from
    // (the screen when there is none), as every window of the program opens.
    ui::PlaceWindow(ventana, ui::OwnerFor(ventana), mantenerPosicion ? ui::Centre::Keep : ui::Centre::OverOwner);
    // Placed through the form, so that the form keeps its own idea of its place and its first
    // show leaves it there.
    if (auto* form = dynamic_cast<ui::Form*>(ventana))
        form->Move(form->Left(), form->Top());
}

void Funciones::ModoEspera(bool activar, const QVariant&) const
{
    if (activar) {
        if (nivelEspera++ == 0)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (nivelEspera > 0) {
        if (--nivelEspera == 0)
            QGuiApplication::restoreOverrideCursor();
    }
}

int Funciones::NivelEspera() { return nivelEspera; }

bool Funciones::FormularioAbierto(const QString& nombre) const
{
    const QString buscado = nombre.trimmed();
    if (buscado.isEmpty())
        return false;
    const std::vector<ui::Form*> abiertos = ui::Forms();
    return std::any_of(abiertos.begin(), abiertos.end(), [&](const ui::Form* f) {
        return f->Name().compare(buscado, Qt::CaseInsensitive) == 0;
    });
}

bool Funciones::FormularioAbierto(const ui::Form* formulario, const QString& nombre) const
{
    QString buscado = nombre.trimmed();
    if (buscado.isEmpty() && formulario)
        buscado = formulario->Name();
    if (buscado.isEmpty())
        return false;
    const std::vector<ui::Form*> abiertos = ui::Forms();
    return std::any_of(abiertos.begin(), abiertos.end(), [&](const ui::Form* f) {
        return f != formulario && f->Name().compare(buscado, Qt::CaseInsensitive) == 0;
    });
}

} // namespace maker
