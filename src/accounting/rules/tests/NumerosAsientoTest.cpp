#include "accounting/rules/NumerosAsiento.h"

#include "platform/vb/Regional.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbVariant.h"

#include "support/VbErrorNumber.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace rules;

namespace {

using testsupport::vbErrorNumber;

struct CasoDisplay {
    QVariant numero;
    QDate fecha;
    const char* esperado;
};

void PrintTo(const CasoDisplay& c, std::ostream* os)
{
    *os << c.numero.toString().toStdString() << " " << c.fecha.toString(Qt::ISODate).toStdString();
}

class FormatDisplay : public ::testing::TestWithParam<CasoDisplay> {};

TEST_P(FormatDisplay, MesYNumeroRellenados)
{
    const CasoDisplay& c = GetParam();
    EXPECT_EQ(FormatDisplayNroAsiento(c.numero, vb::ToVbDate(c.fecha)), QString::fromUtf8(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormatDisplay,
    ::testing::Values(CasoDisplay{125, QDate(2024, 3, 15), "03-0000125"},
                      CasoDisplay{7, QDate(2024, 12, 1), "12-0000007"},
                      CasoDisplay{QString("0000125"), QDate(2024, 3, 1), "03-0000125"},
                      // A fraction rounds to even, as the strict conversion does.
                      CasoDisplay{2.5, QDate(2024, 1, 31), "01-0000002"},
                      CasoDisplay{12345678, QDate(2024, 1, 31), "01-12345678"}));

TEST(FormatDisplayErrores, NoNumeroNuloYDesborde)
{
    const QVariant fecha = vb::ToVbDate(QDate(2024, 3, 1));
    EXPECT_EQ(vbErrorNumber([&] { FormatDisplayNroAsiento(QString("abc"), fecha); }), vb::err::TypeMismatch);
    EXPECT_EQ(vbErrorNumber([&] { FormatDisplayNroAsiento(vb::Null(), fecha); }), vb::err::TypeMismatch);
    EXPECT_EQ(vbErrorNumber([&] { FormatDisplayNroAsiento(QVariant(), fecha); }), vb::err::TypeMismatch);
    EXPECT_EQ(vbErrorNumber([&] { FormatDisplayNroAsiento(5e9, fecha); }), vb::err::Overflow);
}

struct CasoTexto {
    const char* entrada;
    const char* esperado;
};

void PrintTo(const CasoTexto& c, std::ostream* os)
{
    *os << "\"" << c.entrada << "\"";
}

class FormatNro : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(FormatNro, ParteNumero)
{
    EXPECT_EQ(FormatNroAsiento(QString::fromUtf8(GetParam().entrada)), QString::fromUtf8(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, FormatNro,
                         ::testing::Values(CasoTexto{"03-0000125", "125"}, CasoTexto{"0000125", "125"},
                                           CasoTexto{"", "0"}, CasoTexto{"03-", "0"},
                                           CasoTexto{"03-12abc", "12"}, CasoTexto{"03-00-7", "0"},
                                           CasoTexto{"x-1 2 3", "123"}));

class FmtNro : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(FmtNro, FormaDeDisplay)
{
    EXPECT_EQ(FMTNroAsiento(QString::fromUtf8(GetParam().entrada)), QString::fromUtf8(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, FmtNro,
                         ::testing::Values(CasoTexto{"03125", "03-0000125"}, CasoTexto{"03-125", "03-0000125"},
                                           // The first two characters are always the month.
                                           CasoTexto{"3-125", "31-0000025"},
                                           CasoTexto{"12", "12"},
                                           // Too short once the dash is gone: unchanged, dash and blanks too.
                                           CasoTexto{"1-2", "1-2"}, CasoTexto{" 1- ", " 1- "},
                                           CasoTexto{"0112345678", "01-12345678"},
                                           CasoTexto{" 03 - 125 ", "03-0000125"},
                                           CasoTexto{"03abc", "03-0000000"}));

TEST(EliminaCar, TextoONumero)
{
    EXPECT_EQ(EliminaCarNroAsiento("03-0000125"), QVariant(QString("3125")));
    EXPECT_EQ(EliminaCarNroAsiento("03-0000125", 8), QVariant(QString("3125")));
    const QVariant largo = EliminaCarNroAsiento("03-0000125", 3);
    EXPECT_EQ(largo.typeId(), QMetaType::Int);
    EXPECT_EQ(largo.toInt(), 3125);
    EXPECT_EQ(EliminaCarNroAsiento("03-0000125", 2).toInt(), 3125);
    EXPECT_EQ(EliminaCarNroAsiento("03-0000125", QString("3")).toInt(), 3125);
    // The empty month part reads as 0.
    EXPECT_EQ(EliminaCarNroAsiento("-125"), QVariant(QString("0125")));
    EXPECT_EQ(EliminaCarNroAsiento("0000125"), QVariant(QString("0000125")));
    EXPECT_EQ(EliminaCarNroAsiento(""), QVariant(QString("")));
    EXPECT_EQ(EliminaCarNroAsiento("03/0000125", {}, QString("/")), QVariant(QString("3125")));
    // Any other kind asked for gives the text.
    EXPECT_EQ(EliminaCarNroAsiento("03-0000125", 5), QVariant(QString("3125")));
}

TEST(EliminaCar, EnteroDeTextoVacioONoNumero)
{
    EXPECT_EQ(vbErrorNumber([] { EliminaCarNroAsiento("", 3); }), vb::err::TypeMismatch);
    EXPECT_EQ(vbErrorNumber([] { EliminaCarNroAsiento("AB125", 2); }), vb::err::TypeMismatch);
}

TEST(TextoDeNumero, FormaMasCorta)
{
    EXPECT_EQ(TextoDeNumero(125.0), "125");
    EXPECT_EQ(TextoDeNumero(-3.0), "-3");
    EXPECT_EQ(TextoDeNumero(0.0), "0");
}

} // namespace
