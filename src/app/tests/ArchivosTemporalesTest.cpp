#include "AppFixture.h"

#include "app/ArchivosTemporales.h"

#include "platform/maker/ServiciosSistema.h"
#include "platform/sys/Environment.h"
#include "platform/vb/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString Libreria()
{
    return QDir::cleanPath(maker::gSistema().CarpetaTemporal()) + QLatin1Char('/');
}

class Temporales : public ::testing::Test {
protected:
    void SetUp() override
    {
        sys::unsetEnvironmentValue("TEMP");
        sys::unsetEnvironmentValue("TMP");
    }
    void TearDown() override
    {
        sys::unsetEnvironmentValue("TEMP");
        sys::unsetEnvironmentValue("TMP");
    }
    sys::FakeServices maquina;
    sys::ScopedServices usar{maquina};
    uitest::Boxes boxes;
};

TEST_F(Temporales, NombresConLaHoraYSinPisarArchivos)
{
    QString nombre;
    QString extension = QStringLiteral("RPT");
    const QString primero = app::NombreArchivoTemporal(nombre, extension);
    EXPECT_EQ(extension, QStringLiteral(".RPT"));
    EXPECT_EQ(primero, Libreria() + QStringLiteral("090702.RPT"));
    ASSERT_TRUE(QFile::exists(primero));
    EXPECT_EQ(QFileInfo(primero).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    // The same second again: the first file stays, the second gets its own name.
    const QString segundo = app::NombreArchivoTemporal(QString(), QStringLiteral(".RPT"));
    EXPECT_EQ(segundo, Libreria() + QStringLiteral("090702_1.RPT"));
    EXPECT_TRUE(QFile::exists(primero));
    EXPECT_EQ(app::NombreArchivoTemporal(QStringLiteral("informe"), QStringLiteral("pdf")), Libreria() + QStringLiteral("informe.pdf"));
    for (const QString& f : {primero, segundo, Libreria() + QStringLiteral("informe.pdf")})
        QFile::remove(f);
}

TEST_F(Temporales, CarpetaSegunTempYTmp)
{
    QTemporaryDir tmp;
    sys::setEnvironmentValue("TMP", tmp.path());
    EXPECT_EQ(app::CarpetaArchivosTemporales(), Libreria());
    sys::setEnvironmentValue("TEMP", QStringLiteral("x"));
    const QString privada = app::CarpetaArchivosTemporales();
    EXPECT_TRUE(privada.startsWith(tmp.path() + QLatin1Char('/')));
    EXPECT_EQ(QFileInfo(privada).permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::ExeOther), QFile::Permissions());
    sys::setEnvironmentValue("TMP", QStringLiteral("   "));
    EXPECT_EQ(app::CarpetaArchivosTemporales(), Libreria());
}

TEST_F(Temporales, ReporteFaltanteAvisaYNoCreaNada)
{
    QTemporaryDir dir;
    const QString destino = dir.filePath("salida.pdf");
    boxes.answer(ui::vbOK).answer(ui::vbOK);
    app::ExportarReporte(dir.filePath("no.RPT"), destino, 31);
    app::ExportarArchivo(dir.filePath("no.RPT"), destino, 31);
    ASSERT_EQ(boxes.count(), 2);
    for (const auto& b : boxes.boxes()) {
        EXPECT_EQ(b.text, QStringLiteral("No se encontró el Reporte: \r\n") + dir.filePath("no.RPT"));
        EXPECT_EQ(b.title, QStringLiteral("Aviso al Operador!!!"));
        EXPECT_EQ(b.icon, ui::vbInformation);
    }
    EXPECT_FALSE(QFile::exists(destino));
}

TEST_F(Temporales, ExportarArchivoPreguntaAnteUnFallo)
{
    QTemporaryDir dir;
    const QString falso = dir.filePath("falso.RPT");
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no es un reporte guardado");
    f.close();
    // ExportarReporte says nothing; ExportarArchivo asks, and retry asks again.
    app::ExportarReporte(falso, dir.filePath("a.pdf"), 31);
    EXPECT_EQ(boxes.count(), 0);
    boxes.answer(ui::vbRetry).answer(ui::vbAbort);
    app::ExportarArchivo(falso, dir.filePath("a.pdf"), 31);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Ha ocurrido el siguiente error al intentar exportar el Archivo ")));
    EXPECT_EQ(boxes.last().title, QStringLiteral("ExportarArchivo"));
    EXPECT_EQ(boxes.last().buttons, ui::vbAbortRetryIgnore);
    EXPECT_EQ(boxes.last().icon, ui::vbQuestion);
    EXPECT_FALSE(QFile::exists(dir.filePath("a.pdf")));
}

class Estilos : public apptest::ConBase {
protected:
    QString extraSql() const override
    {
        return QStringLiteral("INSERT INTO ta_clasificaciones (Codigo, Descripcion, Color) VALUES ('A ', 'Uno', ' 255 '),"
                              " ('B', 'Sin color', NULL), ('C', 'Vacio', ''), ('D', 'Azul', '16711680');");
    }
    QStringList Lineas(const QString& ruta)
    {
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.contains("p\xE1gina"));
        QStringList l = vb::DecodeCp1252(bytes).split(QStringLiteral("\r\n"));
        EXPECT_EQ(l.last(), QString());
        l.removeLast();
        return l;
    }
    QTemporaryDir dir;
};

TEST_F(Estilos, HojaDeEstilo)
{
    app::GeneraEstiloCss(dir.path());
    const QStringList l = Lineas(dir.filePath("Style_CtrlDIFF.css"));
    ASSERT_EQ(l.size(), 35);
    EXPECT_EQ(l[0], QStringLiteral("/* Control de Diferencias: style sheet */"));
    EXPECT_EQ(l[2], QStringLiteral("/* Background de página */"));
    EXPECT_EQ(l[21], QStringLiteral(".TableNormal{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}"));
    EXPECT_EQ(l[22], QStringLiteral(".TableRowClasificacionA{ background: #FF0000; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}"));
    EXPECT_EQ(l[23], QStringLiteral(".TableRowClasificacionD{ background: #0000FF; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}"));
    EXPECT_EQ(l[24], QStringLiteral(".TableRowAbierto{  font-size: 10; FONT-FAMILY: Verdana; font-color: black;}"));
    EXPECT_EQ(l[34], QStringLiteral(".BotonDisabled {background-color:#CCCCFF; color:#000000;}"));

    Ejecutar(QStringLiteral("DELETE FROM ta_clasificaciones"));
    app::GeneraEstiloCss(dir.path() + QLatin1Char('/'));
    EXPECT_EQ(Lineas(dir.filePath("Style_CtrlDIFF.css")).size(), 33);
}

TEST_F(Estilos, ColorQueNoEsNumeroCortaLaHoja)
{
    Ejecutar(QStringLiteral("INSERT INTO ta_clasificaciones (Codigo, Color) VALUES ('E', 'rojo')"));
    app::GeneraEstiloCss(dir.path());
    const QStringList l = Lineas(dir.filePath("Style_CtrlDIFF.css"));
    EXPECT_EQ(l.size(), 24);
    app::GeneraEstiloCss(dir.filePath("no/existe"));
    EXPECT_EQ(boxes.count(), 0);
}

} // namespace
