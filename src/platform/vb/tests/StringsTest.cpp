#include "platform/vb/VbStrings.h"

#include "TestHelpers.h"

using namespace vb;

TEST(Strings, LeftRightMidFollowVbBounds)
{
    EXPECT_EQ(Left("abcdef", 3), "abc");
    EXPECT_EQ(Left("abc", 10), "abc");
    EXPECT_EQ(Left("abc", 0), "");
    EXPECT_EQ(Right("abcdef", 2), "ef");
    EXPECT_EQ(Right("abc", 10), "abc");
    EXPECT_EQ(Mid("abcdef", 3), "cdef");
    EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Mid("abcdef", 5, 10), "ef");
    EXPECT_EQ(Mid("abc", 4), "");
    EXPECT_EQ(Mid("abc", 9, 2), "");
    EXPECT_EQ(Mid("abc", 1, 0), "");
    EXPECT_EQ(Len("año"), 3);

    EXPECT_VB_ERROR(Left("abc", -1), 5);
    EXPECT_VB_ERROR(Right("abc", -1), 5);
    EXPECT_VB_ERROR(Mid("abc", 0), 5);
    EXPECT_VB_ERROR(Mid("abc", 1, -1), 5);
}

TEST(Strings, MidStatementOverwritesWithoutChangingLength)
{
    QString s = "abcdef";
    MidAssign(s, 2, "XY");
    EXPECT_EQ(s, "aXYdef");
    MidAssign(s, 5, "1234");    // cut at the end of the target
    EXPECT_EQ(s, "aXYd12");
    MidAssign(s, 1, 1, "ZZZ");  // cut at the given length
    EXPECT_EQ(s, "ZXYd12");
    EXPECT_VB_ERROR(MidAssign(s, 7, "x"), 5);
    EXPECT_VB_ERROR(MidAssign(s, 0, "x"), 5);
}

TEST(Strings, InStrTable)
{
    struct Case { qint64 start; const char* s1; const char* s2; Compare cmp; qint64 expected; };
    const Case cases[] = {
        {1, "abcabc", "bc", Compare::Binary, 2},
        {3, "abcabc", "bc", Compare::Binary, 5},
        {6, "abcabc", "bc", Compare::Binary, 0},
        {1, "abcabc", "BC", Compare::Binary, 0},
        {1, "abcabc", "BC", Compare::Text, 2},
        {1, "CAÑA", "ña", Compare::Text, 3},
        {1, "abc", "", Compare::Binary, 1},
        {3, "abc", "", Compare::Binary, 3},
        {4, "abc", "", Compare::Binary, 0},
        {1, "", "", Compare::Binary, 0},
        {1, "", "a", Compare::Binary, 0},
        {9, "abc", "a", Compare::Binary, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InStr(c.start, c.s1, c.s2, c.cmp), c.expected) << c.start << " " << c.s1 << " " << c.s2;
    EXPECT_EQ(InStr("x=1", "="), 2);
    EXPECT_VB_ERROR(InStr(0, "abc", "a"), 5);
}

TEST(Strings, InStrRevTable)
{
    EXPECT_EQ(InStrRev("abcabc", "bc"), 5);
    EXPECT_EQ(InStrRev("abcabc", "bc", 5), 2);      // the match must end by position 5
    EXPECT_EQ(InStrRev("abcabc", "bc", 6), 5);
    EXPECT_EQ(InStrRev("abcabc", "BC", -1, Compare::Text), 5);
    EXPECT_EQ(InStrRev("abcabc", "BC"), 0);
    EXPECT_EQ(InStrRev("abc", "", 2), 2);
    EXPECT_EQ(InStrRev("abc", "a", 4), 0);
    EXPECT_EQ(InStrRev("", "a"), 0);
    EXPECT_EQ(InStrRev(R"(C:\a\b\c.txt)", "\\"), 7);
    EXPECT_VB_ERROR(InStrRev("abc", "a", 0), 5);
    EXPECT_VB_ERROR(InStrRev("abc", "a", -2), 5);
}

TEST(Strings, ReplaceStartsAtStartAndCounts)
{
    EXPECT_EQ(Replace("a,b,c", ",", "."), "a.b.c");
    EXPECT_EQ(Replace("a,b,c", ",", ".", 3), "b.c");          // VB drops the part before start
    EXPECT_EQ(Replace("a,b,c", ",", ".", 1, 1), "a.b,c");
    EXPECT_EQ(Replace("aXbxc", "x", "-", 1, -1, Compare::Text), "a-b-c");
    EXPECT_EQ(Replace("aXbxc", "x", "-"), "aXb-c");
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");                 // no overlapping matches
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Replace("abc", "b", ""), "ac");
    EXPECT_EQ(Replace("abc", "b", "x", 4), "");
    EXPECT_EQ(Replace("abc", "b", "x", 1, 0), "abc");
    EXPECT_VB_ERROR(Replace("abc", "b", "x", 0), 5);
    EXPECT_VB_ERROR(Replace("abc", "b", "x", 1, -2), 5);
}

TEST(Strings, TrimRemovesBlanksOnly)
{
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a  "), "a  ");
    EXPECT_EQ(RTrim("  a  "), "  a");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim(QString(QChar(0xA0)) + "a"), QString(QChar(0xA0)) + "a");
    EXPECT_EQ(Trim("   "), "");
}

TEST(Strings, CaseKeepsLength)
{
    EXPECT_EQ(UCase("añoé"), "AÑOÉ");
    EXPECT_EQ(LCase("AÑOÉ"), "añoé");
    EXPECT_EQ(UCase("straße"), "STRAßE");
}

TEST(Strings, SpaceAndString)
{
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(0), "");
    EXPECT_EQ(String(3, "xyz"), "xxx");
    EXPECT_EQ(String(2, QChar(u'-')), "--");
    EXPECT_EQ(String(2, 65), "AA");
    EXPECT_EQ(String(1, 256 + 65), "A");
    EXPECT_EQ(String(1, 128), "€");
    EXPECT_VB_ERROR(Space(-1), 5);
    EXPECT_VB_ERROR(String(2, ""), 5);
    EXPECT_VB_ERROR(String(-1, "a"), 5);
}

TEST(Strings, StrCompBinaryAndText)
{
    EXPECT_EQ(StrComp("a", "b"), -1);
    EXPECT_EQ(StrComp("b", "a"), 1);
    EXPECT_EQ(StrComp("a", "a"), 0);
    EXPECT_EQ(StrComp("a", "A"), 1);                       // binary: "A" (65) sorts first
    EXPECT_EQ(StrComp("a", "A", Compare::Text), 0);
    EXPECT_EQ(StrComp("a", "B", Compare::Text), -1);       // text: alphabet order, not codes
    EXPECT_EQ(StrComp("ñ", "o", Compare::Text), -1);       // ñ between n and o
    EXPECT_EQ(StrComp("ñ", "n", Compare::Text), 1);
    EXPECT_EQ(StrComp("ñ", "o"), 1);                       // binary: ñ is 241
    EXPECT_EQ(StrComp("", "a"), -1);
}

TEST(Strings, LikeTable)
{
    struct Case { const char* text; const char* pattern; Compare cmp; bool expected; };
    const Case cases[] = {
        {"aBBBa", "a*a", Compare::Binary, true},
        {"F", "[A-Z]", Compare::Binary, true},
        {"f", "[A-Z]", Compare::Binary, false},
        {"f", "[A-Z]", Compare::Text, true},
        {"F", "[!A-Z]", Compare::Binary, false},
        {"a2a", "a#a", Compare::Binary, true},
        {"aMa", "a#a", Compare::Binary, false},
        {"aM5b", "a[L-P]#[!c-e]", Compare::Binary, true},
        {"BAT123khg", "B?T*", Compare::Binary, true},
        {"CAT123khg", "B?T*", Compare::Binary, false},
        {"ab", "a?", Compare::Binary, true},
        {"a", "a?", Compare::Binary, false},
        {"", "*", Compare::Binary, true},
        {"", "?", Compare::Binary, false},
        {"abc", "*c", Compare::Binary, true},
        {"abcbc", "*bc", Compare::Binary, true},
        {"abcbd", "*bc", Compare::Binary, false},
        {"a*b", "a[*]b", Compare::Binary, true},
        {"axb", "a[*]b", Compare::Binary, false},
        {"a?b", "a[?]b", Compare::Binary, true},
        {"a#b", "a[#]b", Compare::Binary, true},
        {"a[b", "a[[]b", Compare::Binary, true},
        {"a]b", "a]b", Compare::Binary, true},
        {"a-", "a[-x]", Compare::Binary, true},
        {"a-", "a[x-]", Compare::Binary, true},
        {"ab", "a[]b", Compare::Binary, true},
        {"ABC", "abc", Compare::Binary, false},
        {"ABC", "abc", Compare::Text, true},
        {"ñ", "[a-z]", Compare::Text, true},
        {"ñ", "[a-z]", Compare::Binary, false},
        {"V_MA_CLIENTES", "V_*", Compare::Binary, true},
        {"12", "##", Compare::Binary, true},
        {"1a", "##", Compare::Binary, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Like(c.text, c.pattern, c.cmp), c.expected) << c.text << " Like " << c.pattern;
}

TEST(Strings, LikeRejectsMalformedPatterns)
{
    EXPECT_VB_ERROR(Like("a", "[a"), 93);
    EXPECT_VB_ERROR(Like("a", "[z-a]"), 93);
}

TEST(Strings, AscChrInWindows1252)
{
    EXPECT_EQ(Chr(65), "A");
    EXPECT_EQ(Chr(128), "€");
    EXPECT_EQ(Chr(255), "ÿ");
    EXPECT_EQ(Chr(209), "Ñ");
    EXPECT_EQ(Chr(0x81), QString(QChar(0x81)));
    EXPECT_EQ(Asc("€uro"), 128);
    EXPECT_EQ(Asc("ñ"), 241);
    EXPECT_EQ(Asc("A"), 65);
    EXPECT_EQ(Asc(QString(QChar(0x4E2D))), 63);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(Asc(Chr(i)), i);
    EXPECT_VB_ERROR(Chr(256), 5);
    EXPECT_VB_ERROR(Chr(-1), 5);
    EXPECT_VB_ERROR(Asc(""), 5);

    EXPECT_EQ(AscW("€"), 0x20AC);
    EXPECT_EQ(AscW(QString(QChar(0xFFFF))), -1);
    EXPECT_EQ(ChrW(0x20AC), "€");
    EXPECT_EQ(ChrW(-1), QString(QChar(0xFFFF)));
    EXPECT_VB_ERROR(ChrW(65536), 5);
    EXPECT_VB_ERROR(AscW(""), 5);
}

TEST(Strings, SplitJoinReverse)
{
    EXPECT_EQ(Split("a,b,,c", ","), QStringList({"a", "b", "", "c"}));
    EXPECT_EQ(Split("a b c"), QStringList({"a", "b", "c"}));
    EXPECT_EQ(Split("a,b,c", ",", 2), QStringList({"a", "b,c"}));
    EXPECT_EQ(Split("a,b", ",", 0), QStringList());
    EXPECT_EQ(Split("", ","), QStringList());
    EXPECT_EQ(Split("abc", ""), QStringList({"abc"}));
    EXPECT_EQ(Split("aXbxc", "x", -1, Compare::Text), QStringList({"a", "b", "c"}));
    EXPECT_EQ(Split("a,", ","), QStringList({"a", ""}));
    EXPECT_VB_ERROR(Split("a", ",", -2), 5);
    EXPECT_EQ(Join({"a", "b", "c"}, "|"), "a|b|c");
    EXPECT_EQ(Join({"a", "b"}), "a b");
    EXPECT_EQ(Join({}), "");
    EXPECT_EQ(StrReverse("abc"), "cba");
}
