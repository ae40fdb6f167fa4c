#include "platform/maker/ElegirFecha.h"

#include "platform/maker/CursorNormal.h"

#include "platform/ui/BasicControls.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Regional.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbFormat.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QLocale>

namespace maker {

namespace {

// Design of the window, in twips.
constexpr int kMargen = 120;
constexpr int kAnchoCalendario = 4200;
constexpr int kAltoCalendario = 2850;
constexpr int kAnchoBoton = 1215;
constexpr int kAltoBoton = 375;

Qt::DayOfWeek primerDiaDeSemana()
{
    // The regional settings count from Sunday = 1, Qt from Monday = 1.
    const int vbDia = vb::Regional().firstDayOfWeek;
    if (vbDia < 1 || vbDia > 7)
        return Qt::Monday;
    return static_cast<Qt::DayOfWeek>((vbDia + 5) % 7 + 1);
}

} // namespace

FrmElegirFecha::FrmElegirFecha(const QDate& inicial) : Form(QStringLiteral("FrmElegirFecha"))
{
    Caption(QStringLiteral("Elegir Fecha"));
    BorderStyle(ui::vbFormFixedDialog);
    StartUpPosition(ui::vbStartUpOwner);

    calendario_ = new QCalendarWidget(this);
    calendario_->setObjectName(QStringLiteral("Calendario"));
    calendario_->setLocale(QLocale(QLocale::Spanish, QLocale::Argentina));
    calendario_->setFirstDayOfWeek(primerDiaDeSemana());
    calendario_->setGridVisible(true);
    calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendario_->setGeometry(ui::PixelsFromTwips(kMargen), ui::PixelsFromTwips(kMargen),
                             ui::PixelsFromTwips(kAnchoCalendario), ui::PixelsFromTwips(kAltoCalendario));
    Fecha(inicial.isValid() ? inicial : QDate::currentDate());
    // A double click or Enter on a day.
    QObject::connect(calendario_, &QCalendarWidget::activated, this, [this](QDate) { aceptar(); });

    const int arriba = kMargen + kAltoCalendario + kMargen;
    const int derecha = kMargen + kAnchoCalendario;
    bcCancelar = add<ui::CommandButton>(QStringLiteral("bcCancelar"));
    bcCancelar->Caption(QStringLiteral("&Cancelar"));
    bcCancelar->Move(derecha - kAnchoBoton, arriba, kAnchoBoton, kAltoBoton);
    bcCancelar->Cancel(true);
    bcCancelar->Click = [this] {
        aceptado_ = false;
        Hide();
    };
    bcAceptar = add<ui::CommandButton>(QStringLiteral("bcAceptar"));
    bcAceptar->Caption(QStringLiteral("&Aceptar"));
    bcAceptar->Move(derecha - 2 * kAnchoBoton - kMargen, arriba, kAnchoBoton, kAltoBoton);
    bcAceptar->Default(true);
    bcAceptar->Click = [this] { aceptar(); };
    ClientSize(kMargen + kAnchoCalendario + kMargen, arriba + kAltoBoton + kMargen);
}

QDate FrmElegirFecha::Fecha() const { return calendario_->selectedDate(); }

void FrmElegirFecha::Fecha(const QDate& fecha) { calendario_->setSelectedDate(fecha); }

void FrmElegirFecha::aceptar()
{
    aceptado_ = true;
    Hide();
}

void FrmElegirFecha::Form_Activate() { calendario_->setFocus(); }

QString MostrarElegirFecha()
{
    CursorNormal cursor;
    FrmElegirFecha ventana(vb::Date().date());
    ventana.Show(ui::vbModal);
    QString elegida;
    if (ventana.Aceptado() && ventana.Fecha().isValid())
        elegida = vb::Format(QDateTime(ventana.Fecha(), QTime(0, 0)), vb::Regional().shortDateFormat);
    ventana.Unload();
    return elegida;
}

} // namespace maker
