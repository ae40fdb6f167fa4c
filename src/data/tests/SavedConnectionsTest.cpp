#include "data/LibraryBridge.h"
#include "data/SavedConnections.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/VbError.h"
#include "support/files/Files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace data;

namespace {

TEST(ClaveConexion, DatabaseSlashServerWithoutPort)
{
    EXPECT_EQ(ClaveConexion(" Contab1", " srv01:1450"), QString("CONTAB1 / SRV01"));
    EXPECT_EQ(ClaveConexion("contab1", "srv01"), QString("CONTAB1 / SRV01"));
    EXPECT_EQ(ClaveConexion("Año", "#ora"), QString("AÑO / #ORA"));
}

TEST(ItemsBases, StreamOfItems)
{
    EXPECT_EQ(ItemsBases("a,b ,  c,d,e\r\nf,g,h,i,j"),
              (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
    // A line with a lone CR before it (a record appended to an unterminated line).
    EXPECT_EQ(ItemsBases("a,b,c,d,e\rf,g,h,i,j\r\n"),
              (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
    EXPECT_EQ(ItemsBases("\"x, y\",b,,d,\r\n"), (QStringList{"x, y", "b", "", "d", ""}));
    EXPECT_EQ(ItemsBases("\r\n\r\n"), QStringList());
    // A line with four fields shifts the items of the next one.
    EXPECT_EQ(ItemsBases("a,b,c,d\r\nf,g").size(), 6);
}

class BasesFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("BASES.TXT"); }
};

TEST_F(BasesFile, AppendAfterTerminatedLineAddsOneLine)
{
    ASSERT_TRUE(testsupport::WriteBytes(path(), "A / S,A,A,x,S\r\n"));
    GrabarBaseEn(path(), " CONTAB1 / SRV01 ", " Contab1 ", "Contab1", "Contab1", " srv01:1450 ");
    const QByteArray bytes = testsupport::ReadBytes(path());
    ASSERT_TRUE(bytes.startsWith("A / S,A,A,x,S\r\nCONTAB1 / SRV01,Contab1,Contab1,")) << bytes.constData();
    ASSERT_TRUE(bytes.endsWith(",srv01:1450\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 2);
    EXPECT_EQ(bytes.count('\r'), 2);
    // The password field is the stored form, never the password itself.
    const QList<ConexionGuardada> all = LeerBases(path());
    ASSERT_EQ(all.size(), 2);
    EXPECT_NE(all[1].passwordGuardada, QString("Contab1"));
    EXPECT_FALSE(all[1].passwordGuardada.isEmpty());
    EXPECT_EQ(DecodificarClave(all[1].passwordGuardada), QString("Contab1"));
}

TEST_F(BasesFile, AppendAfterUnterminatedLineWritesLoneCr)
{
    ASSERT_TRUE(testsupport::WriteBytes(path(), "A / S,A,A,x,S"));
    GrabarBaseEn(path(), "B / S", "B", "B", "B", "S");
    const QByteArray bytes = testsupport::ReadBytes(path());
    EXPECT_TRUE(bytes.startsWith("A / S,A,A,x,S\rB / S,B,B,")) << bytes.constData();
    EXPECT_TRUE(bytes.endsWith(",S\r\n"));
    const QList<ConexionGuardada> all = LeerBases(path());
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[1].clave, QString("B / S"));
}

TEST_F(BasesFile, MissingOrEmptyFileGetsLineWithoutCr)
{
    GrabarBaseEn(path(), "A / S", "A", "A", "A", "S");
    EXPECT_TRUE(testsupport::ReadBytes(path()).startsWith("A / S,"));
    EXPECT_EQ(LeerBases(path()).size(), 1);

    const QString empty = dir.filePath("empty.txt");
    ASSERT_TRUE(testsupport::WriteBytes(empty, ""));
    GrabarBaseEn(empty, "A / S", "A", "A", "A", "S");
    EXPECT_TRUE(testsupport::ReadBytes(empty).startsWith("A / S,"));
}

TEST_F(BasesFile, RoundTripCp1252NamesAndPassword)
{
    GrabarBaseEn(path(), ClaveConexion("Compañía", "srvÑ:1500"), "Compañía", "Compañía", "Compañía",
                 "srvÑ:1500");
    // Names are stored in the ANSI code page: Ñ is one byte 0xD1.
    const QByteArray bytes = testsupport::ReadBytes(path());
    EXPECT_TRUE(bytes.startsWith(QByteArray("COMPA\xD1\xCD" "A / SRV\xD1,Compa\xF1\xED" "a,")))
        << bytes.toHex().constData();
    ConexionGuardada c;
    ASSERT_TRUE(BuscarBase(path(), "COMPAÑÍA / SRVÑ", c));
    EXPECT_EQ(c.base, QString("Compañía"));
    EXPECT_EQ(c.usuario, QString("Compañía"));
    EXPECT_EQ(c.passwordGuardada, QString("Compañía")); // turned back into plain text
    EXPECT_EQ(c.servidor, QString("srvÑ:1500"));
}

TEST_F(BasesFile, LookupIsExactCaseAndTakesFirst)
{
    ASSERT_TRUE(testsupport::WriteBytes(path(), "CONTAB1 / SRV01,First,u,p,s1\r\nCONTAB1 / SRV01,Second,u,p,s2\r\n"));
    ConexionGuardada c;
    EXPECT_FALSE(BuscarBase(path(), "contab1 / srv01", c));
    ASSERT_TRUE(BuscarBase(path(), " CONTAB1 / SRV01 ", c));
    EXPECT_EQ(c.base, QString("First"));
    EXPECT_EQ(LeerBases(path()).size(), 2);
}

TEST_F(BasesFile, OldClearTextPasswordReadAsItStands)
{
    ASSERT_TRUE(testsupport::WriteBytes(path(), "K / S,Db,Db,clave123,S\r\n"));
    ConexionGuardada c;
    ASSERT_TRUE(BuscarBase(path(), "K / S", c));
    EXPECT_EQ(c.passwordGuardada, QString("clave123"));
}

TEST_F(BasesFile, ShortLastRecordIsAnError)
{
    ASSERT_TRUE(testsupport::WriteBytes(path(), "K / S,Db,Db\r\n"));
    EXPECT_THROW(LeerBases(path()), vb::VbError);
    EXPECT_TRUE(LeerBases(dir.filePath("none.txt")).isEmpty());
}

} // namespace
