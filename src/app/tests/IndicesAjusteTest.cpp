#include "AppFixture.h"

#include "support/files/Files.h"
#include "support/files/Pdf.h"

#include "app/AbrirReporte.h"
#include "app/ArchivosTemporales.h"
#include "app/IndicesAjuste.h"

#include "platform/report/DLL_Print.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class Indices : public apptest::ConBase {
protected:
    void SetUp() override
    {
        ConBase::SetUp();
        app::gConexionReportes = QStringLiteral("DSN=") + base.name + QStringLiteral("; UID=sa; PWD=Clave#9");
        report::DLL_Print& p = report::gDllPrint();
        p.pPathSistema = QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports/");
    }
    QString extraSql() const override
    {
        QString sql = QStringLiteral(
            "INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('NOMBRE', 'Distribuidora O''Neill S.A.'),"
            " ('NOMBRE_INDICE1', 'Índice FACPCE'), ('NOMBRE_INDICE3', 'Mayorista');"
            "INSERT INTO MA_INDAJUSTE (ANIO, MES, INDICE1, INDICE3) VALUES ");
        QStringList filas;
        for (int mes = 12; mes >= 1; --mes)
            filas << QStringLiteral("(2023, %1, %2.5, 7)").arg(mes).arg(1000 + mes);
        filas << QStringLiteral("(2024, 1, 9999.25, 8)");
        return sql + filas.join(QLatin1Char(',')) + QLatin1Char(';');
    }
    // Prints the code's report to a PDF and gives its text.
    QString ImprimirAPdf(const std::function<void()>& imprimir)
    {
        const QString pdf = dir.filePath(QStringLiteral("indices.pdf"));
        QFile::remove(pdf);
        report::DLL_Print& p = report::gDllPrint();
        p.setDestino(p.DestinoArchivo());
        p.AsignarPropiedad(QStringLiteral("PrintFileName"), pdf);
        p.AsignarPropiedad(QStringLiteral("PrintFileType"), 31);
        imprimir();
        p.setDestino(p.DestinoVentana());
        if (!QFile::exists(pdf))
            return {};
        return testsupport::PdfText(pdf);
    }
    QTemporaryDir dir;
};

TEST_F(Indices, Pedido)
{
    const app::PedidoIndicesAjuste p = app::ArmarPedidoIndicesAjuste(QStringLiteral("2023"));
    EXPECT_EQ(p.reporte, QStringLiteral("RP_HV740"));
    EXPECT_EQ(p.orden, (QStringList{QStringLiteral("+{MA_INDAJUSTE.Anio}"), QStringLiteral("+{MA_INDAJUSTE.MES}")}));
    EXPECT_EQ(p.seleccion, QStringLiteral("{MA_INDAJUSTE.Anio}= 2023"));
    EXPECT_EQ(p.conexion, app::gConexionReportes);
    EXPECT_EQ(p.formulas, (QVariantList{QStringLiteral("empresa = 'Distribuidora O'Neill S.A.'"),
                                        QStringLiteral("INDICE1 = 'Índice FACPCE'"), QStringLiteral("INDICE2 = ' '"),
                                        QStringLiteral("INDICE3 = 'Mayorista'"), QStringLiteral("INDICE4 = ' '"),
                                        QStringLiteral("rangos = 'Año: 2023'")}));
}

TEST_F(Indices, ElAnioDelCodigoSeleccionaSusMeses)
{
    const QString texto = ImprimirAPdf([] { app::AbrirReporte(QStringLiteral("IndicesDeAjuste|2023")); });
    ASSERT_FALSE(texto.isEmpty());
    EXPECT_TRUE(texto.contains(QStringLiteral("Distribuidora O'Neill S.A.")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Índice FACPCE")));
    EXPECT_FALSE(texto.contains(QStringLiteral("9.999,25")));
    // Months in order.
    const qsizetype enero = texto.indexOf(QStringLiteral("1.001,5000"));
    const qsizetype diciembre = texto.indexOf(QStringLiteral("1.012,5000"));
    ASSERT_GE(enero, 0);
    ASSERT_GE(diciembre, 0);
    EXPECT_LT(enero, diciembre);
    EXPECT_EQ(boxes.count(), 0);
    // The year asked for, under the title.
    EXPECT_TRUE(texto.contains(QStringLiteral("Año: 2023"))) << texto.toStdString();
    EXPECT_TRUE(testsupport::PdfPagePng(dir.filePath(QStringLiteral("indices.pdf")), 1,
                                        testsupport::ScreenshotsFolder() + QStringLiteral("/RP_HV740-first-page")));
}

TEST_F(Indices, SinAnioNoHayFilas)
{
    const QString texto = ImprimirAPdf([] { app::AbrirReporte(QStringLiteral("IndicesDeAjuste")); });
    EXPECT_TRUE(texto.contains(QStringLiteral("No hay índices cargados para el año pedido")));
    EXPECT_FALSE(texto.contains(QStringLiteral("1.001,5000")));
}

TEST_F(Indices, UnReporteGuardadoSeExportaAPdf)
{
    // What a dialog does for "MENSAJE": a saved report in a temporary file, then its PDF.
    const QString guardado = app::NombreArchivoTemporal(QString(), QStringLiteral("RPT"));
    report::DLL_Print& p = report::gDllPrint();
    p.setDestino(p.DestinoArchivo());
    p.AsignarPropiedad(QStringLiteral("PrintFileName"), guardado);
    p.AsignarPropiedad(QStringLiteral("PrintFileType"), 7);
    app::ImprimirIndicesAjuste(QStringLiteral("2024"));
    p.setDestino(p.DestinoVentana());
    const QString pdf = dir.filePath(QStringLiteral("adjunto.pdf"));
    app::ExportarReporte(guardado, pdf, 31);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texto = testsupport::PdfText(pdf, testsupport::PdfLayout::Reading);
    EXPECT_TRUE(texto.contains(QStringLiteral("9.999,2500")));
    EXPECT_FALSE(texto.contains(QStringLiteral("1.001,5000")));
    QFile::remove(guardado);
    EXPECT_EQ(boxes.count(), 0);
}

} // namespace
