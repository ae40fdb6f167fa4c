#include "app/Utilidades.h"

#include "platform/vb/Regional.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FmtMoneda, Formatos)
{
    const vb::RegionalScope ar(vb::RegionalSettings::esAR());
    struct Caso {
        const char* importe;
        int decimales;
        bool agrupar;
        int ancho;
        const char* esperado;
    };
    const Caso casos[] = {
        {"1234.5", 2, true, 0, "1.234,50"},
        {"1234.5", -2, false, 0, "1234"},
        {"1234,5", -2, true, 0, "1.234"},
        {"1234.5", -1, false, 0, "1234,50"},
        {"1234.5", 0, true, 0, "1.234,50"},
        {"0.125", 2, false, 0, "0,12"},
        {"0.135", 2, false, 0, "0,14"},
        {"-1234567.891", 3, true, 0, "-1.234.567,891"},
        {"abc", 2, false, 0, "0,00"},
        {"", 2, false, 0, "0,00"},
        {"12", 2, false, 8, "   12,00"},
        {"  1.5 texto", -3, true, 30, "  1.5 texto"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(app::FmtMoneda(QString::fromUtf8(c.importe), c.decimales, c.agrupar, c.ancho), QString::fromUtf8(c.esperado))
            << c.importe << " " << c.decimales;
}

TEST(FmtMoneda, AnchoMayorA25SeBajaEnLaVariableDelQueLlama)
{
    qint16 ancho = 30;
    const QString t = app::FmtMoneda(QStringLiteral("1234.5"), 2, true, ancho);
    EXPECT_EQ(ancho, 25);
    EXPECT_EQ(t.size(), 25);
    EXPECT_EQ(t.trimmed(), QStringLiteral("1.234,50"));
    qint16 igual = 10;
    app::FmtMoneda(QStringLiteral("1"), 2, false, igual);
    EXPECT_EQ(igual, 10);
}

TEST(FmtMoneda, DecimalesInvalidos)
{
    EXPECT_THROW(app::FmtMoneda(QStringLiteral("1"), -4), vb::VbError);
}

TEST(FmtMoneda, SeparadoresDeLaConfiguracionRegional)
{
    const vb::RegionalScope us(vb::RegionalSettings::enUS());
    EXPECT_EQ(app::FmtMoneda(QStringLiteral("1234.5"), 2, true, 0), QStringLiteral("1,234.50"));
}

TEST(FmtNroComprobante, Formato)
{
    EXPECT_EQ(app::FmtNroComprobante("1", "123", "A"), QStringLiteral("0001-00000123A"));
    EXPECT_EQ(app::FmtNroComprobante("", "x", "B"), QStringLiteral("0000-00000000B"));
    EXPECT_EQ(app::FmtNroComprobante("12abc", "99999999", "AB"), QStringLiteral("0012-99999999A"));
    EXPECT_EQ(app::FmtNroComprobante("3", "4", ""), QStringLiteral("0003-00000004 "));
}

TEST(TextoAHtml, ReemplazaLosRetornos)
{
    QString texto = QStringLiteral("Uno\r\nDos\rTres");
    EXPECT_EQ(app::TextoAHtml(texto), QStringLiteral("<HTML><BODY>Uno<BR>\nDos<BR>Tres</BODY></HTML>"));
    EXPECT_EQ(texto, QStringLiteral("Uno<BR>\nDos<BR>Tres"));
    QString vacio;
    EXPECT_EQ(app::TextoAHtml(vacio), QStringLiteral("<HTML><BODY></BODY></HTML>"));
}

TEST(ColorAHtml, Colores)
{
    EXPECT_EQ(app::ColorAHtml("255"), QStringLiteral("#FF0000"));
    EXPECT_EQ(app::ColorAHtml("16711680"), QStringLiteral("#0000FF"));
    EXPECT_EQ(app::ColorAHtml("-1"), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(app::ColorAHtml("13434828"), QStringLiteral("#CCFFCC"));
    EXPECT_EQ(app::ColorAHtml("0"), QStringLiteral("#000000"));
    EXPECT_THROW(app::ColorAHtml("rojo"), vb::VbError);
}

TEST(Archivos, PruebasDeLectura)
{
    QTemporaryDir dir;
    const QString archivo = dir.filePath("Datos.txt");
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    for (const QString& ruta : {QString(), dir.path(), dir.filePath("falta.txt")}) {
        EXPECT_FALSE(app::ExisteArchivo(ruta)) << ruta.toStdString();
        EXPECT_FALSE(app::ArchivoAccesible(ruta)) << ruta.toStdString();
    }
    EXPECT_TRUE(app::ExisteArchivo(archivo));
    EXPECT_TRUE(app::ArchivoAccesible(archivo));
    // Names found whatever their letter case, as the suite's paths were written.
    EXPECT_TRUE(app::ExisteArchivo(dir.filePath("DATOS.TXT")));
}

TEST(Archivos, CopiarArchivo)
{
    QTemporaryDir dir;
    auto escribir = [&](const QString& nombre, const QByteArray& datos) {
        QFile f(dir.filePath(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
        return f.fileName();
    };
    auto leer = [](const QString& ruta) {
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    QByteArray grande(32768 * 3 + 17, '\0');
    for (int i = 0; i < grande.size(); ++i)
        grande[i] = char(i * 7);
    const QString destino = escribir("destino.bin", QByteArray(200000, 'z'));
    for (const QByteArray& datos : {QByteArray(), QByteArray(32768, 'a'), grande}) {
        const QString origen = escribir("origen.bin", datos);
        EXPECT_TRUE(app::CopiarArchivo(origen, destino));
        EXPECT_EQ(leer(destino), datos);
    }
    EXPECT_FALSE(app::CopiarArchivo(dir.filePath("falta.bin"), dir.filePath("nuevo.bin")));
    EXPECT_FALSE(QFile::exists(dir.filePath("nuevo.bin")));
    EXPECT_FALSE(app::CopiarArchivo(escribir("a.bin", "x"), dir.filePath("no/existe/b.bin")));
}

TEST(Archivos, RutaParaAbrir)
{
    EXPECT_EQ(app::RutaParaAbrir("/tmp/informe final.pdf"), QStringLiteral("\"/tmp/informe final.pdf\""));
    EXPECT_EQ(app::RutaParaAbrir("\"/tmp/a b.pdf\""), QStringLiteral("\"/tmp/a b.pdf\""));
    EXPECT_EQ(app::RutaParaAbrir("/tmp/a.pdf"), QStringLiteral("/tmp/a.pdf"));
    EXPECT_EQ(app::RutaParaAbrir("https://example.com/x"), QStringLiteral("https://example.com/x"));
}

} // namespace
