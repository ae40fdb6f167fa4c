#include "documents/data/FmtNroAS400.h"

#include "platform/vb/Regional.h"

#include <gtest/gtest.h>

namespace {

TEST(FmtNroAS400, FixedWidthNumbers)
{
    vb::RegionalScope regional(vb::RegionalSettings::esAR());
    struct Caso {
        const char* texto;
        int ancho;
        int decimales;
        const char* esperado;
    } casos[] = {
        {"250,5", 13, 2, "000000000025050"},
        {"250", 13, 2, "000000000025000"},
        {"65,123456789", 13, 6, "0000000000065123456"},
        {"7", 13, 0, "0000000000007"},
        {"-12,5", 13, 2, "-000000000001250"},
        {"12345", 0, 2, "1234500"},
        {"0", 0, 0, "0"},
        {"12345678901234,5", 13, 2, "1234567890123450"},
        // The other decimal mark: a whole number up to it, zeros as decimals.
        {"250.5", 13, 2, "000000000025000"},
        {" 1 2,5", 4, 2, "001250"},
        {"abc", 4, 2, "000000"},
        {"", 4, 0, "0000"},
        {"3,", 4, 2, "000300"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(docdata::FmtNumeroFijo(QString::fromLatin1(c.texto), qint16(c.ancho), qint16(c.decimales)),
                  QString::fromLatin1(c.esperado));
    }
}

TEST(FmtNroAS400, FollowsTheWorkstationsSeparator)
{
    vb::RegionalScope regional(vb::RegionalSettings::enUS());
    EXPECT_EQ(docdata::FmtNumeroFijo(QStringLiteral("250.5"), 13, 2), QStringLiteral("000000000025050"));
    EXPECT_EQ(docdata::FmtNumeroFijo(QStringLiteral("250,5"), 13, 2), QStringLiteral("000000000025000"));
}

TEST(FmtNroAS400, VoucherTypeCodes)
{
    struct Caso {
        const char* tc;
        const char* letra;
        bool credito;
        int codigo;
    } casos[] = {
        {"FC", "A", false, 1},   {"ND", "A", false, 2},  {"NC", "A", false, 3},   {"FC", "B", false, 6},
        {"ND", "B", false, 7},   {"NC", "B", false, 8},  {"FC", "C", false, 11},  {"NC", "C", false, 13},
        {"FC", "M", false, 51},  {"FC", "E", false, 19}, {"FC", "A", true, 201},  {"NC", "A", true, 203},
        {"FC", "B", true, 206},  {"ND", "C", true, 212}, {"NC", "C", true, 213},  {" fc ", "a", false, 1},
        {"RM", "R", false, 0},   {"FC", "X", false, 0},  {"FC", "M", true, 0},    {"OT", "A", false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tc) + c.letra + (c.credito ? " credit" : ""));
        const bool credito = c.credito;
        EXPECT_EQ(docdata::CodigoComprobanteQR(QString::fromLatin1(c.tc), QString::fromLatin1(c.letra), credito),
                  c.codigo);
    }
}

TEST(FmtNroAS400, DocumentKindCodes)
{
    EXPECT_EQ(docdata::CodigoDocumentoQR(QStringLiteral("80")), 80);
    EXPECT_EQ(docdata::CodigoDocumentoQR(QStringLiteral(" 96 ")), 96);
    EXPECT_EQ(docdata::CodigoDocumentoQR(QStringLiteral("dni")), 96);
    EXPECT_EQ(docdata::CodigoDocumentoQR(QStringLiteral("CUIT")), 80);
    EXPECT_EQ(docdata::CodigoDocumentoQR(QString()), 0);
    EXPECT_EQ(docdata::CodigoDocumentoQR(QStringLiteral("otro")), 0);
    EXPECT_EQ(docdata::CodigoDocumentoQR(QStringLiteral("99999")), 0);
}

} // namespace
