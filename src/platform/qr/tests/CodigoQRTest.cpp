#include "platform/qr/CodigoQR.h"

#include "platform/sys/Folders.h"
#include "platform/vb/VbError.h"

#include <QByteArray>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Reads the modules back from a drawn symbol: the centre pixel of every module.
qr::MatrizQR leerModulos(const QImage& img, int ancho, int pixeles, int margen)
{
    qr::MatrizQR m;
    m.ancho = ancho;
    m.modulos.resize(std::size_t(ancho) * std::size_t(ancho));
    for (int y = 0; y < ancho; ++y)
        for (int x = 0; x < ancho; ++x) {
            const int px = (x + margen) * pixeles + pixeles / 2;
            const int py = (y + margen) * pixeles + pixeles / 2;
            m.modulos[std::size_t(y) * std::size_t(ancho) + std::size_t(x)] = qGray(img.pixel(px, py)) < 128;
        }
    return m;
}

// The tax authority's own sample voucher, in the form the document builder hands it over.
qr::DatosQRFiscal ejemplo()
{
    qr::DatosQRFiscal d;
    d.version = qint16(1);
    d.fecha = QStringLiteral("2020-10-13");
    d.cuit = QStringLiteral("30000000007");
    d.puntoVenta = qint32(10);
    d.tipoComprobante = qint32(1);
    d.numeroComprobante = qint32(94);
    d.importe = QStringLiteral("000000001210000");
    d.moneda = QStringLiteral("DOL");
    d.cotizacion = QStringLiteral("0000000000065000000");
    d.tipoDocReceptor = qint16(80);
    d.nroDocReceptor = QStringLiteral("20000000001");
    d.tipoCodAutorizacion = QStringLiteral("A");
    d.codAutorizacion = QStringLiteral("70417054367476");
    return d;
}

TEST(CodigoQR, JsonInThePublishedKeyOrderWithTheFixedWidthFiguresAsDecimals)
{
    EXPECT_EQ(qr::JsonQRFiscal(ejemplo()),
              QStringLiteral("{\"ver\":1,\"fecha\":\"2020-10-13\",\"cuit\":30000000007,\"ptoVta\":10,\"tipoCmp\":1,"
                             "\"nroCmp\":94,\"importe\":12100,\"moneda\":\"DOL\",\"ctz\":65,\"tipoDocRec\":80,"
                             "\"nroDocRec\":20000000001,\"tipoCodAut\":\"A\",\"codAut\":70417054367476}"));
}

TEST(CodigoQR, PesosWithTheRateAsTheNumberOneAndCents)
{
    qr::DatosQRFiscal d = ejemplo();
    d.importe = QStringLiteral("000000000025050");
    d.moneda = QStringLiteral("PES");
    d.cotizacion = qint16(1);
    const QString j = qr::JsonQRFiscal(d);
    EXPECT_TRUE(j.contains(QStringLiteral("\"importe\":250.5,\"moneda\":\"PES\",\"ctz\":1,"))) << j.toStdString();
}

TEST(CodigoQR, TextIsTheAddressFollowedByTheJsonInBase64)
{
    const QString t = qr::TextoQRFiscal(ejemplo());
    const QString direccion = QStringLiteral("https://www.afip.gob.ar/fe/qr/?p=");
    ASSERT_TRUE(t.startsWith(direccion));
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(t.mid(direccion.size()).toLatin1())),
              qr::JsonQRFiscal(ejemplo()));
}

TEST(CodigoQR, ValuesThatAreNoDigitsBecomeJsonTextsSoTheJsonStaysWellFormed)
{
    qr::DatosQRFiscal d = ejemplo();
    d.cuit = QString();
    d.nroDocReceptor = QStringLiteral("12\"3");
    const QString j = qr::JsonQRFiscal(d);
    EXPECT_TRUE(j.contains(QStringLiteral("\"cuit\":\"\",")));
    EXPECT_TRUE(j.contains(QStringLiteral("\"nroDocRec\":\"12\\\"3\",")));
}

TEST(CodigoQR, FixedWidthDigitsAsDecimalText)
{
    struct Caso {
        const char* cifras;
        int decimales;
        const char* esperado;
    } casos[] = {
        {"000000000025050", 2, "250.5"},
        {"000000000025000", 2, "250"},
        {"0000000000000", 0, "0"},
        {"0000000000065123456", 6, "65.123456"},
        {"-000000000001250", 2, "-12.5"},
        {"5", 2, "0.05"},
        {"-000", 2, "0"},
        {"12,5", 2, ""},
        {"", 2, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cifras);
        EXPECT_EQ(qr::NumeroDeCifrasFijas(QString::fromLatin1(c.cifras), c.decimales), QString::fromLatin1(c.esperado));
    }
}

TEST(CodigoQR, DrawnFileHoldsTheEncodedModulesWithTheirQuietZone)
{
    qr::PyQR componente;
    const QString ruta = componente.crearArchivo();
    ASSERT_FALSE(ruta.isEmpty());
    EXPECT_TRUE(ruta.startsWith(sys::privateTempFolder()));
    EXPECT_TRUE(ruta.endsWith(QStringLiteral(".png")));

    const qr::DatosQRFiscal d = ejemplo();
    EXPECT_EQ(componente.GenerarImagen(d.version, d.fecha, d.cuit, d.puntoVenta, d.tipoComprobante, d.numeroComprobante,
                                       d.importe, d.moneda, d.cotizacion, d.tipoDocReceptor, d.nroDocReceptor,
                                       d.tipoCodAutorizacion, d.codAutorizacion),
              ruta);

    const qr::MatrizQR esperada = qr::CodificarQR(qr::TextoQRFiscal(d));
    EXPECT_EQ(esperada.ancho, esperada.version * 4 + 17);

    QImage img;
    ASSERT_TRUE(img.load(ruta, "PNG"));
    EXPECT_EQ(img.width(), (esperada.ancho + 8) * 4);
    EXPECT_EQ(img.height(), img.width());
    // The quiet zone is white all round.
    for (int i = 0; i < img.width(); ++i) {
        ASSERT_EQ(qGray(img.pixel(i, 0)), 255);
        ASSERT_EQ(qGray(img.pixel(0, i)), 255);
        ASSERT_EQ(qGray(img.pixel(i, img.height() - 1)), 255);
        ASSERT_EQ(qGray(img.pixel(img.width() - 1, i)), 255);
    }
    EXPECT_EQ(leerModulos(img, esperada.ancho, 4, 4).modulos, esperada.modulos);
}

TEST(CodigoQR, FinderPatternsInThreeCorners)
{
    const qr::MatrizQR m = qr::CodificarQR(QStringLiteral("https://www.afip.gob.ar/fe/qr/?p=e30="));
    // A finder pattern: a dark 7×7 ring, a light ring inside it, a dark 3×3 core.
    auto buscador = [&](int x0, int y0) {
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x) {
                const bool borde = x == 0 || y == 0 || x == 6 || y == 6;
                const bool nucleo = x >= 2 && x <= 4 && y >= 2 && y <= 4;
                if (m.oscuro(x0 + x, y0 + y) != (borde || nucleo))
                    return false;
            }
        return true;
    };
    EXPECT_TRUE(buscador(0, 0));
    EXPECT_TRUE(buscador(m.ancho - 7, 0));
    EXPECT_TRUE(buscador(0, m.ancho - 7));
    EXPECT_FALSE(buscador(m.ancho - 7, m.ancho - 7));
}

TEST(CodigoQR, HigherCorrectionNeedsALargerSymbol)
{
    const QString t = qr::TextoQRFiscal(ejemplo());
    EXPECT_LT(qr::CodificarQR(t, qr::NivelCorreccion::L).version, qr::CodificarQR(t, qr::NivelCorreccion::H).version);
}

TEST(CodigoQR, TooLongATextIsAnError)
{
    try {
        qr::CodificarQR(QString(8000, u'A'));
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 5);
    }
}

TEST(CodigoQR, UnwritableFileIsError75)
{
    try {
        qr::GuardarQR(QStringLiteral("x"), QStringLiteral("/nonexistent-folder/qr.png"));
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 75);
    }
}

TEST(CodigoQR, EachNewFileHasItsOwnName)
{
    qr::PyQR a;
    qr::PyQR b;
    const QString ra = a.crearArchivo();
    const QString rb = b.crearArchivo();
    EXPECT_NE(ra, rb);
    EXPECT_TRUE(QFileInfo::exists(ra));
    EXPECT_TRUE(QFileInfo::exists(rb));
}

} // namespace
