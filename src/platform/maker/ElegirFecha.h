#pragma once

#include "platform/ui/Form.h"

#include <QDate>
#include <QString>

class QCalendarWidget;

namespace ui {
class CommandButton;
}

namespace maker {

// The library's date picker: a month calendar with "Aceptar" and "Cancelar". A double click or
// Enter on a day accepts it; Esc and the close box cancel.
class FrmElegirFecha : public ui::Form {
public:
    explicit FrmElegirFecha(const QDate& inicial);

    QCalendarWidget* Calendario() const { return calendario_; }
    QDate Fecha() const;
    void Fecha(const QDate& fecha);
    bool Aceptado() const { return aceptado_; }

    void Form_Activate() override;

    ui::CommandButton* bcAceptar = nullptr;
    ui::CommandButton* bcCancelar = nullptr;

private:
    void aceptar();

    QCalendarWidget* calendario_ = nullptr;
    bool aceptado_ = false;
};

// Shows the date picker modally on today's date and gives the chosen date in the regional short
// form ("dd/mm/yyyy"), or an empty text when the operator cancelled.
QString MostrarElegirFecha();

} // namespace maker
