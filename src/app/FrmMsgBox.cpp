#include "app/FrmMsgBox.h"

#include "platform/ui/Globals.h"
#include "platform/ui/Picture.h"
#include "platform/vb/VbError.h"

#include <QPainter>
#include <QPainterPath>

namespace app {

namespace {

constexpr int kLado = 156;

} // namespace

int ImagenDeEstilo(int estilo)
{
    switch (estilo) {
    case 16:
        return 0;
    case 64:
        return 1;
    case 32:
        return 2;
    case 48:
        return 3;
    default:
        return 4;
    }
}

QImage DibujoImagen(int indice)
{
    QImage img(kLado, kLado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF caja(8, 8, kLado - 16, kLado - 16);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(96);
    g.setFont(f);
    switch (indice) {
    case 0: {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0xd0, 0x20, 0x20));
        g.drawEllipse(caja);
        QPen cruz(Qt::white, 18, Qt::SolidLine, Qt::RoundCap);
        g.setPen(cruz);
        g.drawLine(QPointF(48, 48), QPointF(108, 108));
        g.drawLine(QPointF(108, 48), QPointF(48, 108));
        break;
    }
    case 1: {
        QPainterPath globo;
        globo.addRoundedRect(QRectF(8, 12, 140, 108), 40, 40);
        QPolygonF cola;
        cola << QPointF(40, 110) << QPointF(30, 148) << QPointF(78, 116);
        globo.addPolygon(cola);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0x1e, 0x5a, 0xc8));
        g.drawPath(globo.simplified());
        g.setPen(Qt::white);
        g.drawText(QRectF(8, 6, 140, 116), Qt::AlignCenter, QStringLiteral("i"));
        break;
    }
    case 2:
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0x1e, 0x5a, 0xc8));
        g.drawEllipse(caja);
        g.setPen(Qt::white);
        g.drawText(caja, Qt::AlignCenter, QStringLiteral("?"));
        break;
    case 3: {
        QPolygonF tri;
        tri << QPointF(kLado / 2.0, 10) << QPointF(kLado - 8, kLado - 14) << QPointF(8, kLado - 14);
        g.setPen(QPen(QColor(0x80, 0x60, 0x00), 4));
        g.setBrush(QColor(0xf5, 0xc8, 0x10));
        g.drawPolygon(tri);
        g.setPen(Qt::black);
        g.drawText(QRectF(0, 30, kLado, kLado - 40), Qt::AlignCenter, QStringLiteral("!"));
        break;
    }
    default:
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0x1f, 0x4e, 0x8c));
        g.drawRoundedRect(caja, 28, 28);
        g.setPen(Qt::white);
        g.drawText(caja, Qt::AlignCenter, QStringLiteral("K"));
        break;
    }
    return img;
}

FrmMsgBox::FrmMsgBox() : Form(QStringLiteral("FrmMsgBox"))
{
    Caption(QStringLiteral("Aviso al operador"));
    BorderStyle(ui::vbFormFixedDialog);
    MinButton(false);
    MaxButton(false);
    ClientSize(6300, 2940);

    for (int i = 0; i < 5; ++i) {
        ui::Image* imagen = Image1.Add(i);
        imagen->Move(240, 240, 1560, 1560);
        imagen->Stretch(true);
        imagen->Picture(ui::Picture(DibujoImagen(i)));
    }
    lblMensaje = add<ui::Label>(QStringLiteral("lblMensaje"));
    lblMensaje->Move(1980, 240, 4080, 1800);
    lblMensaje->WordWrap(true);
    lblMensaje->Caption(QStringLiteral("Atencion!"));
    Line1 = add<ui::Frame>(QStringLiteral("Line1"));
    Line1->Move(120, 2160, 6060, 30);
    CmdAceptar = add<ui::CommandButton>(QStringLiteral("CmdAceptar"));
    CmdAceptar->Caption(QStringLiteral("&Aceptar"));
    CmdAceptar->Move(4860, 2340, 1215, 420);
    CmdAceptar->Default(true);
    CmdAceptar->Click = [this] { Unload(); };

    espera_ = new QTimer(this);
    espera_->setSingleShot(true);
    connect(espera_, &QTimer::timeout, this, [this] { Hide(); });
}

void FrmMsgBox::Form_Load()
{
    Left((ui::Screen.Width() - Width()) / 2);
    Top((ui::Screen.Height() - Height()) / 2);
    Caption(Titulo);
    lblMensaje->Caption(Mensaje);
}

void FrmMsgBox::Form_Activate()
{
    // One wait per showing; a later activation does not start it again.
    if (Espera > 0 && !espera_->isActive()) {
        espera_->start(int(Espera) * 1000);
    }
}

int FrmMsgBox::EsperaEnCurso() const
{
    return espera_->isActive() ? espera_->interval() : -1;
}

void FrmMsgBox::ActualizarLeyenda()
{
    Caption(Titulo);
    lblMensaje->Caption(Mensaje);
    lblMensaje->Refresh();
}

ui::AutoForm<FrmMsgBox>& FrmMsgBoxCompartido()
{
    static ui::AutoForm<FrmMsgBox> instancia;
    return instancia;
}

void MostrarMsgBoxTemporal(const QString& mensaje, qint16 estilo, const QString& titulo, qint16 segundos)
{
    ui::AutoForm<FrmMsgBox>& ventana = FrmMsgBoxCompartido();
    auto paso = [](auto f) {
        try {
            f();
        } catch (const vb::VbError&) {
        }
    };
    paso([&] {
        ventana->Mensaje = mensaje;
        ventana->Titulo = titulo;
        ventana->Espera = segundos;
    });
    paso([&] {
        ventana->Load();
        for (int i = 0; i < 5; ++i)
            ventana->Image1[i]->Visible(false);
        ventana->Image1[ImagenDeEstilo(estilo)]->Visible(true);
    });
    paso([&] { ventana->Show(ui::vbModal); });
    ventana.reset();
}

} // namespace app
