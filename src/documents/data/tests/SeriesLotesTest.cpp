#include "documents/data/SeriesLotes.h"

#include "platform/ui/UiTesting.h"
#include "platform/vb/Regional.h"

#include <gtest/gtest.h>

namespace {

TEST(SeriesLotes, SplitsEntriesAndAddsOneEmptyEntry)
{
    struct Caso {
        const char* texto;
        QStringList lista;
    } casos[] = {
        {"A|B|C", {"A", "B", "C", ""}},
        {"A|B|", {"A", "B", ""}},
        {"A||B", {"A", "", "B", ""}},
        {"|A", {"A", ""}},
        {" L1 | L2 ", {"L1", "L2", ""}},
        {"A", {"A", ""}},
        {"", {""}},
        {"   ", {""}},
        {"|", {""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        QStringList lista{QStringLiteral("anterior")};
        docdata::Cuenta_Series_Y_Lotes(QString::fromLatin1(c.texto), lista);
        EXPECT_EQ(lista, c.lista);
    }
}

TEST(SeriesLotes, IdentifiersWithAPositiveQuantity)
{
    vb::RegionalScope regional(vb::RegionalSettings::esAR());
    struct Caso {
        QString ids;
        const char* cantidades;
        const char* esperado;
    } casos[] = {
        {"L1|L2|L3", "1|0|2", "L1 L3 "},
        {"L1|L2|L3", "5", "L1 "},
        {"L1", "", ""},
        {"", "", ""},
        {"", "1", " "},
        {"L1|L2", "-1|x", ""},
        {"L1|L2", "0,5|1", "L1 L2 "},
        {" L1 | L2 ", "1|1", "L1 L2 "},
        {"A||B", "1|1|1", "A  B "},
        {QStringLiteral("A") + QChar(0xFF) + QStringLiteral("1"), "1", "A1 "},
    };
    for (Caso& c : casos) {
        SCOPED_TRACE(c.ids.toStdString() + " / " + c.cantidades);
        QString ids = c.ids;
        EXPECT_EQ(docdata::Cuenta_Series_Lotes(ids, QString::fromLatin1(c.cantidades)), QString::fromLatin1(c.esperado));
        EXPECT_FALSE(ids.contains(QChar(0xFF)));
    }
}

TEST(SeriesLotes, AQuantityBeyondTheAmountRangeGoesToTheErrorDialog)
{
    vb::RegionalScope regional(vb::RegionalSettings::esAR());
    uitest::Boxes boxes;
    // Ignore passes over the entry that cannot be read; the others still count.
    boxes.answer(ui::vbIgnore);
    QString ids = QStringLiteral("L1|L2");
    EXPECT_EQ(docdata::Cuenta_Series_Lotes(ids, QStringLiteral("1E300|1")), QStringLiteral("L2 "));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error (6)")));
    EXPECT_TRUE(boxes.last().title.contains(QStringLiteral("Cuenta_Series_Lotes")));

    // Abort leaves with an empty text.
    boxes.answer(ui::vbAbort);
    ids = QStringLiteral("L1|L2");
    EXPECT_EQ(docdata::Cuenta_Series_Lotes(ids, QStringLiteral("1|1E300")), QString());
}

} // namespace
