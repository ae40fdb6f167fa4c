#pragma once

#include "platform/ui/Picture.h"

#include <QDir>
#include <QImage>
#include <QString>

namespace sending {

// Pictures of the send dialog: a copy under the program folder, a reduced copy (thumbnail) as
// a Windows bitmap in its sub-folder "thumbs5", and full paths of stored picture paths. The
// texts compared here are compared exactly (letter case counts).

// The full path of a stored picture path or folder: a path of two characters or fewer gives
// ""; a path whose first "." stands after its first character is a file, kept as it is when
// absolute ("\\server...", "C:...", "/...") and found under the program folder when relative;
// anything else is a folder, given with a trailing separator.
QString RutaCompleta(const QString& Ruta);

bool ExisteCarpeta(const QString& Ruta);
// Creates one level of folder (vb::VbError 76 when its parent is missing, 58 when it exists,
// 75 when it cannot be made) and gives it.
QDir CrearCarpeta(const QString& Ruta);

// A picture object of an image; an empty picture for a null image.
ui::Picture PictureDesdeBitmap(const QImage& bitmap);

// Copies a picture to `Carpeta` (a folder under the program folder ending in a separator, the
// send dialog's "IMAGENES\") as NombreNuevo (trimmed), with "_" and the Medida written with its
// sign position when Medida is not 0, and the source's extension; the relative name goes to
// NombreCopia. Then writes the thumbnail, the copy fitted into AnchoMax x AltoMax pixels,
// as Carpeta & "thumbs5\" & NombreNuevo & ".bmp". False only when the copy failed (a message
// says so); a thumbnail that cannot be made is passed over, and the caller checks for its file.
bool GenerarMiniatura(const QString& Carpeta, const QString& Origen, const QString& NombreNuevo, int Medida,
                      QString& NombreCopia, int AnchoMax, int AltoMax);

// The full path of the thumbnail GenerarMiniatura writes.
QString RutaMiniatura(const QString& Carpeta, const QString& NombreNuevo);

// Fits a size into a box without ever enlarging it: the side that is too large (the wider one
// when both are, the width on a tie) is brought to the box and the other scaled in proportion,
// until the size fits.
void AjustarMedidas(float Ancho, float Alto, float AnchoMax, float AltoMax, float& AnchoFinal, float& AltoFinal);
// Shortens Lado by Exceso and scales Otro in proportion (single precision).
void ReducirProporcional(float& Lado, float& Otro, float Exceso);

} // namespace sending
