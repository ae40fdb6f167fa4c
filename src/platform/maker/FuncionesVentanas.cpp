#include "platform/maker/Funciones.h"

#include "platform/maker/DialogoError.h"
#include "platform/maker/ElegirFecha.h"
#include "platform/ui/Form.h"
#include "platform/ui/Twips.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace maker {

namespace {

int nivelEspera = 0;

// Where a coordinate goes so that a length fits in [inicio, inicio + espacio): centred, or kept
// where it is; a length larger than the space starts at the space's start.
int dentro(int actual, int largo, int inicio, int espacio, bool centrar)
{
    if (largo >= espacio)
        return inicio;
    const int propuesto = centrar ? inicio + (espacio - largo) / 2 : actual;
    return std::clamp(propuesto, inicio, inicio + espacio - largo);
}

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
    QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QRect area = pantalla->availableGeometry();
    if (auto* form = dynamic_cast<ui::Form*>(ventana)) {
        // In twips, through the form, so that the form keeps its own idea of its place.
        const auto twips = [](int pixels) { return static_cast<int>(ui::TwipsFromPixels(pixels)); };
        const int izquierda = dentro(static_cast<int>(form->Left()), static_cast<int>(form->Width()),
                                     twips(area.left()), twips(area.width()), !mantenerPosicion);
        const int arriba = dentro(static_cast<int>(form->Top()), static_cast<int>(form->Height()),
                                  twips(area.top()), twips(area.height()), !mantenerPosicion);
        form->Move(izquierda, arriba);
        return;
    }
    const QRect marco = ventana->frameGeometry();
    ventana->move(dentro(marco.left(), marco.width(), area.left(), area.width(), !mantenerPosicion),
                  dentro(marco.top(), marco.height(), area.top(), area.height(), !mantenerPosicion));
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
