#include "platform/vb/VbFiles.h"

#include "platform/vb/Regional.h"
#include "platform/vb/VbVariant.h"

#include "TestHelpers.h"
#include "support/files/Files.h"

#include <QFile>
#include <QTemporaryDir>

using namespace vb;

TEST(FixedFields, PadCutAndDecode)
{
    QByteArray record(10, '\0');
    SetFixedField(record, 0, 4, "Año");
    SetFixedField(record, 4, 3, "abcdef");
    EXPECT_EQ(record.left(7), QByteArray("A\xF1o abc"));
    EXPECT_EQ(FixedField(record, 0, 4), "Año ");
    EXPECT_EQ(FixedField(record, 4, 3), "abc");
    EXPECT_EQ(FixedField(record, 7, 3), QString(3, QChar(0)));
    EXPECT_EQ(FixedField(record, 8, 5), QString(2, QChar(0)));   // past the record: what there is
    EXPECT_EQ(FixedField(record, 20, 5), "");
    QByteArray grow;
    SetFixedField(grow, 2, 2, "x");
    EXPECT_EQ(grow, QByteArray("  x "));
    EXPECT_VB_ERROR(SetFixedField(grow, -1, 2, "x"), 5);
}

TEST(RecordFile, GetPutByRecordNumberAndGrow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Resumen.lst");
    {
        RecordFile f(path, 4);                 // a missing file is created empty
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(f.RecordCount(), 0);
        f.Put(1, "aaaa");
        f.Put(3, "cc");                        // past the end: the file grows, the gap is zeros
        EXPECT_EQ(f.RecordCount(), 3);
        EXPECT_EQ(f.Get(1), QByteArray("aaaa"));
        EXPECT_EQ(f.Get(2), QByteArray(4, '\0'));
        EXPECT_EQ(f.Get(3), QByteArray("cc\0\0", 4));
        f.Put(1, "bbbb");                      // in place
        EXPECT_EQ(f.Get(1), QByteArray("bbbb"));
        EXPECT_EQ(f.Lof(), 12);
        EXPECT_VB_ERROR(f.Put(1, "toolong"), 59);
        EXPECT_VB_ERROR(f.Put(0, "x"), 63);
        EXPECT_VB_ERROR(f.Get(0), 63);
        EXPECT_VB_ERROR(f.Get(4), 62);
    }
    EXPECT_EQ(testsupport::ReadBytes(path), QByteArray("bbbb\0\0\0\0cc\0\0", 12));
}

TEST(RecordFile, APartialLastRecordIsReportedNotDropped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Comanderas.cfg");
    ASSERT_TRUE(testsupport::WriteBytes(path, QByteArray("1234567"))); // one record of 4 and 3 bytes more
    RecordFile f(path, 4, RecordFile::Access::ReadOnly);
    EXPECT_EQ(f.RecordCount(), 1);
    EXPECT_EQ(f.PartialRecordBytes(), 3);
    bool partial = true;
    EXPECT_EQ(f.Get(1, &partial), QByteArray("1234"));
    EXPECT_FALSE(partial);
    EXPECT_EQ(f.Get(2, &partial), QByteArray("567\0", 4));
    EXPECT_TRUE(partial);
    EXPECT_VB_ERROR(f.Put(1, "x"), 70);
}

TEST(RecordFile, OpeningErrors)
{
    QTemporaryDir dir;
    EXPECT_VB_ERROR(RecordFile(dir.filePath("missing.dat"), 4, RecordFile::Access::ReadOnly), 53);
    EXPECT_VB_ERROR(RecordFile(dir.filePath("no/folder/x.dat"), 4), 76);
    EXPECT_VB_ERROR(RecordFile(dir.filePath("x.dat"), 0), 5);
}

TEST(TextInputFile, InputReadsCommaSeparatedItems)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("conexiones.txt");
    ASSERT_TRUE(testsupport::WriteBytes(path, "EMPRESA 1,demo, sa ,clave,srv\\sql\r\n"
                                              "\"con, coma\",  12.5 ,#2024-12-31#,#TRUE#,#NULL#\r\n"
                                              "\"ab\"  ,last\rnext\nA\xF1o\r\n"));
    TextInputFile f(path);
    EXPECT_EQ(f.InputString(), "EMPRESA 1");
    EXPECT_EQ(f.InputString(), "demo");
    EXPECT_EQ(f.InputString(), "sa");           // blanks around an unquoted item are dropped
    EXPECT_EQ(f.InputString(), "clave");
    EXPECT_EQ(f.InputString(), "srv\\sql");
    EXPECT_EQ(f.InputString(), "con, coma");
    EXPECT_DOUBLE_EQ(f.InputNumber(), 12.5);    // "." as Write # writes numbers
    EXPECT_EQ(f.InputDate(), QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    EXPECT_TRUE(f.InputBool());
    EXPECT_TRUE(IsNull(f.InputItem()));
    EXPECT_EQ(f.InputString(), "ab");
    EXPECT_EQ(f.InputString(), "last");         // a lone CR ends the line
    EXPECT_EQ(f.InputString(), "next");         // so does a lone LF
    EXPECT_EQ(f.InputString(), "Año");
    EXPECT_TRUE(f.Eof());
    EXPECT_VB_ERROR(f.InputItem(), 62);
}

TEST(TextInputFile, LineInputAndEof)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lineas.txt");
    ASSERT_TRUE(testsupport::WriteBytes(path, "uno\r\n\r\ndos,tres\rcuatro\n\nfin\x1Aoculto"));
    TextInputFile f(path);
    QStringList lines;
    while (!f.Eof())
        lines << f.LineInput();
    EXPECT_EQ(lines, QStringList({"uno", "", "dos,tres", "cuatro", "", "fin"}));
    EXPECT_VB_ERROR(f.LineInput(), 62);

    ASSERT_TRUE(testsupport::WriteBytes(path, ""));
    TextInputFile empty(path);
    EXPECT_TRUE(empty.Eof());
    EXPECT_VB_ERROR(empty.LineInput(), 62);
    EXPECT_VB_ERROR(TextInputFile(dir.filePath("missing.txt")), 53);

    ASSERT_TRUE(testsupport::WriteBytes(path, "abc\r\nd"));
    TextInputFile chars(path);
    EXPECT_EQ(chars.InputChars(4), "abc\r");
    EXPECT_VB_ERROR(chars.InputChars(5), 62);
}

TEST(TextOutputFile, WriteQuotesTextsAndMarksDates)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("w.txt");
    {
        TextOutputFile f(path);
        f.Write({"Año", 1234.5, -0.5, QDateTime(QDate(2024, 12, 31), QTime(0, 0)),
                 QDateTime(QDate(2024, 12, 31), QTime(10, 20, 30)), true, Null(), QVariant(),
                 QVariant::fromValue(Currency::parse("2,5")), 7});
    }
    EXPECT_EQ(testsupport::ReadBytes(path),
              QByteArray("\"A\xF1o\",1234.5,-.5,#2024-12-31#,#2024-12-31 10:20:30#,#TRUE#,#NULL#,,2.5,7\r\n"));

    // What Write # writes, Input # reads back.
    TextInputFile in(path);
    EXPECT_EQ(in.InputString(), "Año");
    EXPECT_DOUBLE_EQ(in.InputNumber(), 1234.5);
    EXPECT_DOUBLE_EQ(in.InputNumber(), -0.5);
    EXPECT_EQ(in.InputDate(), QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    EXPECT_EQ(in.InputDate(), QDateTime(QDate(2024, 12, 31), QTime(10, 20, 30)));
    EXPECT_TRUE(in.InputBool());
}

TEST(TextOutputFile, PrintZonesSeparatorsAndAppend)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.txt");
    {
        TextOutputFile f(path);
        f.Print({"a", PrintComma, "b"});
        f.Print({5, PrintSemicolon, "x"});
        f.Print({-1.5, PrintSemicolon});
        f.Print({"y"});
        f.Print({"ab", Tab(6), "c", Spc(2), "d"});
        f.Print({true, PrintSemicolon, Null()});
        f.PrintLine("línea");
        f.PrintText("sin fin");
    }
    EXPECT_EQ(testsupport::ReadBytes(path), QByteArray("a             b\r\n"
                                                       " 5 x\r\n"
                                                       "-1,5 y\r\n"
                                                       "ab   c  d\r\n"
                                                       "TrueNull\r\n"
                                                       "l\xEDnea\r\n"
                                                       "sin fin"));
    {
        TextOutputFile f(path, TextOutputFile::Mode::Append);
        f.PrintLine();
    }
    EXPECT_TRUE(testsupport::ReadBytes(path).endsWith("sin fin\r\n"));
    {
        TextOutputFile f(path);                // Output replaces the file
        f.PrintLine("nuevo");
    }
    EXPECT_EQ(testsupport::ReadBytes(path), QByteArray("nuevo\r\n"));
    EXPECT_VB_ERROR(TextOutputFile(dir.filePath("no/folder/x.txt")), 76);
}
