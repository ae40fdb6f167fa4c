#include "platform/vb/IniFile.h"

#include "platform/vb/Cp1252.h"

#include "TestHelpers.h"
#include "support/files/Files.h"

#include <QFile>
#include <QTemporaryDir>

using namespace vb;

namespace {

const QString kFixture = QStringLiteral(TEST_DATA_DIR "/odd.ini");

} // namespace

TEST(IniRead, WindowsRulesOverAFixtureWithOddSpacing)
{
    struct Case { const char* section; const char* key; const char* expected; };
    const Case cases[] = {
        {"Inicio", "HelpFile", "Manual.chm"},        // blanks around section, key and value
        {"INICIO", "helpfile", "Manual.chm"},        // case ignored; the first section wins
        {"Inicio", "Vacia", ""},                     // an empty value is found: no default
        {"Inicio", "Comillas", "  con blancos  "},   // matching quotes removed, blanks kept
        {"Inicio", "Simples", "abc"},
        {"Inicio", "Media", "\"abc"},                // an unmatched quote stays
        {"Inicio", ";Comentada", "DEF"},             // a comment is no key
        {"Inicio", "Comentada", "DEF"},
        {"Inicio", "Repetida", "primera"},           // the first of a duplicate key wins
        {"Inicio", "SinIgual", ""},
        {"Inicio", "Espacios interiores", "a  b\tc"},
        {"Inicio", "Coma", "valor ; no es comentario"},
        {"Inicio", "Oculta", "DEF"},                 // only the first [inicio] is read
        {"ANAStyles", "Styles", "2"},                // LF-only lines
        {"anastyles", "año", "ñandú"},               // Windows-1252 text
        {"UtilNetBar_DEMO", "Estilo", "7"},
        {"NoHay", "HelpFile", "DEF"},
        {"", "Suelta", "antes de toda sección"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPrivateProfileString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                          "DEF", 1024, kFixture),
                  QString::fromUtf8(c.expected))
            << c.section << " / " << c.key;
}

TEST(IniRead, BufferLimitsCountsAndDefaults)
{
    int count = -1;
    const QString longValue = GetPrivateProfileString("UtilNetBar_DEMO", "Largo", "", 1024, kFixture, &count);
    EXPECT_EQ(longValue, QString(1023, u'x'));
    EXPECT_EQ(count, 1023);
    EXPECT_EQ(GetPrivateProfileString("Inicio", "HelpFile", "", 5, kFixture), "Manu");
    EXPECT_EQ(GetPrivateProfileString("Inicio", "HelpFile", "", 1, kFixture), "");
    EXPECT_EQ(GetPrivateProfileString("Inicio", "HelpFile", "", 0, kFixture), "");
    // A quoted value cut by the buffer keeps what fits, without the opening quote.
    EXPECT_EQ(GetPrivateProfileString("Inicio", "Comillas", "", 6, kFixture), "  con");
    GetPrivateProfileString("Inicio", "Vacia", "DEF", 1024, kFixture, &count);
    EXPECT_EQ(count, 0);
    // The default loses its trailing blanks, and is cut to the buffer too.
    EXPECT_EQ(GetPrivateProfileString("Inicio", "NoHay", "  def  ", 1024, kFixture, &count), "  def");
    EXPECT_EQ(count, 5);
    EXPECT_EQ(GetPrivateProfileString("Inicio", "NoHay", "abcdef", 4, kFixture), "abc");
    EXPECT_EQ(GetPrivateProfileString("Inicio", "HelpFile", "DEF", 1024, "/no/such/file.ini"), "DEF");

    const IniFile ini(kFixture);
    EXPECT_EQ(ini.Read("Inicio", "Vacia", "DEF"), "");
    EXPECT_EQ(ini.ReadOrDefault("Inicio", "Vacia", "DEF"), "DEF");
    EXPECT_EQ(ini.ReadOrDefault("Inicio", "NoHay", "DEF"), "DEF");
    EXPECT_EQ(ini.ReadOrDefault("Inicio", "HelpFile", "DEF"), "Manual.chm");
    EXPECT_TRUE(ini.Contains("inicio", "VACIA"));
    EXPECT_FALSE(ini.Contains("inicio", "Oculta"));
    EXPECT_EQ(ini.ReadInt("ANAStyles", "Styles", 9), 2);
    EXPECT_EQ(ini.ReadInt("UtilNetBar_DEMO", "Estilo", 9), 7);
    EXPECT_EQ(ini.ReadInt("Inicio", "HelpFile", 9), 0);   // no leading number
    EXPECT_EQ(ini.ReadInt("Inicio", "Vacia", 9), 9);
    EXPECT_EQ(ini.ReadInt("Inicio", "NoHay", 9), 9);
}

TEST(IniRead, ListsSectionsAndKeys)
{
    EXPECT_EQ(GetPrivateProfileSectionNames(kFixture),
              QStringList({"Inicio", "ANAStyles", "UtilNetBar_DEMO"}));
    EXPECT_EQ(GetPrivateProfileKeyNames("inicio", kFixture),
              QStringList({"HelpFile", "Vacia", "Comillas", "Simples", "Media", "Repetida",
                           "SinIgual", "Espacios interiores", "Coma"}));
    EXPECT_EQ(GetPrivateProfileKeyNames("NoHay", kFixture), QStringList());
    EXPECT_EQ(GetPrivateProfileSectionNames("/no/such/file.ini"), QStringList());
}

TEST(IniWrite, ReplacesInPlaceAndKeepsTheRest)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hv700pr.ini");
    ASSERT_TRUE(testsupport::WriteBytes(path, "; encabezado\r\n"
                                              "[Inicio]\r\n"
                                              "  HelpFile = viejo.chm\r\n"
                                              "; comentario de la secci\xF3n\r\n"
                                              "Otro=1\r\n"
                                              "\r\n"
                                              "[Fin]\n"
                                              "x=1\n"));
    const IniFile ini(path);
    ini.Write("INICIO", "helpfile", "nuevo.chm");   // the stored spelling of the key stays
    ini.Write("Inicio", "Nueva", "año");
    ini.Write("Agregada", "k", "v");
    EXPECT_EQ(testsupport::ReadBytes(path), QByteArray("; encabezado\r\n"
                                                       "[Inicio]\r\n"
                                                       "HelpFile=nuevo.chm\r\n"
                                                       "; comentario de la secci\xF3n\r\n"
                                                       "Otro=1\r\n"
                                                       "Nueva=a\xF1o\r\n"
                                                       "\r\n"
                                                       "[Fin]\r\n"
                                                       "x=1\r\n"
                                                       "[Agregada]\r\n"
                                                       "k=v\r\n"));
    EXPECT_EQ(ini.Read("Inicio", "HelpFile"), "nuevo.chm");
    EXPECT_EQ(ini.Read("inicio", "nueva"), "año");

    ini.DeleteKey("Inicio", "Otro");
    EXPECT_FALSE(ini.Contains("Inicio", "Otro"));
    EXPECT_TRUE(ini.Contains("Inicio", "Nueva"));
    ini.DeleteSection("fin");
    EXPECT_EQ(ini.Sections(), QStringList({"Inicio", "Agregada"}));
    EXPECT_TRUE(testsupport::ReadBytes(path).contains("; comentario de la secci\xF3n\r\n"));
    ini.DeleteKey("NoHay", "k");   // nothing to remove
    ini.DeleteSection("NoHay");
}

TEST(IniWrite, CreatesTheFileAndRefusesBadNames)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("nuevo.ini");
    WritePrivateProfileString("Sec", "Clave", "Valor", path);
    EXPECT_EQ(testsupport::ReadBytes(path), QByteArray("[Sec]\r\nClave=Valor\r\n"));
    WritePrivateProfileString(" Sec ", " Otra ", "", path);
    EXPECT_EQ(testsupport::ReadBytes(path), QByteArray("[Sec]\r\nClave=Valor\r\nOtra=\r\n"));
    EXPECT_VB_ERROR(WritePrivateProfileString("", "k", "v", path), 5);
    EXPECT_VB_ERROR(WritePrivateProfileString("s", " ", "v", path), 5);
    EXPECT_VB_ERROR(WritePrivateProfileString("s", "k", "v", dir.filePath("no/folder/x.ini")), 76);
    // The write goes through a temporary file: no stray files remain beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"nuevo.ini"}));
}

TEST(IniWrite, KeepsAUtf8FileInUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("utf8.ini");
    ASSERT_TRUE(testsupport::WriteBytes(path, "\xEF\xBB\xBF[Sec]\r\nA=ñ\r\n"));
    EXPECT_EQ(GetPrivateProfileString("Sec", "A", "", 100, path), "ñ");
    WritePrivateProfileString("Sec", "B", "é", path);
    EXPECT_EQ(testsupport::ReadBytes(path), QByteArray("\xEF\xBB\xBF[Sec]\r\nA=ñ\r\nB=é\r\n"));
}
