#include "documents/printing/ImpresoraComprobante.h"
#include "documents/printing/tests/PrintingFixture.h"

namespace {

using printingtest::kEstacion;

class ImpresoraComprobanteTest : public printingtest::PrintingTest {};

struct Configuracion {
    QString impresora, destino;
    int copias = -9, lineas = -9;
    QString usuario;
};

Configuracion Leer(const QString& tc, const QString& letra, const QString& usuario = {})
{
    Configuracion c;
    c.destino = QStringLiteral("sin tocar");
    c.usuario = usuario;
    printing::ObtieneImpresoraComprobante(tc, letra, c.impresora, c.copias, c.lineas, c.destino, c.usuario);
    return c;
}

TEST_F(ImpresoraComprobanteTest, TheStationsRowComesBeforeTheOneForEveryStation)
{
    Ejecutar(QStringLiteral(
        "INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, impresora, CantCopias, CantLineas, DestinoDefault) VALUES "
        "('FC', 'A', NULL, 'General', '1', '10', 'Pantalla'),"
        "('FC', 'A', 'ESTACION1|operador', '  HP LaserJet|LPT1:  ', '3', '40', ' Impresora '),"
        "('NC', 'A', NULL, 'Solo general', '2', '5', 'Selectivo')"));

    Configuracion c = Leer(QStringLiteral("FC"), QStringLiteral("A"));
    EXPECT_EQ(c.impresora, QStringLiteral("HP LaserJet|LPT1:"));
    EXPECT_EQ(c.copias, 3);
    EXPECT_EQ(c.lineas, 40);
    EXPECT_EQ(c.destino, QStringLiteral("Impresora"));
    EXPECT_EQ(c.usuario, kEstacion);

    c = Leer(QStringLiteral("NC"), QStringLiteral("A"));
    EXPECT_EQ(c.impresora, QStringLiteral("Solo general"));
    EXPECT_EQ(c.copias, 2);
    EXPECT_EQ(c.destino, QStringLiteral("Selectivo"));

    // Another user given by name reads the row for every station, and keeps the name.
    c = Leer(QStringLiteral("FC"), QStringLiteral("A"), QStringLiteral("OTRA|persona"));
    EXPECT_EQ(c.impresora, QStringLiteral("General"));
    EXPECT_EQ(c.usuario, QStringLiteral("OTRA|persona"));

    // Nothing configured: no printer, no copies; the rest as the caller had it.
    c = Leer(QStringLiteral("ND"), QStringLiteral("A"));
    EXPECT_EQ(c.impresora, QString());
    EXPECT_EQ(c.copias, 0);
    EXPECT_EQ(c.lineas, -9);
    EXPECT_EQ(c.destino, QStringLiteral("sin tocar"));
}

TEST_F(ImpresoraComprobanteTest, CopiesAreTheWholeNumberTheirTextBeginsWith)
{
    const struct {
        const char* valor;
        int copias;
    } casos[] = {{"'2'", 2}, {"'2.5'", 2}, {"'3.5'", 4}, {"'4 copias'", 4}, {"''", 0}, {"NULL", 0}, {"'dos'", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        Ejecutar(QStringLiteral("DELETE FROM TA_CONFIG_IMP_CPTE"));
        Ejecutar(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantCopias) VALUES ('FC', 'B', %1)")
                     .arg(QLatin1String(c.valor)));
        const Configuracion r = Leer(QStringLiteral("FC"), QStringLiteral("B"));
        EXPECT_EQ(r.copias, c.copias);
        EXPECT_EQ(r.impresora, QString());
        EXPECT_EQ(r.destino, QString());
    }
}

TEST_F(ImpresoraComprobanteTest, TheHeaderNamesTheUnitOnlyWhenTheUnitHasATaxId)
{
    Ejecutar(QStringLiteral(
        "INSERT INTO TA_UNIDADNEGOCIO (CODIGO, RAZON_SOCIAL, CUIT) VALUES ('   1', 'Casa Central SA', '30-11111111-1'),"
        "('   2', 'Sucursal sin CUIT', ''), ('   3', '', '30-33333333-3')"));
    const struct {
        const char* unidad;
        const char* nombre;
        const char* cuit;
    } casos[] = {
        {"1", "Casa Central SA", "30-11111111-1"},
        {"   1", "Casa Central SA", "30-11111111-1"},
        {"2", "Distribuidora del Plata S.A.", "30-71482537-9"},
        {"3", "Distribuidora del Plata S.A.", "30-33333333-3"},
        {"9", "Distribuidora del Plata S.A.", "30-71482537-9"},
        {"", "Distribuidora del Plata S.A.", "30-71482537-9"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.unidad);
        QString nombre, cuit;
        printing::DatosUnidadNegocio(QString::fromUtf8(c.unidad), nombre, cuit);
        EXPECT_EQ(nombre, QString::fromUtf8(c.nombre));
        EXPECT_EQ(cuit, QString::fromUtf8(c.cuit));
    }
}

} // namespace
