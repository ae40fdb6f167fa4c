// The settings chain over "hv700pr.ini": folders, user, station and database names, the
// colour-style sections in their order, the fallback section, the skin mapping, the caption
// font, and the colour styles and dark look of the bars.

#include "BarTestSupport.h"

#include "controls/ModUtilNetBar.h"
#include "platform/sys/FakeServices.h"
#include "platform/vb/VbError.h"

#include <QRegularExpression>

using namespace controls;
using namespace controls::testing;
namespace bar = controls::ModUtilNetBar;

namespace {

QByteArray fixture()
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/hv700pr.ini"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The fixture without the named sections (and their lines).
QByteArray fixtureWithout(const QStringList& sections)
{
    QString text = QString::fromLatin1(fixture());
    for (const QString& s : sections) {
        const QRegularExpression block("\\[" + QRegularExpression::escape(s) + "\\]\\n[^\\[]*");
        text.remove(block);
    }
    return text.toLatin1();
}

} // namespace

class Settings : public BarTest {
protected:
    void SetUp() override
    {
        BarTest::SetUp();
        machine_.user = QStringLiteral("operador");
        machine_.host = QStringLiteral("puesto1");
        scoped_ = std::make_unique<sys::ScopedServices>(machine_);
    }
    void TearDown() override
    {
        scoped_.reset();
        BarTest::TearDown();
    }
    sys::FakeServices machine_;

private:
    std::unique_ptr<sys::ScopedServices> scoped_;
};

TEST_F(Settings, FolderTexts)
{
    EXPECT_EQ(bar::NormalizeFolder("  /opt/brex "), "/opt/brex/");
    EXPECT_EQ(bar::NormalizeFolder("/opt/brex/"), "/opt/brex/");
    EXPECT_EQ(bar::NormalizeFolder("C:\\Brex\\"), "C:\\Brex\\");
    EXPECT_EQ(bar::NormalizeFolder("   "), "");
    EXPECT_EQ(bar::CarpetaConBarra("/opt/brex"), "/opt/brex/");
}

TEST_F(Settings, ValuesOfTheCommandLine)
{
    struct Case {
        const char* line;
        const char* value;
    };
    const Case cases[] = {
        {"kbzu@;@Menu=RP1;@DbName=contab;@User=x", "contab"},
        {"kbzu@;@dbname = \"Mi Base\" ;@Menu=RP1", "Mi Base"},
        {"kbzu@;@DBNAME=contab", "contab"},
        {"kbzu@;@Menu=RP1", ""},
        {"kbzu@;@dbname contab;", ""},             // not followed by "="
        {"kbzu@;@DbNameX=otra;@DbName=contab", ""},  // the first occurrence wins, even inside a longer key
        {"@dbname==x;", "=x"},
        {"@dbname=\";", "\""},
        {"", ""},
    };
    for (const Case& c : cases) {
        env::setCommandLine(c.line);
        EXPECT_EQ(bar::CommandLineValue("@dbname"), QString::fromUtf8(c.value)) << c.line;
    }
}

TEST_F(Settings, DatabaseAndUserNames)
{
    env::setCommandLine("kbzu@;@DbName=contab;");
    EXPECT_EQ(bar::DatabaseName(), "contab");
    EXPECT_EQ(bar::BaseDeDatosBarra(), "contab");
    env::setCommandLine("kbzu@;@Menu=RP1");
    EXPECT_EQ(bar::DatabaseName(), "DEFAULT");
    qputenv("DBNAME", "tercera");
    EXPECT_EQ(bar::DatabaseName(), "tercera");
    qputenv("GDBNAME", " segunda ");
    EXPECT_EQ(bar::DatabaseName(), "segunda");
    qputenv("WQE_DBNAME", "primera");
    EXPECT_EQ(bar::DatabaseName(), "primera");

    qputenv("USERNAME", "  pepe ");
    EXPECT_EQ(bar::WindowsUser(), "pepe");
    EXPECT_EQ(bar::UsuarioBarra(), "pepe");
    qputenv("USERNAME", "  ");
    EXPECT_EQ(bar::WindowsUser(), "DEFAULT");
    qunsetenv("USERNAME");   // where Windows' variable is not set: the login name
    EXPECT_EQ(bar::WindowsUser(), "operador");
}

TEST_F(Settings, ReadingValues)
{
    writeProgramFile("HV700PR.INI", "[A]\nvacio=\nlargo=" + QByteArray(1500, 'x') + "\nvalor= Dato \n");
    EXPECT_EQ(bar::SettingsFilePath("hv700pr.ini"), programFolder() + "/HV700PR.INI");
    EXPECT_EQ(bar::SettingsFilePath("/otra/carpeta/x.ini"), "/otra/carpeta/x.ini");
    EXPECT_EQ(bar::SettingsFilePath("   "), "");
    EXPECT_EQ(bar::ReadIniValue("hv700pr.ini", "a", "VALOR", "d"), "Dato");
    EXPECT_EQ(bar::ReadIniValue("hv700pr.ini", "A", "vacio", "d"), "d");
    EXPECT_EQ(bar::ReadIniValue("hv700pr.ini", "A", "falta", "d"), "d");
    EXPECT_EQ(bar::ReadIniValue("hv700pr.ini", "A", "largo", "").size(), 1023);
    EXPECT_EQ(bar::ReadIniValue("no_existe.ini", "A", "valor", "d"), "d");
    EXPECT_EQ(bar::ReadIniValue("", "A", "valor", "d"), "d");
    EXPECT_EQ(bar::LeerIniBarra("hv700pr.ini", "A", "valor", "d"), "Dato");
}

TEST_F(Settings, StyleNumberOfASection)
{
    writeProgramFile("hv700pr.ini",
                     "[a]\nStyles=3\n[b]\nStyles= 99 \n[c]\nStyles=100\n[d]\nStyles=-1\n[e]\n"
                     "Styles=abc\n[f]\nStyles=\n[g]\nStyles=40000\n[h]\nStyles=2.5\n");
    struct Case {
        const char* section;
        short number;
    };
    const Case cases[] = {{"a", 3}, {"B", 99}, {"c", -1}, {"d", -1}, {"e", 0},
                          {"f", -1}, {"h", 2}, {"falta", -1}, {" ", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(bar::SectionStyleNumber("hv700pr.ini", c.section), c.number) << c.section;
    EXPECT_THROW(bar::SectionStyleNumber("hv700pr.ini", "g"), vb::VbError);
}

TEST_F(Settings, FirstSectionNamedStyles)
{
    writeProgramFile("hv700pr.ini", "[General]\nx=1\n  [otrostyles]  \n[TERCEROStyles]\n[]\n");
    EXPECT_EQ(bar::FirstStylesSection("hv700pr.ini"), "otrostyles");
    EXPECT_EQ(bar::FirstStylesSection("falta.ini"), "");
    EXPECT_EQ(bar::FirstStylesSection(""), "");
}

TEST_F(Settings, TheStyleSectionsInTurn)
{
    struct Case {
        QStringList removed;
        const char* section;
        short style;
    };
    const Case cases[] = {
        {{}, "OPERADORStyles", 1},
        {{"OPERADORStyles"}, "PUESTO1|OPERADORStyles", 3},
        {{"OPERADORStyles", "PUESTO1|OPERADORStyles"}, "OPERADOR_CONTABStyles", 4},
        {{"OPERADORStyles", "PUESTO1|OPERADORStyles", "OPERADOR_CONTABStyles"},
         "PUESTO1|OPERADOR_CONTABStyles", 5},
        {{"OPERADORStyles", "PUESTO1|OPERADORStyles", "OPERADOR_CONTABStyles",
          "PUESTO1|OPERADOR_CONTABStyles"},
         "CONTAB_CONTABStyles", 2},
        // No section of the user answers: the first section whose name ends in STYLES.
        {{"OPERADORStyles", "PUESTO1|OPERADORStyles", "OPERADOR_CONTABStyles",
          "PUESTO1|OPERADOR_CONTABStyles", "CONTAB_CONTABStyles"},
         "AAAStyles", 3},
    };
    for (const Case& c : cases) {
        writeProgramFile("hv700pr.ini", fixtureWithout(c.removed));
        EXPECT_EQ(bar::FindStylesSection("hv700pr.ini", " operador ", "contab"), c.section)
            << c.section;
        EXPECT_EQ(bar::EstiloDeContexto("operador", "contab"), c.style) << c.section;
        short style = 0;
        bar::GetSkinStyle(style, "Operador", "CONTAB");
        EXPECT_EQ(style, c.style) << c.section;
    }
}

TEST_F(Settings, StationSectionsNeedAStation)
{
    writeProgramFile("hv700pr.ini", fixtureWithout({"OPERADORStyles"}));
    qputenv("COMPUTERNAME", "  ");
    EXPECT_EQ(bar::FindStylesSection("hv700pr.ini", "operador", "contab"), "OPERADOR_CONTABStyles");
    qunsetenv("COMPUTERNAME");   // where Windows' variable is not set: the host name
    EXPECT_EQ(bar::FindStylesSection("hv700pr.ini", "operador", "contab"), "PUESTO1|OPERADORStyles");
}

TEST_F(Settings, ValuesOutOfRangeDoNotAnswer)
{
    writeProgramFile("hv700pr.ini", "[OPERADORStyles]\nStyles=100\n[OPERADOR_CONTABStyles]\nStyles=3\n");
    EXPECT_EQ(bar::EstiloDeContexto("operador", "contab"), 4);
    writeProgramFile("hv700pr.ini", "[XStyles]\nStyles=4\n[OPERADORStyles]\nStyles=-2\n");
    EXPECT_EQ(bar::FindStylesSection("hv700pr.ini", "operador", "contab"), "XStyles");
    EXPECT_EQ(bar::EstiloDeContexto("operador", "contab"), 5);
}

TEST_F(Settings, BlankNamesStandForTheUserAndTheCommandLinesDatabase)
{
    writeProgramFile("hv700pr.ini", fixtureWithout({"OPERADORStyles", "PUESTO1|OPERADORStyles"}));
    env::setCommandLine("kbzu@;@DbName=contab;@Menu=RP1");
    EXPECT_EQ(bar::EstiloDeContexto("", "  "), 4);   // OPERADOR_CONTABStyles
    qputenv("USERNAME", "otro");
    EXPECT_EQ(bar::EstiloDeContexto("", ""), 2);     // CONTAB_CONTABStyles
}

TEST_F(Settings, WhenNoSectionHoldsAStyle)
{
    // The library's own reading of the login's section answers "0" when it finds nothing.
    writeProgramFile("hv700pr.ini", "[General]\nx=1\n[AAAStyles]\nOtra=1\n");
    EXPECT_EQ(bar::EstiloDeContexto("nadie", "nada"), 1);
    writeProgramFile("hv700pr.ini", "[General]\nx=1\n[AAAStyles]\nOtra=1\n[OPERADORStyles]\nStyles=3\n");
    machine_.user = QStringLiteral("Operador");
    EXPECT_EQ(bar::EstiloDeContexto("nadie", "nada"), 4);
}

TEST_F(Settings, SkinNumbersAndStyles)
{
    struct Case {
        short skin;
        short style;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 2}, {7, 2}, {-1, 2}, {99, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(bar::SkinToStyle(c.skin), c.style) << c.skin;
}

TEST_F(Settings, TheBarsChooseTheirStyleFromTheContext)
{
    writeProgramFile("hv700pr.ini", "[OPERADORStyles]\nStyles=2\n[OTROStyles]\nStyles=3\n"
                                    "[OTRO_BASE2Styles]\nStyles=0\n[X_BASE2Styles]\nStyles=4\n");
    auto report = placed<TBarRep>(400, 60);
    EXPECT_EQ(report->Estilo(), 3);
    EXPECT_EQ(report->NormalBackColor(), RGB(160, 155, 135));
    report->setEstilo(5);   // the value is not used: the settings decide
    EXPECT_EQ(report->Estilo(), 3);
    report->setContextUserName(" otro ");
    EXPECT_EQ(report->ContextUserName(), "otro");
    EXPECT_EQ(report->Theme(), 4);
    report->setContextDbName("base2");
    EXPECT_EQ(report->Estilo(), 4);   // OTROStyles still comes first

    auto extended = placed<UtilNet>(400, 60);
    EXPECT_EQ(extended->Estilo(), 3);
    extended->setContextUserName("x");
    extended->setContextDbName("base2");
    EXPECT_EQ(extended->StyleFromSettings(), 5);
    EXPECT_EQ(extended->Estilo(), 5);
}

TEST_F(Settings, CaptionFont)
{
    env::setCommandLine("kbzu@;@DbName=contab");
    auto plain = placed<TBarRep>(400, 60);
    for (int i = 0; i <= 18; ++i)
        EXPECT_EQ(plain->Elements(i).fontName, "Segoe UI") << i;

    writeProgramFile("hv700pr.ini", fixture());
    plain->ActualizarBotones();
    for (int i = 0; i <= 18; ++i)
        EXPECT_EQ(plain->Elements(i).fontName, "Liberation Serif") << i;

    // The Windows user and the command line's database decide, not the context names.
    qputenv("USERNAME", "otro");
    auto other = placed<UtilNet>(400, 60);
    other->setContextUserName("operador");
    other->ApplyCaptionFont();
    EXPECT_EQ(other->Elements(0).fontName, "Segoe UI");

    writeProgramFile("hv700pr.ini", "[OTRO_CONTABFont]\nFont=   \n");
    other->EnsureCapacity(30);
    other->ActualizarBotones();
    for (int i = 0; i <= other->LoadedUBound(); ++i)
        EXPECT_EQ(other->Elements(i).fontName, "Segoe UI") << i;
}

TEST_F(Settings, ColourStyles)
{
    auto bar = placed<TBarRep>(400, 60);
    for (short n : {0, 6, -1}) {
        bar->ApplyColorStyle(n);
        EXPECT_EQ(bar->Estilo(), 2);
        EXPECT_EQ(bar->NormalBackColor(), RGB(42, 42, 42));
        EXPECT_EQ(bar->ActiveBackColor(), RGB(59, 59, 59));
        EXPECT_EQ(bar->ActiveBarColor(), RGB(204, 204, 204));
    }
    bar->ApplyColorStyle(4);
    EXPECT_EQ(bar->ActiveBarColor(), RGB(35, 75, 150));
    EXPECT_EQ(bar->SurfaceColor(), RGB(135, 133, 150));
    EXPECT_EQ(bar->OuterFillColor(), RGB(163, 161, 178));
    bar->setNormalBackColor(RGB(1, 2, 3));   // one colour, the style stays
    EXPECT_EQ(bar->Estilo(), 4);
    EXPECT_EQ(bar->SurfaceColor(), RGB(1, 2, 3));
}

TEST_F(Settings, TheDarkLook)
{
    auto bar = placed<TBarRep>(400, 60);
    bar->ApplyColorStyle(3);
    bar->AplicarEstiloVSCode(true, 24);
    EXPECT_EQ(bar->IconPx(), 42);
    EXPECT_EQ(bar->IconSize(), 630);
    EXPECT_EQ(bar->ItemHeight(), 840);
    EXPECT_EQ(bar->ItemGap(), 0);
    EXPECT_FALSE(bar->Horizontal());
    EXPECT_TRUE(bar->ShowCaptions());
    EXPECT_TRUE(bar->EstiloVSCode());
    EXPECT_EQ(bar->NormalBackColor(), RGB(52, 52, 52));
    EXPECT_EQ(bar->ActiveBackColor(), RGB(74, 74, 74));
    EXPECT_EQ(bar->ActiveBarColor(), RGB(255, 255, 255));
    EXPECT_EQ(bar->SurfaceColor(), RGB(52, 52, 52));
    EXPECT_EQ(bar->Estilo(), 3);
    bar->AplicarEstiloVSCode(false, 64);
    EXPECT_EQ(bar->IconPx(), 42);
    EXPECT_EQ(bar->ItemHeight(), 600);
    // A style applied later brings its colours back; the flag stays.
    bar->ApplyColorStyle(1);
    EXPECT_EQ(bar->NormalBackColor(), RGB(96, 138, 204));
    EXPECT_TRUE(bar->EstiloVSCode());

    auto ext = placed<UtilNet>(400, 60);
    ext->AplicarEstiloVSCode(true, 24);
    EXPECT_EQ(ext->ItemHeight(), 520);
    ext->AplicarEstiloVSCode(false, 24);
    EXPECT_EQ(ext->ItemHeight(), 600);
    EXPECT_EQ(ext->ItemGap(), 0);
}
