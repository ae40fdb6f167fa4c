#include "documents/data/FmtHoras.h"

#include "DocFixture.h"

#include "platform/vb/VbError.h"

namespace {

class FmtHorasTest : public doctest::BaseDocumentos {};

TEST_F(FmtHorasTest, HoursAndMinutesWithoutSetting)
{
    qint32 h = -1;
    qint32 m = -1;
    EXPECT_EQ(docdata::FmtHoras(QVariant(90), h, m), QStringLiteral("01:30"));
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 30);
    struct Caso {
        QVariant minutos;
        const char* texto;
    } casos[] = {
        {5, "00:05"},
        {0, "00:00"},
        {6000, "100:00"},
        {90.5, "01:30"},
        {91.5, "01:32"},
        {QStringLiteral("90"), "01:30"},
        {QString(), "00:00"},
        {QVariant(), "00:00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(docdata::FmtHoras(c.minutos), QString::fromLatin1(c.texto));
    }
}

TEST_F(FmtHorasTest, SettingChoosesTheSeparator)
{
    Config(QStringLiteral("SeparadorHora"), QStringLiteral("h"));
    EXPECT_EQ(docdata::FmtHoras(QVariant(90)), QStringLiteral("01h30"));
    Config(QStringLiteral("SeparadorHora"), QStringLiteral("   "));
    EXPECT_EQ(docdata::FmtHoras(QVariant(90)), QStringLiteral("01:30"));
}

TEST_F(FmtHorasTest, PointSettingGivesDecimalHoursWithAPoint)
{
    Config(QStringLiteral("SeparadorHora"), QStringLiteral("."));
    qint32 h = 7;
    qint32 m = 8;
    EXPECT_EQ(docdata::FmtHoras(QVariant(90), h, m), QStringLiteral("1.50"));
    // The out-values are not touched in this form.
    EXPECT_EQ(h, 7);
    EXPECT_EQ(m, 8);
    EXPECT_EQ(docdata::FmtHoras(QVariant(15)), QStringLiteral(".25"));
    EXPECT_EQ(docdata::FmtHoras(QVariant(0)), QStringLiteral(".00"));
    EXPECT_EQ(docdata::FmtHoras(QVariant(10)), QStringLiteral(".17"));
    // Forced colon whatever the setting.
    EXPECT_EQ(docdata::FmtHoras(QVariant(90), h, m, true), QStringLiteral("01:30"));
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 30);
}

TEST_F(FmtHorasTest, TimeThatIsNoNumberIsATypeMismatch)
{
    try {
        docdata::FmtHoras(QVariant(QStringLiteral("abc")));
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 13);
    }
}

} // namespace
