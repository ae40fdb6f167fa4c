#include "AsientoFixture.h"

using namespace asientotest;
using rules::Lbc_Asiento;

namespace {

class UltimoNumero : public AsientoTest {
protected:
    void asiento(int periodo, int mes, int numero, const QString& registro)
    {
        exec(QStringLiteral("INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, FECHA, CUENTA, "
                            "[DEBE-HABER], IMPORTE) VALUES (%1, %2, %3, '%4', '2024-%5-10', '1.1.01', 'D', 1)")
                 .arg(periodo)
                 .arg(mes)
                 .arg(numero)
                 .arg(QString(registro).replace("'", "''"))
                 .arg(mes, 2, 10, QLatin1Char('0')));
    }
    const QString marca = QString(QChar(0xFF)) + QStringLiteral("RS");
};

TEST_F(UltimoNumero, MesSinAsientos)
{
    Lbc_Asiento a;
    EXPECT_EQ(a.UltimoNumeroAsiento(3), 1);
    EXPECT_EQ(a.UltimoNumeroAsiento(3, QString("VEN")), 1);
}

TEST_F(UltimoNumero, FueraDeLosSubdiariosCuentanAmbasMarcas)
{
    for (int n = 1; n <= 7; ++n)
        asiento(3, 3, n, n % 2 ? QString() : marca);
    asiento(3, 3, 40, "VEN");   // a sub-journal numbers on its own
    asiento(2, 3, 90, "");      // another period
    asiento(3, 4, 70, "");      // another month
    Lbc_Asiento a;
    EXPECT_EQ(a.UltimoNumeroAsiento(3), 8);
    EXPECT_EQ(a.UltimoNumeroAsiento(QString("3")), 8);
    EXPECT_EQ(a.UltimoNumeroAsiento(3, QString("")), 8);
    EXPECT_EQ(a.UltimoNumeroAsiento(3, QString("VEN")), 41);
    // The register is compared without the blanks around it.
    EXPECT_EQ(a.UltimoNumeroAsiento(3, QString("  VEN ")), 41);
    EXPECT_EQ(a.UltimoNumeroAsiento(3, {}, QString("2")), 91);
    EXPECT_EQ(a.UltimoNumeroAsiento(3, {}, 2), 91);
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(UltimoNumero, UnUsuarioRestringidoCuentaTodoElDiario)
{
    // The only entry of the month is on a confidential account.
    exec("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CONFIDENCIAL) VALUES ('1.1.01', 'Caja', 1)");
    asiento(3, 3, 9, "");
    data::gDB().gEsAdmin = false;
    data::gConfidencialidad = true;
    Lbc_Asiento a;
    const qint32 siguiente = a.UltimoNumeroAsiento(3);
    data::gConfidencialidad = false;
    EXPECT_EQ(siguiente, 10);
}

TEST_F(UltimoNumero, SoloMarcaDeResumen)
{
    asiento(3, 5, 12, marca);
    Lbc_Asiento a;
    EXPECT_EQ(a.UltimoNumeroAsiento(5), 13);
}

TEST_F(UltimoNumero, UnRegistroConComillaNoRompeLaSentencia)
{
    asiento(3, 3, 4, "O'R");
    Lbc_Asiento a;
    EXPECT_EQ(a.UltimoNumeroAsiento(3, QString("O'R")), 5);
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(UltimoNumero, UnMesQueNoEsNumeroSeRechaza)
{
    asiento(3, 3, 4, "");
    Lbc_Asiento a;
    cajas().answer(ui::vbAbort);
    EXPECT_EQ(a.UltimoNumeroAsiento(QString("3 OR 1=1")), 0);
    ASSERT_EQ(cajas().count(), 1);
    EXPECT_TRUE(cajas().last().title.contains("UltimoNumeroAsiento"));
    // Ignore goes on with the next step, which has no statement to open: still no number.
    cajas().answer(ui::vbIgnore);
    EXPECT_EQ(a.UltimoNumeroAsiento(QVariant()), 0);
    EXPECT_EQ(cajas().count(), 2);
}

} // namespace
