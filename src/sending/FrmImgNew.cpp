#include "sending/FrmImgNew.h"

#include "app/ManejarError.h"
#include "platform/vb/StepRunner.h"
#include "sending/Rt_ImgThumbs.h"

namespace sending {

FrmImgNew::FrmImgNew() : Form(QStringLiteral("FrmImgNew"))
{
    Caption(QStringLiteral("Ver imagen"));
    ClientSize(9000, 6750);
    // The image control holds the loaded picture; the picture box, over it, shows it.
    Image1 = add<ui::Image>(QStringLiteral("Image1"));
    Image1->Move(0, 0, 9000, 6750);
    Image1->Visible(false);
    Picture1 = add<ui::PictureBox>(QStringLiteral("Picture1"));
    Picture1->BorderStyle(ui::vbBSNone);
    Picture1->Move(0, 0, 9000, 6750);
    Picture1->BackColor(ui::vbBlack);
}

void FrmImgNew::Form_Load()
{
    vb::RunSteps([](const vb::VbError& e, int, const QString&) { return app::ManejarError(e, 18, QStringLiteral("Load")); },
                 {
                     [this] { Caption(pImagen); },
                     [this] { Image1->Picture(ui::LoadPicture(RutaCompleta(pImagen))); },
                     [this] { Escalar_Imagen(Image1->Picture(), Picture1); },
                 });
}

void FrmImgNew::Form_Activate()
{
    vb::RunIgnoringErrors({
        [this] { Width(Width() + 10); },
        [this] { Height(Height() + 10); },
    });
}

void FrmImgNew::Form_Resize()
{
    // The visible area of the window, so that the picture is centred in what can be seen.
    Image1->Move(0, 0, ScaleWidth(), ScaleHeight());
    Picture1->Move(0, 0, ScaleWidth(), ScaleHeight());
    Escalar_Imagen(Image1->Picture(), Picture1);
}

void FrmImgNew::Escalar_Imagen(const ui::Picture& picture, ui::PictureBox* box)
{
    if (!box || picture.Handle() == 0)
        return;
    box->Cls();
    const float ancho = static_cast<float>(box->ScaleX(picture.Width(), ui::vbHimetric, ui::vbTwips));
    const float alto = static_cast<float>(box->ScaleY(picture.Height(), ui::vbHimetric, ui::vbTwips));
    float anchoFinal = 0, altoFinal = 0;
    AjustarMedidas(ancho, alto, static_cast<float>(box->ScaleWidth()), static_cast<float>(box->ScaleHeight()), anchoFinal,
                   altoFinal);
    box->PaintPicture(picture, (box->ScaleWidth() - anchoFinal) / 2, (box->ScaleHeight() - altoFinal) / 2, anchoFinal,
                      altoFinal);
}

} // namespace sending
