#include "platform/vb/Currency.h"
#include "platform/vb/Regional.h"
#include "platform/vb/VbConvert.h"

#include "TestHelpers.h"

#include <QDate>
#include <QPoint>

using namespace vb;

namespace {
Currency C(const char* text)
{
    return Currency::parse(QString::fromUtf8(text));
}
} // namespace

TEST(Currency, SumsAreExactWhereDoublesDrift)
{
    Currency sum;
    double dsum = 0;
    for (int i = 0; i < 1000; ++i) {
        sum += C("0,1");
        dsum += 0.1;
    }
    EXPECT_EQ(sum, Currency::fromInteger(100));
    EXPECT_NE(dsum, 100.0);
    EXPECT_EQ(C("0,1") + C("0,2"), C("0,3"));
    EXPECT_EQ(C("10") - C("0,0001"), C("9,9999"));
    EXPECT_EQ(-C("5,5"), C("-5,5"));
}

TEST(Currency, ProductsAndQuotientsRoundHalfToEven)
{
    struct Case { const char* a; const char* b; const char* product; const char* quotient; };
    const Case cases[] = {
        {"1,2345", "0,5", "0,6172", "2,469"},       // 0,61725 → 0,6172 (even)
        {"1,2347", "0,5", "0,6174", "2,4694"},      // 0,61735 → 0,6174 (even)
        {"10", "3", "30", "3,3333"},
        {"2", "3", "6", "0,6667"},
        {"-1,2345", "0,5", "-0,6172", "-2,469"},
        {"0,0001", "0,5", "0", "0,0002"},           // 0,00005 → 0 ; 0,0002
        {"0,0003", "0,5", "0,0002", "0,0006"},      // 0,00015 → 0,0002
    };
    for (const auto& c : cases) {
        EXPECT_EQ(C(c.a) * C(c.b), C(c.product)) << c.a << " * " << c.b;
        EXPECT_EQ(C(c.a) / C(c.b), C(c.quotient)) << c.a << " / " << c.b;
    }
    EXPECT_EQ(C("10") / 4, C("2,5"));
    EXPECT_EQ(C("0,0005") / 2, C("0,0002"));          // 0,00025 → 0,0002
    EXPECT_EQ(C("0,0007") / 2, C("0,0004"));          // 0,00035 → 0,0004
    EXPECT_EQ(C("1,5") * 3, C("4,5"));
    EXPECT_EQ(C("100") * 0.21, C("21"));
    EXPECT_EQ(C("1") / 3.0, C("0,3333"));
}

TEST(Currency, ConversionFromDoubleRoundsLikeTheRunTime)
{
    EXPECT_EQ(Currency::fromDouble(1.23455).raw(), 12346);   // the stored double is above the half
    EXPECT_EQ(Currency::fromDouble(0.5).raw(), 5000);
    EXPECT_EQ(Currency::fromDouble(2.00005).raw(), 20000);   // below the half as stored
    EXPECT_EQ(Currency::fromDouble(0.1 + 0.2), C("0,3"));
    EXPECT_EQ(Currency::fromDouble(-1.5).raw(), -15000);
    EXPECT_DOUBLE_EQ(C("1234,5678").toDouble(), 1234.5678);
    EXPECT_VB_ERROR(Currency::fromDouble(1e15), 6);
    EXPECT_VB_ERROR(Currency::fromDouble(std::nan("")), 6);
}

TEST(Currency, TextAndVariants)
{
    EXPECT_EQ(C("1.234,5").toString(), "1234,5");
    EXPECT_EQ(C("-0,0001").toString(), "-0,0001");
    EXPECT_EQ(C("12").toString(), "12");
    EXPECT_EQ(C("0,00005"), Currency());          // half to even on the decimal digits
    EXPECT_EQ(C("0,00015"), C("0,0002"));
    EXPECT_EQ(C("$ 1.000,00"), Currency::fromInteger(1000));
    EXPECT_EQ(C("(5)"), Currency::fromInteger(-5));
    EXPECT_EQ(Currency::max().toString(), "922337203685477,5807");
    EXPECT_EQ(Currency::min().toString(), "-922337203685477,5808");
    EXPECT_VB_ERROR(C("abc"), 13);
    EXPECT_VB_ERROR(C("922337203685478"), 6);

    const QVariant v = C("2,5");
    EXPECT_EQ(v.value<Currency>(), C("2,5"));
    EXPECT_DOUBLE_EQ(v.toDouble(), 2.5);
    EXPECT_EQ(CCur(v), C("2,5"));
    EXPECT_EQ(CCur(7), Currency::fromInteger(7));
    EXPECT_EQ(CCur("3,25"), C("3,25"));
    EXPECT_EQ(CCur(true), Currency::fromInteger(-1));
    EXPECT_EQ(CCur(QVariant()), Currency());
    EXPECT_EQ(CCur(QDate(1900, 1, 1)), Currency::fromInteger(2));
    EXPECT_VB_ERROR(CCur(QVariant(QMetaType::fromType<double>())), 94);
    EXPECT_VB_ERROR(CCur(QVariant::fromValue(QPoint(1, 1))), 13);

    RegionalScope us(RegionalSettings::enUS());
    EXPECT_EQ(C("1,234.5").toString(), "1234.5");
}

TEST(Currency, OverflowAndDivisionByZero)
{
    EXPECT_VB_ERROR(Currency::max() + Currency::fromRaw(1), 6);
    EXPECT_VB_ERROR(Currency::min() - Currency::fromRaw(1), 6);
    EXPECT_VB_ERROR(-Currency::min(), 6);
    EXPECT_VB_ERROR(Currency::max() * 2, 6);
    EXPECT_VB_ERROR(C("1000000000") * C("1000000000"), 6);
    EXPECT_VB_ERROR(C("1") / Currency(), 11);
    EXPECT_VB_ERROR(C("1") / 0, 11);
    EXPECT_VB_ERROR(C("1") / 0.0, 11);
    EXPECT_VB_ERROR(Currency::fromInteger(922337203685478LL), 6);
}

TEST(Currency, RoundingAndComparison)
{
    EXPECT_EQ(C("2,345").rounded(2), C("2,34"));
    EXPECT_EQ(C("2,355").rounded(2), C("2,36"));
    EXPECT_EQ(C("-2,345").rounded(2), C("-2,34"));
    EXPECT_EQ(C("2,5").rounded(0), C("2"));
    EXPECT_EQ(C("3,5").rounded(0), C("4"));
    EXPECT_EQ(C("1,23456").rounded(4), C("1,2346"));
    EXPECT_EQ(C("-2,5").truncated(), C("-2"));
    EXPECT_EQ(C("-2,5").floored(), C("-3"));
    EXPECT_VB_ERROR(C("1").rounded(-1), 5);
    EXPECT_LT(C("1"), C("1,0001"));
    EXPECT_GT(C("-1"), C("-1,0001"));
    EXPECT_EQ(C("1,50"), C("1,5"));
    EXPECT_TRUE(Currency().isZero());
    EXPECT_EQ(C("-3").sign(), -1);
}
