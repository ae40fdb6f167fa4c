#include "platform/net/FtpListing.h"

#include <gtest/gtest.h>

using namespace net;

namespace {
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}
} // namespace

TEST(FtpListing, ReadsMlsdFacts)
{
    auto file = FtpParseMlsdLine("type=file;size=1234;modify=20240131235958;perm=radfw;unix.mode=0644; informe final.pdf\r\n");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->name, "informe final.pdf");
    EXPECT_EQ(file->kind, FtpEntry::Kind::File);
    EXPECT_EQ(file->size, 1234);
    EXPECT_EQ(file->modified, utc(2024, 1, 31, 23, 59, 58));
    EXPECT_FALSE(file->readOnly);

    auto dir = FtpParseMlsdLine("Type=dir;Modify=20230102030405.250;Perm=el; sub dir");
    ASSERT_TRUE(dir);
    EXPECT_TRUE(dir->isDirectory());
    EXPECT_EQ(dir->name, "sub dir");
    EXPECT_EQ(dir->modified, utc(2023, 1, 2, 3, 4, 5).addMSecs(250));
    EXPECT_TRUE(dir->readOnly);

    auto readOnly = FtpParseMlsdLine("type=file;size=0;perm=r; solo.txt");
    ASSERT_TRUE(readOnly);
    EXPECT_TRUE(readOnly->readOnly);
    EXPECT_FALSE(readOnly->modified.isValid());

    auto link = FtpParseMlsdLine("type=OS.unix=slink:/x;size=1; enlace");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->kind, FtpEntry::Kind::Link);

    EXPECT_FALSE(FtpParseMlsdLine("type=cdir;modify=20240101000000; /pub"));
    EXPECT_FALSE(FtpParseMlsdLine("type=pdir;modify=20240101000000; .."));
    EXPECT_FALSE(FtpParseMlsdLine("sin-hechos"));
}

TEST(FtpListing, ReadsUnixAndDosListLines)
{
    const QDate today(2024, 3, 5);
    struct Case {
        const char* line;
        const char* name;
        FtpEntry::Kind kind;
        qint64 size;
        QDateTime modified;
        bool readOnly;
    } cases[] = {
        {"-rw-r--r--   1 owner    group        4096 Jan 31 23:59 nota.txt", "nota.txt", FtpEntry::Kind::File, 4096, utc(2024, 1, 31, 23, 59), false},
        // Without a year, a date after today is last year's.
        {"-rw-r--r--   1 owner    group          10 Dec 24 10:00 navidad.txt", "navidad.txt", FtpEntry::Kind::File, 10, utc(2023, 12, 24, 10, 0), false},
        {"-r--r--r--   1 owner    group     7340032 Feb  3  2021 viejo  con  blancos.zip", "viejo  con  blancos.zip", FtpEntry::Kind::File, 7340032, utc(2021, 2, 3), true},
        {"drwxr-xr-x   2 owner    group        4096 Mar  1 08:15 sub", "sub", FtpEntry::Kind::Directory, 4096, utc(2024, 3, 1, 8, 15), false},
        {"lrwxrwxrwx   1 owner    group          11 Mar  1 08:15 actual -> sub/actual", "actual", FtpEntry::Kind::Link, 11, utc(2024, 3, 1, 8, 15), false},
        {"-rw-r--r--   1 1000     4000000000 Mar  1 08:15 grande.iso", "grande.iso", FtpEntry::Kind::File, 4000000000LL, utc(2024, 3, 1, 8, 15), false},
        {"-rw-r--r-- 1 owner group 12 2024-02-29 13:45 iso.txt", "iso.txt", FtpEntry::Kind::File, 12, utc(2024, 2, 29, 13, 45), false},
        {"01-31-24  11:59PM       <DIR>          Carpeta Nueva", "Carpeta Nueva", FtpEntry::Kind::Directory, 0, utc(2024, 1, 31, 23, 59), false},
        {"02-29-2024  12:05AM                 1234 datos.csv", "datos.csv", FtpEntry::Kind::File, 1234, utc(2024, 2, 29, 0, 5), false},
    };
    for (const Case& c : cases) {
        auto e = FtpParseListLine(QString::fromUtf8(c.line), today);
        ASSERT_TRUE(e) << c.line;
        EXPECT_EQ(e->name, QString::fromUtf8(c.name)) << c.line;
        EXPECT_EQ(e->kind, c.kind) << c.line;
        EXPECT_EQ(e->size, c.size) << c.line;
        EXPECT_EQ(e->modified, c.modified) << c.line;
        EXPECT_EQ(e->readOnly, c.readOnly) << c.line;
    }
    EXPECT_FALSE(FtpParseListLine("total 24", today));
    EXPECT_FALSE(FtpParseListLine("", today));
    EXPECT_FALSE(FtpParseListLine("basura sin formato", today));
}

TEST(FtpListing, AWholeListingKeepsTheServersOrderAndRefusesHostileNames)
{
    const QByteArray mlsd =
        "type=file;size=3;modify=20240101000000; b.txt\r\n"
        "type=cdir;modify=20240101000000; /\r\n"
        "type=file;size=4;modify=20240101000000; ../../etc/passwd\r\n"
        "type=dir;modify=20240101000000; a\r\n"
        "type=file;size=5;modify=20240101000000; con\rretorno\r\n"
        "type=file;size=6;modify=20240101000000; Año.txt\r\n";
    int refused = -1;
    const QList<FtpEntry> entries = FtpParseListing(mlsd, true, QDate(2024, 3, 5), &refused);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].name, "b.txt");
    EXPECT_EQ(entries[1].name, "a");
    EXPECT_EQ(entries[2].name, "Año.txt");
    EXPECT_EQ(refused, 2);

    QByteArray list("-rw-r--r-- 1 o g 3 Jan 01 00:00 x/y\n-rw-r--r-- 1 o g 3 Jan 01 00:00 ok\n");
    list += QByteArray("-rw-r--r-- 1 o g 3 Jan 01 00:00 nul") + '\0' + QByteArray("x\n");
    // A name that is not UTF-8 is read as Latin-1 rather than lost.
    list += "-rw-r--r-- 1 o g 3 Jan 01 00:00 a\xf1o.txt\n";
    const QList<FtpEntry> fromList = FtpParseListing(list, false, QDate(2024, 3, 5), &refused);
    ASSERT_EQ(fromList.size(), 2);
    EXPECT_EQ(fromList[0].name, "ok");
    EXPECT_EQ(fromList[1].name, QString::fromUtf8("año.txt"));
    EXPECT_EQ(refused, 2);
}
