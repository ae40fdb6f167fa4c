#include "documents/printing/Comanderas.h"

#include "platform/maker/Funciones.h"
#include "platform/sys/FakeServices.h"
#include "platform/vb/VbError.h"
#include "support/files/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QString CarpetaPrograma() { return QDir(qEnvironmentVariable("REPORTES_HOME")).absolutePath() + QLatin1Char('/'); }

QString Fijo(const QString& campo) { return maker::gFunciones().TextoCampoFijo(campo); }

const QString kFixture = QStringLiteral(TEST_DATA_DIR "/Comanderas.cfg");

class ComanderasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ruta = CarpetaPrograma() + QStringLiteral("Comanderas.cfg");
        QFile::remove(ruta);
    }
    void TearDown() override { QFile::remove(ruta); }

    // The search as the ticket printer makes it; the name of the record found, or "-".
    QString Buscar(const QString& nombre)
    {
        bool encontrada = false;
        printing::gComandera = printing::RegistroComandera::Nuevo();
        printing::BuscarComandera(encontrada, nombre);
        return encontrada ? Fijo(printing::gComandera.NombreComandera) + QLatin1Char('@')
                                + Fijo(printing::gComandera.PuertoSerie)
                          : QStringLiteral("-");
    }

    static printing::RegistroComandera Registro(const QString& clave, const QString& nombre, const QString& puerto)
    {
        printing::RegistroComandera r = printing::RegistroComandera::Nuevo();
        r.ClaveEstacion = clave;
        r.NombreComandera = nombre;
        r.PuertoSerie = puerto;
        return r;
    }

    sys::FakeServices maquina;
    sys::ScopedServices usarMaquina{maquina};
    QString ruta;
};

TEST_F(ComanderasTest, TheFileReadsAndWritesBackByteForByte)
{
    const QByteArray original = testsupport::ReadBytes(kFixture);
    ASSERT_EQ(original.size(), 2 * 910 + 300);
    const printing::ArchivoComanderas a = printing::LeerComanderas(kFixture);
    ASSERT_EQ(a.registros.size(), 2u);
    EXPECT_EQ(a.resto, original.mid(1820));

    const printing::RegistroComandera& cocina = a.registros[0];
    EXPECT_EQ(Fijo(cocina.ClaveEstacion), QStringLiteral("ESTACION1|operador"));
    EXPECT_EQ(Fijo(cocina.NombreComandera), QStringLiteral("Cocina Ñandú"));
    EXPECT_EQ(cocina.PuertoSerie, QStringLiteral("COM3 "));
    EXPECT_EQ(Fijo(cocina.TextoTitulo), QStringLiteral("Parrilla «El Ñandú»"));
    EXPECT_EQ(Fijo(cocina.TextoDireccion), QStringLiteral("Güemes 1234 - Córdoba"));
    EXPECT_EQ(Fijo(cocina.TextoPie), QStringLiteral("¡Gracias por su visita!"));
    EXPECT_EQ(cocina.ImprimeTitulo + cocina.ImprimeDireccion + cocina.ImprimeTipoNumero + cocina.ImprimeCliente
                  + cocina.ImprimePie + cocina.PrecioAparte,
              QStringLiteral("SSSSNS"));
    // A record filled with NUL reads the same through the field reader.
    const printing::RegistroComandera& barra = a.registros[1];
    EXPECT_EQ(Fijo(barra.NombreComandera), QStringLiteral("Barra Café"));
    EXPECT_EQ(Fijo(barra.PuertoSerie), QStringLiteral("COM12"));
    EXPECT_EQ(Fijo(barra.TextoPie), QStringLiteral("Pie € 100"));
    EXPECT_EQ(barra.NombreComandera.size(), 150);

    printing::GrabarComanderas(ruta, a);
    EXPECT_EQ(testsupport::ReadBytes(ruta), original);

    // A change touches its own field only, written in the code page and filled with blanks.
    printing::ArchivoComanderas cambiado = a;
    cambiado.registros[1].NombreComandera = QStringLiteral("Barra Ñ");
    printing::GrabarComanderas(ruta, cambiado);
    const QByteArray nuevo = testsupport::ReadBytes(ruta);
    ASSERT_EQ(nuevo.size(), original.size());
    QByteArray esperado = original;
    esperado.replace(910 + 254, 150, QByteArray("Barra \xd1") + QByteArray(143, ' '));
    EXPECT_EQ(nuevo, esperado);
}

TEST_F(ComanderasTest, WritingReplacesTheFileAtOnce)
{
    testsupport::WriteBytes(ruta, QByteArray(910, 'x'));
    QFile anterior(ruta);
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    printing::ArchivoComanderas a;
    a.registros.push_back(Registro(QStringLiteral("ESTACION1|operador"), QStringLiteral("Cocina"), QStringLiteral("COM1")));
    printing::GrabarComanderas(ruta, a);
    // A reader that had the old file open still reads it whole: the new one took its name.
    EXPECT_EQ(anterior.readAll(), QByteArray(910, 'x'));
    EXPECT_EQ(testsupport::ReadBytes(ruta).left(6), QByteArray("ESTACI"));
    EXPECT_EQ(testsupport::ReadBytes(ruta).size(), 910);

    try {
        printing::GrabarComanderas(CarpetaPrograma() + QStringLiteral("no-existe/Comanderas.cfg"), a);
        ADD_FAILURE() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 76);
    }
    EXPECT_THROW(printing::LeerComanderas(CarpetaPrograma() + QStringLiteral("no-hay.cfg")), vb::VbError);
}

TEST_F(ComanderasTest, TheStationFindsItsPrinterByNameOrItsFirstOne)
{
    QFile::copy(kFixture, ruta);
    EXPECT_EQ(Buscar(QString()), QStringLiteral("Cocina Ñandú@COM3"));
    EXPECT_EQ(Buscar(QStringLiteral("cocina ñANDÚ")), QStringLiteral("Cocina Ñandú@COM3"));
    // Another station's printer, and the record cut short at the end, are never found.
    EXPECT_EQ(Buscar(QStringLiteral("Barra Café")), QStringLiteral("-"));
    EXPECT_EQ(Buscar(QStringLiteral("Resto")), QStringLiteral("-"));
    // A key stored in lower case matches the workstation whose name comes in capitals.
    maquina.host = QStringLiteral("Estacion2");
    maquina.user = QStringLiteral("MOZO");
    EXPECT_EQ(Buscar(QStringLiteral("barra café")), QStringLiteral("Barra Café@COM12"));

    // Found stays found: the search never sets it back.
    bool encontrada = true;
    printing::BuscarComandera(encontrada, QStringLiteral("ninguna"));
    EXPECT_TRUE(encontrada);
}

TEST_F(ComanderasTest, RecordsWithoutANameAreSkippedAndTheFirstOfTwoWins)
{
    printing::ArchivoComanderas a;
    a.registros.push_back(Registro(QStringLiteral("ESTACION1|operador"), QString(), QStringLiteral("COM1")));
    a.registros.push_back(Registro(QStringLiteral("ESTACION1|operador"), QStringLiteral("Barra"), QStringLiteral("COM2")));
    a.registros.push_back(Registro(QStringLiteral("ESTACION1|operador"), QStringLiteral("BARRA"), QStringLiteral("COM3")));
    a.resto = QByteArray(909, ' ');
    printing::GrabarComanderas(ruta, a);
    ASSERT_EQ(testsupport::ReadBytes(ruta).size(), 3 * 910 + 909);
    EXPECT_EQ(Buscar(QString()), QStringLiteral("Barra@COM2"));
    EXPECT_EQ(Buscar(QStringLiteral("barra")), QStringLiteral("Barra@COM2"));

    // One record and 909 bytes more hold one record.
    a.registros.erase(a.registros.begin());
    a.registros.resize(1);
    printing::GrabarComanderas(ruta, a);
    ASSERT_EQ(testsupport::ReadBytes(ruta).size(), 1819);
    EXPECT_EQ(Buscar(QStringLiteral("Barra")), QStringLiteral("Barra@COM2"));
}

TEST_F(ComanderasTest, AMissingFileIsCreatedEmpty)
{
    EXPECT_EQ(Buscar(QString()), QStringLiteral("-"));
    ASSERT_TRUE(QFile::exists(ruta));
    EXPECT_EQ(QFileInfo(ruta).size(), 0);
}

} // namespace
