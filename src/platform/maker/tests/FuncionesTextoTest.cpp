#include "platform/maker/Funciones.h"
#include "platform/vb/Regional.h"
#include "platform/vb/VbStrings.h"

#include <QDate>
#include <gtest/gtest.h>

using maker::gFunciones;

namespace {

// A field of a row set as the data layer hands it out: reading it on a row set without a
// current row is ADO's error 3021.
struct CampoDePrueba {
    QVariant valor;
    long error = 0;
    QVariant Value() const
    {
        if (error)
            throw vb::VbError(error, "sin fila", "ADODB.Field");
        return valor;
    }
};

} // namespace

TEST(Funciones, SharedInstanceIsOne)
{
    EXPECT_EQ(&maker::gFunciones(), &maker::gFunciones());
}

TEST(ValorNoNulo, NullAndEmptyBecomeAnEmptyTextOtherValuesStay)
{
    const QVariant nulos[] = {QVariant(), QVariant(QMetaType::fromType<QString>()),
                              QVariant(QMetaType::fromType<double>()),
                              QVariant(QMetaType::fromType<QDateTime>())};
    for (const QVariant& n : nulos) {
        const QVariant r = gFunciones().ValorNoNulo(n);
        EXPECT_FALSE(r.isNull());
        EXPECT_EQ(r.metaType(), QMetaType::fromType<QString>());
        EXPECT_EQ(r.toString(), "");
    }
    EXPECT_EQ(gFunciones().ValorNoNulo(QVariant(0)), QVariant(0));
    EXPECT_EQ(gFunciones().ValorNoNulo(QVariant(QString("  x "))).toString(), "  x ");
    const QDateTime fecha(QDate(2024, 12, 31), QTime(0, 0));
    EXPECT_EQ(gFunciones().ValorNoNulo(QVariant(fecha)).toDateTime(), fecha);
}

TEST(ValorNoNulo, AFieldWithoutCurrentRowReadsEmptyOtherErrorsPass)
{
    EXPECT_EQ(gFunciones().ValorNoNulo(CampoDePrueba{QVariant(QMetaType::fromType<int>())}).toString(), "");
    EXPECT_EQ(gFunciones().ValorNoNulo(CampoDePrueba{QVariant(7)}), QVariant(7));
    EXPECT_EQ(gFunciones().ValorNoNulo(CampoDePrueba{{}, 3021}).toString(), "");
    EXPECT_THROW(gFunciones().ValorNoNulo(CampoDePrueba{{}, 3265}), vb::VbError);
}

TEST(CarpetaConBarra, AddsOneSeparatorOnlyWhenMissing)
{
    struct { const char* in; const char* out; } cases[] = {
        {"/opt/reportes", "/opt/reportes/"},
        {"/opt/reportes/", "/opt/reportes/"},
        {"C:\\Sistema\\", "C:\\Sistema\\"},
        {"C:\\Sistema", "C:\\Sistema/"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gFunciones().CarpetaConBarra(c.in), c.out) << c.in;
}

TEST(QuitarYReemplazar, EveryOccurrenceIgnoringCase)
{
    EXPECT_EQ(gFunciones().QuitarTexto("Key=va=lor", "="), "Keyvalor");
    EXPECT_EQ(gFunciones().QuitarTexto("12-03/2024", "-", "/"), "12032024");
    EXPECT_EQ(gFunciones().QuitarTexto("Observación XxX", "x"), "Observación ");
    EXPECT_EQ(gFunciones().QuitarTexto("aaaa", "aa"), "");
    EXPECT_EQ(gFunciones().QuitarTexto("sin cambio", ""), "sin cambio");
    const QString registro = "TABLA" + vb::Chr(0) + vb::Chr(0) + vb::Chr(255);
    EXPECT_EQ(gFunciones().QuitarTexto(registro, vb::Chr(0), vb::Chr(255)), "TABLA");
    EXPECT_EQ(gFunciones().QuitarTexto("l'Oreal", "'"), "lOreal");

    EXPECT_EQ(gFunciones().ReemplazarTexto("1|2|3", "|", ","), "1,2,3");
    EXPECT_EQ(gFunciones().ReemplazarTexto("10,5", ",", "."), "10.5");
    EXPECT_EQ(gFunciones().ReemplazarCadena("SELECT * FROM v_ma_articulos", "V_MA_ARTICULOS",
                                            "VT_MA_ARTICULOS"),
              "SELECT * FROM VT_MA_ARTICULOS");
    EXPECT_EQ(gFunciones().ReemplazarTexto("abc", "", "x"), "abc");
    // The replacement is not searched again.
    EXPECT_EQ(gFunciones().ReemplazarTexto("aa", "a", "aa"), "aaaa");
}

TEST(Alinear, PadsOrCutsToExactlyTheWidth)
{
    struct { const char* text; int width; const char* left; const char* right; } cases[] = {
        {"A", 1, "A", "A"},
        {"", 3, "   ", "   "},
        {"ab", 4, "ab  ", "  ab"},
        {"abcdef", 4, "abcd", "abcd"},
        {"12,50", 7, "12,50  ", "  12,50"},
        {"x", 0, "", ""},
        {"x", -2, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gFunciones().AlinearIzquierda(c.text, c.width), c.left) << c.text << c.width;
        EXPECT_EQ(gFunciones().AlinearDerecha(c.text, c.width), c.right) << c.text << c.width;
    }
}

TEST(ContarPalabras, CountsRunsBetweenBlanksTabsAndLineBreaks)
{
    struct { const char* text; int words; } cases[] = {
        {"", 0}, {"   ", 0}, {"LEN", 1}, {"  len  ", 1}, {"SELECT a FROM t", 4},
        {"SELECT\r\n  a,b\tFROM t", 4}, {"LEN(x)", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gFunciones().ContarPalabras(c.text), c.words) << c.text;
}

TEST(CodigoParaConsulta, DigitCodesAreRightAlignedOthersTrimmed)
{
    struct { QVariant code; int width; const char* out; } cases[] = {
        {"1", 4, "   1"},
        {" 12 ", 4, "  12"},
        {"1234", 4, "1234"},
        {"12345", 4, "12345"},
        {"RM", 4, "RM"},
        {" NC  ", 4, "NC"},
        {"1A", 4, "1A"},
        {"  7", 0, "7"},
        {"", 4, ""},
        {QVariant(3), 4, "   3"},
        {QVariant(QMetaType::fromType<QString>()), 4, ""},
        {"0001234567", 25, "               0001234567"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gFunciones().CodigoParaConsulta(c.code, c.width), c.out)
            << c.code.toString().toStdString() << "/" << c.width;
}

TEST(LimpiarTexto, DropsControlCharactersButLineBreaksAndTabsThenTrims)
{
    const QString sucio = QString("  Hola") + QChar(0) + QChar(7) + "\r\nmundo\t" + QChar(0x1B)
        + QChar(0x7F) + "ñ  ";
    EXPECT_EQ(gFunciones().LimpiarTexto(sucio), "Hola\r\nmundo\tñ");
    EXPECT_EQ(gFunciones().LimpiarTexto(QString(QChar(0)) + "  "), "");
    EXPECT_EQ(gFunciones().LimpiarTexto("+5491155551234"), "+5491155551234");
}

TEST(Meses, NamesAndNumbersGoBothWays)
{
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(gFunciones().NumeroMes(gFunciones().NombreMes(m)), m);
    EXPECT_EQ(gFunciones().NombreMes(1), "Enero");
    EXPECT_EQ(gFunciones().NombreMes(9), "Septiembre");
    EXPECT_EQ(gFunciones().NombreMes(12), "Diciembre");

    struct { const char* text; int month; } cases[] = {
        {"marzo", 3}, {" MARZO ", 3}, {"Mar", 3}, {"setiembre", 9}, {"Set", 9},
        {"sep", 9}, {"4", 4}, {"12", 12}, {"dic", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gFunciones().NumeroMes(c.text), c.month) << c.text;

    for (const char* bad : {"", "Marzoo", "13", "0", "x"}) {
        try {
            gFunciones().NumeroMes(bad);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.Number, 13) << bad;
        }
    }
    for (int bad : {0, 13, -1}) {
        try {
            gFunciones().NombreMes(bad);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.Number, 5);
        }
    }
}

TEST(PartesRuta, SplitsFolderNameAndExtensionWithEitherSeparator)
{
    struct { const char* path; const char* folder; const char* name; const char* full; const char* ext; } cases[] = {
        {"/tmp/envio/Factura A.pdf", "/tmp/envio/", "Factura A", "Factura A.pdf", "pdf"},
        {"C:\\Datos\\estilo.min.css", "C:\\Datos\\", "estilo.min", "estilo.min.css", "css"},
        {"imagen", "", "imagen", "imagen", ""},
        {"/a.b/sin", "/a.b/", "sin", "sin", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        QString folder, name, full, ext;
        gFunciones().PartesRuta(c.path, folder, name, full, ext);
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(full, c.full) << c.path;
        EXPECT_EQ(ext, c.ext) << c.path;
    }
}

TEST(TextoCampoFijo, DropsTheFillOfTheField)
{
    EXPECT_EQ(gFunciones().TextoCampoFijo("COMANDERA 1      "), "COMANDERA 1");
    EXPECT_EQ(gFunciones().TextoCampoFijo(QString("  PIE") + QChar(0) + QChar(0) + "basura"), "  PIE");
    EXPECT_EQ(gFunciones().TextoCampoFijo(QString(5, QChar(0))), "");
    EXPECT_EQ(gFunciones().TextoCampoFijo("S"), "S");
}

TEST(EstaEnLista, ComparesAsTextIgnoringCase)
{
    const QStringList tipos{"RMC", "OC", "FCC", "NCC", "LNCC", "NDC", "LNDC", "FPC"};
    EXPECT_TRUE(gFunciones().EstaEnLista(QString("oc"), tipos));
    EXPECT_TRUE(gFunciones().EstaEnLista(QString("LNDC"), tipos));
    EXPECT_FALSE(gFunciones().EstaEnLista(QString("FC"), tipos));
    EXPECT_FALSE(gFunciones().EstaEnLista(QString("OC "), tipos));
    EXPECT_TRUE(gFunciones().EstaEnLista(QVariant(5), QVariantList{"4", 5}));
    EXPECT_TRUE(gFunciones().EstaEnLista(QVariant("5"), QVariantList{QVariant(5)}));
    EXPECT_FALSE(gFunciones().EstaEnLista(QVariant("x"), QVariantList{}));
}
