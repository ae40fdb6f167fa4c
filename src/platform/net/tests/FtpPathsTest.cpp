#include "platform/net/FtpPaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace net;

TEST(FtpPaths, ResolvesNamesAgainstTheCurrentDirectory)
{
    struct { const char* cwd; const char* name; const char* expected; } cases[] = {
        {"/", "a", "/a"},
        {"/pub", "a.txt", "/pub/a.txt"},
        {"/pub", "..", "/"},
        {"/pub/sub", "../x", "/pub/x"},
        {"/", "..", "/"},
        {"/", "../../etc/passwd", "/etc/passwd"},
        {"/pub", "/abs/b", "/abs/b"},
        {"/pub", "./c//d/", "/pub/c/d"},
        {"/pub", "/", "/"},
        {"", "x", "/x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FtpResolvePath(c.cwd, c.name), QString::fromUtf8(c.expected)) << c.cwd << " + " << c.name;
    EXPECT_EQ(FtpParentPath("/a/b"), "/a");
    EXPECT_EQ(FtpParentPath("/a"), "/");
    EXPECT_EQ(FtpLastName("/a/b.txt"), "b.txt");
    EXPECT_EQ(FtpLastName("/"), "");
}

TEST(FtpPaths, NamesWithLineBreaksOrNulCannotBecomeCommands)
{
    EXPECT_TRUE(FtpIsCommandSafe("informe 2024.pdf"));
    EXPECT_FALSE(FtpIsCommandSafe(""));
    EXPECT_FALSE(FtpIsCommandSafe("a\r\nDELE b"));
    EXPECT_FALSE(FtpIsCommandSafe("a\nb"));
    EXPECT_FALSE(FtpIsCommandSafe(QString("a") + QChar(0) + "b"));
}

TEST(FtpPaths, UrlPathsAreAbsoluteAndEncodeEveryName)
{
    EXPECT_EQ(FtpUrlPath("/"), QByteArray("%2F"));
    EXPECT_EQ(FtpUrlPath("/", true), QByteArray("%2F"));
    EXPECT_EQ(FtpUrlPath("/pub/Año 2024/a#b?.txt"), QByteArray("%2Fpub/A%C3%B1o%202024/a%23b%3F.txt"));
    EXPECT_EQ(FtpUrlPath("/pub/sub", true), QByteArray("%2Fpub/sub/"));
    EXPECT_EQ(FtpUrlPath("/100%"), QByteArray("%2F100%25"));
}

TEST(FtpPaths, LocalPathsOfRemoteNamesStayInTheirFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString base = QDir::cleanPath(folder);
    EXPECT_EQ(FtpConfinedLocalPath(folder, "informe.pdf"), base + "/informe.pdf");
    EXPECT_EQ(FtpConfinedLocalPath(folder + "/", "Año 2024.txt"), base + "/Año 2024.txt");
    EXPECT_EQ(FtpConfinedLocalPath(folder, "..x"), base + "/..x");
    const char* hostile[] = {"../evil", "..", ".", "/etc/passwd", "a/../../b", "sub/file", "..\\evil", "a\\b", ""};
    for (const char* name : hostile)
        EXPECT_TRUE(FtpConfinedLocalPath(folder, QString::fromUtf8(name)).isEmpty()) << name;
    EXPECT_TRUE(FtpConfinedLocalPath(folder, QString("a") + QChar(0) + "b").isEmpty());
    EXPECT_TRUE(FtpConfinedLocalPath(folder, "a\nb").isEmpty());
    EXPECT_TRUE(FtpConfinedLocalPath(QString(), "a").isEmpty());
}

TEST(FtpPaths, WildcardsMatchAsFindFirstFileDoes)
{
    struct { const char* pattern; const char* name; bool match; } cases[] = {
        {"*.*", "sin_extension", true},
        {"*.*", "a.b", true},
        {"*", "x", true},
        {"", "x", true},
        {"*.txt", "nota.txt", true},
        {"*.txt", "nota.txt.bak", false},
        {"*.txt", "NOTA.TXT", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"[x].txt", "[x].txt", true},
        {"informe.pdf", "informe.pdf", true},
        {"informe.pdf", "Informe.pdf", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FtpWildcardMatch(c.pattern, c.name), c.match) << c.pattern << " ~ " << c.name;
}
