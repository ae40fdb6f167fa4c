#include "accounting/rules/ReglasContables.h"

#include "platform/vb/Currency.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbVariant.h"

#include "support/VbErrorNumber.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace rules;

namespace {

using testsupport::vbErrorNumber;

struct CasoDV {
    QVariant cuenta;
    int esperado;
};

void PrintTo(const CasoDV& c, std::ostream* os)
{
    *os << c.cuenta.toString().left(20).toStdString();
}

class DigitoVerificador : public ::testing::TestWithParam<CasoDV> {};

TEST_P(DigitoVerificador, SumaPonderada)
{
    EXPECT_EQ(CalculoDV(GetParam().cuenta), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Codigos, DigitoVerificador,
    ::testing::Values(CasoDV{QString(""), 0}, CasoDV{QString("1234"), 50},
                      // 9 + 14 + 15 + 12 + 5 + 54 = 109: two leading digits.
                      CasoDV{QString("123456"), 10},
                      // The points take the weights 7 and 1 and count nothing.
                      CasoDV{QString("1.01.001"), 17}, CasoDV{QString("ABC"), 0},
                      CasoDV{QString("9999999999"), 45},
                      // Weights start again at 9 after 1: 1*9 + 1*9 (sixth character).
                      CasoDV{QString("100001"), 18},
                      // A number counts as its text.
                      CasoDV{1234, 50}, CasoDV{QString("  12"), 11}));

TEST(DigitoVerificadorErrores, NuloEsUsoInvalido)
{
    EXPECT_EQ(vbErrorNumber([] { CalculoDV(vb::Null()); }), vb::err::InvalidUseOfNull);
}

TEST(DigitoVerificadorLargo, SumaSinDesborde)
{
    // Far past the 727 nines at which a 16-bit sum overflowed: 160 groups of 225 = 36000.
    EXPECT_EQ(CalculoDV(QString(800, QLatin1Char('9'))), 36);
    // 20000 groups of 225 = 4500000.
    EXPECT_EQ(CalculoDV(QString(100000, QLatin1Char('9'))), 45);
}

struct CasoMes {
    const char* mes;
    const char* anio;
    int dias;
};

void PrintTo(const CasoMes& c, std::ostream* os)
{
    *os << c.mes << "/" << c.anio;
}

class DiasDelMes : public ::testing::TestWithParam<CasoMes> {};

TEST_P(DiasDelMes, UltimoDia)
{
    EXPECT_EQ(UltimoDiaMes(GetParam().mes, GetParam().anio), GetParam().dias);
}

INSTANTIATE_TEST_SUITE_P(Meses, DiasDelMes,
                         ::testing::Values(CasoMes{"02", "2024", 29}, CasoMes{"02", "2023", 28},
                                           CasoMes{"02", "1900", 28}, CasoMes{"02", "2000", 29},
                                           CasoMes{"04", "2024", 30}, CasoMes{"12", "2024", 31},
                                           CasoMes{"1", "2025", 31}, CasoMes{" 06", "2025 ", 30},
                                           CasoMes{"02", "24", 29}));

TEST(DiasDelMesErrores, MesOAnioQueNoSonFecha)
{
    for (const auto& [mes, anio] : std::vector<std::pair<QString, QString>>{
             {"13", "2024"}, {"00", "2024"}, {"ab", "2024"}, {"", "2024"}, {"02", ""}, {"02", "20x4"},
             {"-1", "2024"}, {"02", "10000"}}) {
        EXPECT_EQ(vbErrorNumber([&] { UltimoDiaMes(mes, anio); }), vb::err::TypeMismatch) << mes.toStdString()
                                                                                           << "/" << anio.toStdString();
    }
}

TEST(Letras, ExactamenteUnaDelConjunto)
{
    for (const char* l : {"A", "B", "C", "X", "E", "M", "R", "a", "m"})
        EXPECT_TRUE(EsLetraComprobante(l)) << l;
    for (const char* l : {"", "Q", "AB", "BC", " A", "A ", "'", "Z"})
        EXPECT_FALSE(EsLetraComprobante(l)) << l;
}

TEST(Letras, ColumnaSoloDeUnaLetra)
{
    EXPECT_EQ(ColumnaLetra("A", "_ULTIMO_NRO"), "A_ULTIMO_NRO");
    EXPECT_EQ(ColumnaLetra("a", "_SUC_DEFAULT"), "a_SUC_DEFAULT");
    for (const char* l : {"AB", "", "Q", "A]; DROP TABLE X; --"})
        EXPECT_EQ(vbErrorNumber([&] { ColumnaLetra(l, "_ULTIMO_NRO"); }), 3265) << l;
}

TEST(Letras, SegunCondicionesDeIva)
{
    EXPECT_EQ(LetraSegunCondiciones("1", "1"), "A");
    EXPECT_EQ(LetraSegunCondiciones("1", "2"), "A");
    EXPECT_EQ(LetraSegunCondiciones("1", "3"), "B");
    EXPECT_EQ(LetraSegunCondiciones("   1", "   4"), "B");
    EXPECT_EQ(LetraSegunCondiciones("1", ""), "A");
    EXPECT_EQ(LetraSegunCondiciones("2", "1"), "C");
    EXPECT_EQ(LetraSegunCondiciones("MONO", "1"), "C");
    // A missing key reads as a single blank.
    EXPECT_EQ(LetraSegunCondiciones(" ", "1"), "Z");
    EXPECT_EQ(LetraSegunCondiciones("", "3"), "Z");
}

TEST(TiposFijos, EntradaOPropio)
{
    for (const char* tc : {"FCC", "NDC", "NCC", "FPC", "NCCP", "fcc", " NCC "})
        EXPECT_EQ(EntradaPorTipoFijo(tc), std::optional<bool>(true)) << tc;
    for (const char* tc : {"FC", "ND", "NC", "FP", "NCFP", "CBFP", "PGFP", "fc"})
        EXPECT_EQ(EntradaPorTipoFijo(tc), std::optional<bool>(false)) << tc;
    for (const char* tc : {"RC", "", "FCCX"})
        EXPECT_FALSE(EntradaPorTipoFijo(tc).has_value()) << tc;
}

TEST(Literales, NumerosAceptadosYRechazados)
{
    EXPECT_EQ(LiteralNumero(5), "5");
    EXPECT_EQ(LiteralNumero(QString(" 5 ")), "5");
    EXPECT_EQ(LiteralNumero(QString("03")), "3");
    EXPECT_EQ(LiteralNumero(QString("2,5")), "2.5");
    EXPECT_EQ(LiteralNumero(-1.0), "-1");
    EXPECT_EQ(LiteralNumero(QVariant::fromValue(vb::Currency::fromDouble(12.5))), "12.5");
    for (const QVariant& v : {QVariant(), vb::Null(), QVariant(QString("")), QVariant(QString("5; DELETE X")),
                              QVariant(QString("5 OR 1=1")), QVariant(QString("abc"))})
        EXPECT_EQ(vbErrorNumber([&] { LiteralNumero(v); }), vb::err::TypeMismatch) << v.toString().toStdString();
    EXPECT_EQ(LiteralEntero(QString("125")), "125");
    EXPECT_EQ(vbErrorNumber([] { LiteralEntero(QString("12,5")); }), vb::err::TypeMismatch);
}

TEST(Flags, NuloEsFalso)
{
    EXPECT_FALSE(FlagVerdadero(QVariant()));
    EXPECT_FALSE(FlagVerdadero(QVariant(QMetaType::fromType<bool>())));
    EXPECT_FALSE(FlagVerdadero(QVariant(QMetaType::fromType<int>())));
    EXPECT_FALSE(FlagVerdadero(false));
    EXPECT_FALSE(FlagVerdadero(0));
    EXPECT_FALSE(FlagVerdadero(QString("0")));
    EXPECT_FALSE(FlagVerdadero(QString("Falso")));
    EXPECT_TRUE(FlagVerdadero(true));
    EXPECT_TRUE(FlagVerdadero(1));
    EXPECT_TRUE(FlagVerdadero(-1));
    EXPECT_TRUE(FlagVerdadero(QString("1")));
    EXPECT_TRUE(FlagVerdadero(QString("Verdadero")));
    EXPECT_TRUE(FlagVerdadero(QString("TRUE")));
}

TEST(Flags, NumeracionFalsa)
{
    for (const QVariant& v : {QVariant(QString("FALSO")), QVariant(QString("false")), QVariant(QString(" 0 ")),
                              QVariant(false), QVariant(0)})
        EXPECT_TRUE(TextoDeFalso(v)) << v.toString().toStdString();
    for (const QVariant& v : {QVariant(QString("VERDADERO")), QVariant(QString("")), QVariant(QString("1")),
                              QVariant(true), QVariant(1), QVariant(), vb::Null()})
        EXPECT_FALSE(TextoDeFalso(v)) << v.toString().toStdString();
}

} // namespace
