#include "lookup/AnchosColumnas.h"

#include "platform/vb/Regional.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace lookup;

namespace {

class WidthsFile : public ::testing::Test {
protected:
    QString ruta() const { return dir.filePath("CONSULTASLEN.QXM"); }
    QString aux() const { return dir.filePath("CONSULTASLEN.AUX"); }
    void escribir(const QByteArray& bytes)
    {
        QFile f(ruta());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray leer() const
    {
        QFile f(ruta());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The widths that AplicarAnchos sets, column by column (later lines overwrite earlier ones).
    std::map<int, double> aplicar(const QString& clave, int columnas, bool* entero = nullptr)
    {
        std::map<int, double> puestos;
        const bool ok = AplicarAnchos(ruta(), clave, columnas, [&](int i, double w) { puestos[i] = w; });
        if (entero)
            *entero = ok;
        return puestos;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(WidthsFile, MatchingLinesApplyInFileOrderAndAShortLineStopsTheReading)
{
    escribir("\"VT_CLIENTES\",\"1440|2880|975|\"\r\n"
             "\"MA_CUENTAS\",\"1000|1500|800|600|\"\r\n"
             "\"ma_cuentas\",\"1100|1600|\"\r\n"
             "\"MA_CUENTAS\",\"9|9|9|\"\r\n");
    bool entero = true;
    // More widths than columns: the extra ones are ignored. The third line names only two of three
    // columns: the third keeps the width of the line before, and the fourth line is never read.
    const auto puestos = aplicar("Ma_Cuentas", 3, &entero);
    EXPECT_FALSE(entero);
    EXPECT_EQ(puestos, (std::map<int, double>{{1, 1100}, {2, 1600}, {3, 800}}));
    EXPECT_EQ(aplicar("VT_CLIENTES", 3, &entero), (std::map<int, double>{{1, 1440}, {2, 2880}, {3, 975}}));
    EXPECT_TRUE(entero);
    EXPECT_TRUE(aplicar("TA_CCOSTO", 2).empty());
}

TEST_F(WidthsFile, ANonNumberARefusedWidthOrNoFileLeavesTheSetUpWidths)
{
    EXPECT_TRUE(aplicar("MA_CUENTAS", 2).empty());
    escribir("\"MA_CUENTAS\",\"1000|abc|700|\"\r\n");
    EXPECT_EQ(aplicar("MA_CUENTAS", 3), (std::map<int, double>{{1, 1000}}));
    escribir("\"MA_CUENTAS\",\"1000|-5|700|\"\r\n");
    std::map<int, double> puestos;
    EXPECT_FALSE(AplicarAnchos(ruta(), "MA_CUENTAS", 3, [&](int i, double w) {
        if (w < 0)
            throw vb::VbError(380, "Invalid property value");
        puestos[i] = w;
    }));
    EXPECT_EQ(puestos, (std::map<int, double>{{1, 1000}}));
}

TEST_F(WidthsFile, SavingMovesTheTablesLineToTheEndAndReplacesTheFileWhole)
{
    // No file yet: the file is made with the one line.
    GrabarLineaAnchos(ruta(), ruta(), aux(), "MA_CUENTAS", {1000, 1500, 800});
    EXPECT_EQ(leer(), "\"MA_CUENTAS\",\"1000|1500|800|\"\r\n");
    EXPECT_FALSE(QFileInfo::exists(aux()));

    escribir("\"VT_CLIENTES\",\"1440|2880|975|\"\r\n"
             "\"ma_cuentas\",\"1|2|\"\r\n"
             "\"TA_CCOSTO\",\"500|\"\r\n");
    GrabarLineaAnchos(ruta(), ruta(), aux(), "MA_CUENTAS", {1000.5, 1500});
    // A fractional width is written with the regional decimal sign and reads back the same.
    EXPECT_EQ(leer(), "\"VT_CLIENTES\",\"1440|2880|975|\"\r\n"
                      "\"TA_CCOSTO\",\"500|\"\r\n"
                      "\"MA_CUENTAS\",\"1000,5|1500|\"\r\n");
    EXPECT_EQ(aplicar("MA_CUENTAS", 2), (std::map<int, double>{{1, 1000.5}, {2, 1500}}));
}

TEST_F(WidthsFile, AFailedSaveLeavesTheOldFileAsItWas)
{
    escribir("\"VT_CLIENTES\",\"1440|\"\r\n");
    // The scratch file cannot be made in a folder that does not exist.
    EXPECT_THROW(GrabarLineaAnchos(ruta(), ruta(), dir.filePath("falta/CONSULTASLEN.AUX"), "MA_CUENTAS", {1}),
                 vb::VbError);
    EXPECT_EQ(leer(), "\"VT_CLIENTES\",\"1440|\"\r\n");
}

TEST(WidthsLayout, SearchBoxesStripScrollBarAndWindowFollowTheColumns)
{
    auto leido = [](double w) { return w; };
    DisposicionAnchos d = CalcularDisposicion({0, 1000, 2500}, {1000, 1500, 800}, leido, 20000);
    EXPECT_EQ(d.cajaIzquierda, (QList<double>{0, 1000, 2500}));
    EXPECT_EQ(d.cajaAncho, (QList<double>{950, 1450, 750}));
    EXPECT_EQ(d.anchoLista, 3660);
    EXPECT_EQ(d.anchoBanda, 3660);
    EXPECT_EQ(d.anchoBarra, 3300);
    EXPECT_EQ(d.maximoBarra, 2484);
    EXPECT_EQ(d.anchoVentana, 3940);

    // A list that would not fit the screen: the screen less 480.
    d = CalcularDisposicion({0, 1000, 2500}, {1000, 1500, 800}, leido, 4020);
    EXPECT_EQ(d.anchoVentana, 3540);
    // A strip wider than 32700 (as read back) caps the scroll bar.
    d = CalcularDisposicion({0}, {40000}, leido, 20000);
    EXPECT_EQ(d.maximoBarra, 32700);
    // The maximum is taken from the strip as the window reads it back.
    d = CalcularDisposicion({0}, {1000}, [](double) { return 1365.0; }, 20000);
    EXPECT_EQ(d.maximoBarra, 1107);
}
