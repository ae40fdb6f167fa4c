#include "sending/tests/WebFixture.h"

#include "sending/FrmImgNew.h"
#include "sending/Rt_ImgThumbs.h"

#include "controls/UtilNet.h"
#include "platform/maker/DialogoComun.h"
#include "platform/sys/Folders.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

namespace {

using enviotest::WebTest;
using sending::FrmEnviar;

// A picture of the size given, with something drawn on it so that it is no blank page.
QImage foto(int ancho, int alto)
{
    QImage i(ancho, alto, QImage::Format_RGB32);
    i.fill(QColor(30, 110, 60));
    QPainter p(&i);
    p.setBrush(QColor(240, 200, 40));
    p.drawEllipse(QRect(ancho / 4, alto / 4, ancho / 2, alto / 2));
    return i;
}

QString guardarFoto(const QString& nombre, int ancho, int alto)
{
    const QString ruta = QDir(testsupport::ProgramFolder()).filePath(nombre);
    EXPECT_TRUE(foto(ancho, alto).save(ruta, "JPG", 90));
    return ruta;
}

QString carpeta() { return QDir(sys::programOutputFolder()).absolutePath() + QLatin1Char('/'); }

QSize medida(const QString& ruta) { return QImageReader(ruta).size(); }

class ImagenesTest : public WebTest {
protected:
    FrmEnviar* enWhatsapp()
    {
        FrmEnviar* f = dialogo();
        uitest::showActive(*f);
        f->Caja(QStringLiteral("Asunto"))->Text(QStringLiteral("Pedido 4512"));
        f->Caja(QStringLiteral("Mensaje"))->Text(QStringLiteral("Le envío la foto del pedido."));
        f->UtilNet1->ClickItem(f->UtilNet1->FindItem(QStringLiteral("Whatsapp")));
        return f;
    }
};

TEST_F(ImagenesTest, ThumbnailsAreFittedAndNamed)
{
    const struct {
        int ancho, alto;
        int anchoMax, altoMax;
        const char* nombre;
        int medida;
        const char* copia;
        const char* miniatura;
        int anchoMini, altoMini;
    } casos[] = {
        {4000, 3000, 1100, 950, "apaisada ", 0, "IMAGENES/apaisada.jpg", "apaisada .bmp", 1100, 825},
        {3000, 4000, 1100, 950, "vertical", 2, "IMAGENES/vertical_ 2.jpg", "vertical.bmp", 712, 950},
        {640, 480, 1100, 950, "chica", -2, "IMAGENES/chica_-2.jpg", "chica.bmp", 640, 480},
        {2000, 1000, 1100, 400, "dos_pasos", 0, "IMAGENES/dos_pasos.jpg", "dos_pasos.bmp", 800, 400},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString origen = guardarFoto(QStringLiteral("origen.jpg"), c.ancho, c.alto);
        QString copia;
        EXPECT_TRUE(sending::GenerarMiniatura(QStringLiteral("IMAGENES/"), origen, QString::fromLatin1(c.nombre), c.medida,
                                              copia, c.anchoMax, c.altoMax));
        EXPECT_EQ(copia, QString::fromLatin1(c.copia));
        EXPECT_EQ(medida(carpeta() + copia), QSize(c.ancho, c.alto));
        // The thumbnail keeps the name exactly as given and never the size tag.
        const QString mini = carpeta() + QStringLiteral("IMAGENES/thumbs5/") + QLatin1String(c.miniatura);
        EXPECT_EQ(sending::RutaMiniatura(QStringLiteral("IMAGENES/"), QString::fromLatin1(c.nombre)), mini);
        QImageReader lector(mini);
        EXPECT_EQ(lector.format(), "bmp");
        EXPECT_EQ(lector.size(), QSize(c.anchoMini, c.altoMini));
    }

    float ancho = 0, alto = 0;
    sending::AjustarMedidas(3000, 4000, 1100, 950, ancho, alto);
    EXPECT_FLOAT_EQ(ancho, 712.5f);
    EXPECT_FLOAT_EQ(alto, 950.0f);
}

TEST_F(ImagenesTest, APickedPictureIsShownReducedPublishedAndLinked)
{
    maker::DialogosDePrueba dialogos;
    const QString elegida = guardarFoto(QStringLiteral("Foto pedido.jpg"), 4000, 3000);
    FrmEnviar* f = enWhatsapp();
    const QString antes = f->TextoWhatsapp();
    dialogos.elegir(elegida);
    uitest::click(f->CmdBuscar);

    ASSERT_EQ(dialogos.pedidosArchivo().size(), 1u);
    EXPECT_EQ(dialogos.pedidosArchivo()[0].titulo, "Buscar Archivos");
    EXPECT_EQ(dialogos.pedidosArchivo()[0].filtro, "Archivos de Imagenes|*.Bmp;*.Wmf;*.Jpg;*.Gif;*.ico");
    EXPECT_TRUE(dialogos.pedidosArchivo()[0].debeExistir);

    const QString mini = carpeta() + QStringLiteral("IMAGENES/thumbs5/20240305090702.bmp");
    EXPECT_EQ(f->Caja(QStringLiteral("RutaImagen"))->Text(), mini);
    EXPECT_EQ(medida(mini), QSize(1100, 825));
    EXPECT_EQ(medida(carpeta() + QStringLiteral("IMAGENES/20240305090702.jpg")), QSize(4000, 3000));
    EXPECT_FALSE(QFileInfo::exists(carpeta() + QStringLiteral("IMAGENES/TMP_20240305090702.jpg")));
    EXPECT_EQ(f->imglogo->ToolTipText(), elegida);
    EXPECT_EQ(f->imglogo->Picture().image().size(), QSize(4000, 3000));
    EXPECT_FALSE(f->frmEspera->Visible());

    const auto pedidos = servidor.requests();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].query.value("ruta_destino").toString(), "/Clientes/77/202403/DOCUMENTO_IMAGEN_20240305090702.bmp");
    EXPECT_TRUE(pedidos[0].parts.value(0).data == testsupport::ReadBytes(mini));
    EXPECT_EQ(f->TextoWhatsapp(), antes + QStringLiteral("\r\nLink del documento : ") +
                                      link(QStringLiteral("/Clientes/77/202403/DOCUMENTO_IMAGEN_20240305090702.bmp")));

    // A double click on the picture opens the viewer on the thumbnail.
    {
        uitest::Modals modals;
        modals.expect<sending::FrmImgNew>([&](sending::FrmImgNew& v) {
            EXPECT_EQ(v.pImagen, mini);
            EXPECT_EQ(v.Caption(), mini);
            EXPECT_EQ(v.Image1->Picture().image().size(), QSize(1100, 825));
            v.Hide();
        });
        QTest::mouseDClick(f->PicLogo->widget(), Qt::LeftButton);
        EXPECT_EQ(modals.shown(), QStringList{"FrmImgNew"});
    }

    // A cancelled choice changes nothing.
    dialogos.cancelarArchivo();
    f->CmdBuscar_Click();
    EXPECT_EQ(servidor.requests().size(), 1);
    EXPECT_EQ(f->Caja(QStringLiteral("RutaImagen"))->Text(), mini);
}

TEST_F(ImagenesTest, APastedPictureAndOneThatIsNot)
{
    FrmEnviar* f = enWhatsapp();
    QGuiApplication::clipboard()->setImage(foto(640, 480));
    f->cmdPegar_Click();
    // Pasted: the stamp has no day.
    const QString mini = carpeta() + QStringLiteral("IMAGENES/thumbs5/202403090702.bmp");
    EXPECT_EQ(f->Caja(QStringLiteral("RutaImagen"))->Text(), mini);
    EXPECT_EQ(medida(mini), QSize(640, 480));
    EXPECT_FALSE(f->frmEspera->Visible());
    ASSERT_EQ(servidor.requests().size(), 1);
    EXPECT_EQ(servidor.requests()[0].query.value("ruta_destino").toString(),
              "/Clientes/77/202403/DOCUMENTO_IMAGEN_20240305090702.bmp");

    // Another paste at the same time of day keeps the first picture's files.
    QGuiApplication::clipboard()->setImage(foto(300, 200));
    f->cmdPegar_Click();
    const QString segunda = carpeta() + QStringLiteral("IMAGENES/thumbs5/202403090702_2.bmp");
    EXPECT_EQ(f->Caja(QStringLiteral("RutaImagen"))->Text(), segunda);
    EXPECT_EQ(medida(mini), QSize(640, 480));
    EXPECT_EQ(medida(segunda), QSize(300, 200));

    // Text on the clipboard is no picture: said so, and the picture shown stays.
    QGuiApplication::clipboard()->setText(QStringLiteral("no es una imagen"));
    boxes.answer(ui::vbOK);
    f->cmdPegar_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Imagen no válida");
    EXPECT_EQ(boxes.last().title, "Aviso");
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_EQ(f->imglogo->Picture().image().size(), QSize(300, 200));
    EXPECT_EQ(f->Caja(QStringLiteral("RutaImagen"))->Text(), segunda);
    EXPECT_FALSE(f->frmEspera->Visible());
    EXPECT_EQ(servidor.requests().size(), 2);
}

TEST_F(ImagenesTest, AFileThatIsNoPicture)
{
    maker::DialogosDePrueba dialogos;
    const QString falsa = archivo(QStringLiteral("falsa.jpg"), "esto no es una imagen");
    FrmEnviar* f = enWhatsapp();
    dialogos.elegir(falsa);
    boxes.answer(ui::vbOK);
    f->CmdBuscar_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Aviso al operador!!!");
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_TRUE(f->imglogo->Picture().isNull());
    EXPECT_TRUE(servidor.requests().isEmpty());

    // Silent: no box, and still nothing.
    f->pSilencioso = true;
    f->AsignarFoto(falsa);
    EXPECT_EQ(boxes.count(), 1);
    f->AsignarFoto(QDir(testsupport::ProgramFolder()).filePath(QStringLiteral("no-esta.jpg")));
    EXPECT_EQ(f->imglogo->ToolTipText(), "No existe el archivo...");
}

TEST_F(ImagenesTest, ScreenshotOfTheWhatsappLayout)
{
    maker::DialogosDePrueba dialogos;
    // The bar's icons, as the program folder holds them.
    const QDir iconos(QStringLiteral(REPORTES_BINARY_DIR "/bin/img_menu"));
    QDir(testsupport::ProgramFolder()).mkpath(QStringLiteral("img_menu"));
    for (const QString& n : iconos.entryList(QDir::Files))
        QFile::copy(iconos.filePath(n), QDir(testsupport::ProgramFolder()).filePath(QStringLiteral("img_menu/") + n));
    const QString pdf = archivo(QStringLiteral("140509.PDF"), "%PDF-1.4");
    FrmEnviar* f = dialogo();
    f->txtAttach->Text(pdf);
    f->TC = QStringLiteral("FC");
    f->IdComprobante = QStringLiteral("0001000004512A");
    f->Caja(QStringLiteral("Asunto"))->Text(QStringLiteral("Factura A 0001-00004512"));
    f->Caja(QStringLiteral("Mensaje"))->Text(QStringLiteral("Buenos días, le envío la factura del pedido."));
    uitest::showActive(*f);
    f->UtilNet1->ClickItem(f->UtilNet1->FindItem(QStringLiteral("Whatsapp")));
    f->txtParaWhatsapp->Text(QStringLiteral("+54 9 11-1234/5678"));
    dialogos.elegir(guardarFoto(QStringLiteral("pedido.jpg"), 4000, 3000));
    f->CmdBuscar_Click();
    QApplication::processEvents();

    const QString carpetaCapturas = QStringLiteral(REPORTES_BINARY_DIR "/screenshots");
    QDir().mkpath(carpetaCapturas);
    const QString captura = carpetaCapturas + QStringLiteral("/FrmEnviar_whatsapp.png");
    const QImage imagen = f->grab().toImage();
    ASSERT_TRUE(imagen.save(captura));
    EXPECT_GT(imagen.width(), 500);
    EXPECT_TRUE(f->frameWhatsapp->Visible());
    EXPECT_FALSE(f->Frame3->Visible());
}

} // namespace
