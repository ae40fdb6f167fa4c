#pragma once

#include "platform/ui/Ui.h"

namespace sending {

// The picture viewer ("Ver imagen"): the picture of pImagen fitted into the window, never
// enlarged, and centred.
class FrmImgNew : public ui::Form {
public:
    FrmImgNew();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

    // Paints the picture fitted and centred in the box; nothing for a picture without image.
    void Escalar_Imagen(const ui::Picture& picture, ui::PictureBox* box);

    // The path of the picture to show (a stored path: see RutaCompleta).
    QString pImagen;
    ui::Image* Image1 = nullptr;
    ui::PictureBox* Picture1 = nullptr;
};

} // namespace sending
