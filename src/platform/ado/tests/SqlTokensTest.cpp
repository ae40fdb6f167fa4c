#include "platform/ado/SqlTokens.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ado;

namespace {

QString joined(const SqlScan& scan)
{
    QString out;
    for (const SqlToken& t : scan.tokens)
        out += t.text;
    return out;
}

TEST(SqlTokens, EveryCharacterBelongsToOneTokenAtItsPosition)
{
    const QString sql = QStringLiteral("SELECT [a]]b], N'it''s' -- fin\r\nFROM T WHERE d = #31/12/2024# AND x IN (?, @v);");
    const SqlScan scan = scanSql(sql);
    ASSERT_TRUE(scan.complete);
    EXPECT_EQ(joined(scan), sql);
    for (const SqlToken& t : scan.tokens)
        EXPECT_EQ(sql.mid(t.position, t.text.size()), t.text);

    struct Want {
        const char* text;
        SqlToken::Kind kind;
        const char* name;
        int depth;
    };
    const Want wants[] = {
        {"[a]]b]", SqlToken::QuotedName, "a]b", 0}, {"N'it''s'", SqlToken::Literal, "N'it''s'", 0},
        {"-- fin", SqlToken::Comment, "-- fin", 0},   {"#31/12/2024#", SqlToken::HashDate, "#31/12/2024#", 0},
        {"(", SqlToken::Operator, "(", 0},            {"?", SqlToken::Marker, "?", 1},
        {"@v", SqlToken::Variable, "@v", 1},          {")", SqlToken::Operator, ")", 0},
        {";", SqlToken::Semicolon, ";", 0},
    };
    for (const Want& w : wants) {
        SCOPED_TRACE(w.text);
        const auto it = std::find_if(scan.tokens.begin(), scan.tokens.end(),
                                     [&](const SqlToken& t) { return t.text == QLatin1String(w.text); });
        ASSERT_NE(it, scan.tokens.end());
        EXPECT_EQ(it->kind, w.kind);
        EXPECT_EQ(it->name(), QString::fromUtf8(w.name));
        EXPECT_EQ(it->depth, w.depth);
    }
    EXPECT_EQ(scanSql(QStringLiteral("N'it''s'")).tokens[0].literalValue(), QStringLiteral("it's"));
    EXPECT_EQ(scan.markerCount(), 1);
}

TEST(SqlTokens, ATextEndingInsideALiteralNameOrCommentKeepsItsRest)
{
    for (const char* sql : {"SELECT 'abierto ? FROM", "SELECT [abierto ? FROM", "SELECT 1 /* abierto ?"}) {
        SCOPED_TRACE(sql);
        const SqlScan scan = scanSql(QString::fromUtf8(sql));
        EXPECT_FALSE(scan.complete);
        EXPECT_EQ(joined(scan), QString::fromUtf8(sql));
        EXPECT_FALSE(scan.tokens.back().closed);
        EXPECT_EQ(scan.markerCount(), 0);
    }
    EXPECT_EQ(scanSql(QStringLiteral("'ab")).tokens[0].literalValue(), QStringLiteral("ab"));
}

TEST(SqlTokens, FindsWordsOfTheOuterQueryOnly)
{
    const QString sql = QStringLiteral("SELECT 'order by' FROM (SELECT * FROM T ORDER BY A) x -- ORDER BY\nORDER\r\n  BY B");
    const SqlScan scan = scanSql(sql);
    const int k = scan.find({QLatin1String("ORDER"), QLatin1String("BY")});
    ASSERT_GE(k, 0);
    EXPECT_EQ(scan.tokens[size_t(k)].position, sql.indexOf(QLatin1String("\nORDER")) + 1);
    EXPECT_GE(scan.find({QLatin1String("ORDER"), QLatin1String("BY")}, 1), 0);
    EXPECT_EQ(scan.find({QLatin1String("WHERE")}), -1);
    EXPECT_EQ(scan.find({QLatin1String("FROM")}, 0, k), -1);
}

} // namespace
