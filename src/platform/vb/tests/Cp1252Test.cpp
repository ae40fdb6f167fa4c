#include "platform/vb/Cp1252.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace vb;

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    const QString text = DecodeCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_EQ(text[0xF1], QChar(u'ñ'));
    // The five bytes the code page leaves open come back as the C1 controls, as on Windows.
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(text[b], QChar(char16_t(b))) << b;
    bool lossless = false;
    EXPECT_EQ(EncodeCp1252(text, &lossless), all);
    EXPECT_TRUE(lossless);
}

TEST(Cp1252, UnmappableCharactersBecomeQuestionMarks)
{
    bool lossless = true;
    const QString text = QString::fromUtf8("a\u4E2D\U0001F600b");
    EXPECT_EQ(EncodeCp1252(text, &lossless), QByteArray("a??b"));
    EXPECT_FALSE(lossless);
}

TEST(Cp1252, TextFilesAreReadAndWrittenAsWindows1252)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    WriteTextFileCp1252(path, "Año €\r\n");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("A\xF1o \x80\r\n"));
    f.close();
    AppendTextFileCp1252(path, "ñ");
    EXPECT_EQ(ReadTextFileCp1252(path), "Año €\r\nñ");
    WriteTextFileCp1252(path, "x");
    EXPECT_EQ(ReadTextFileCp1252(path), "x");

    EXPECT_VB_ERROR(ReadTextFileCp1252(dir.filePath("missing.txt")), 53);
    EXPECT_VB_ERROR(WriteTextFileCp1252(dir.filePath("no/such/folder.txt"), "x"), 76);
}
