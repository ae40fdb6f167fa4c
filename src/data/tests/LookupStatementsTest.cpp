#include "data/LookupStatements.h"
#include "data/SqlLiterals.h"
#include "platform/maker/Funciones.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Regional.h"
#include "platform/vb/VbError.h"

#include <gtest/gtest.h>

using namespace data;

namespace {

LiteralesFecha isoDates()
{
    LiteralesFecha f;
    f.fechaSQL = [](const QDateTime& d) {
        return QStringLiteral("'") + d.date().toString(Qt::ISODate) + QStringLiteral("'");
    };
    return f;
}

struct DatosCase {
    const char* name;
    const char* valor;
    const char* campo;
    long tipo;
    const char* condicion;
    bool usaTrim;
    const char* expected;
};

class DatosTablaSql : public ::testing::TestWithParam<DatosCase> {};

TEST_P(DatosTablaSql, ExactText)
{
    const DatosCase& c = GetParam();
    EXPECT_EQ(SentenciaDatosTabla("ta_usuarios", QString::fromUtf8(c.valor), c.campo, c.tipo,
                                  QString::fromUtf8(c.condicion), c.usaTrim, isoDates())
                  .toStdString(),
              std::string(c.expected));
}

const DatosCase kDatos[] = {
    {"text_trimmed", "  juan ", "nombre", 8, "", true,
     "SELECT TOP 1 * FROM ta_usuarios with(nolock)  WHERE LTRIM(RTRIM(nombre)) ='juan' "},
    {"text_untrimmed", " juan ", "nombre", 8, "", false,
     "SELECT TOP 1 * FROM ta_usuarios with(nolock)  WHERE nombre =' juan ' "},
    {"quote_doubled", "O'Brien", "nombre", 8, "", true,
     "SELECT TOP 1 * FROM ta_usuarios with(nolock)  WHERE LTRIM(RTRIM(nombre)) ='O''Brien' "},
    {"injection_stays_inside_literal", "x' OR '1'='1", "nombre", 8, "", true,
     "SELECT TOP 1 * FROM ta_usuarios with(nolock)  WHERE LTRIM(RTRIM(nombre)) ='x'' OR ''1''=''1' "},
    {"date_is_provider_literal", " 31/12/2024 ", "fecha", 7, "", true,
     "SELECT TOP 1 * FROM ta_usuarios with(nolock)  WHERE fecha = '2024-12-31' "},
    {"number_leading_digits", "12abc", "id", 3, "", true,
     "SELECT TOP 1 * FROM ta_usuarios with(nolock)  WHERE id = 12"},
    {"number_none_is_zero", "abc", "id", 4, "", true,
     "SELECT TOP 1 * FROM ta_usuarios with(nolock)  WHERE id = 0"},
    {"number_fraction_point", " 1.5", "id", 5, "", true,
     "SELECT TOP 1 * FROM ta_usuarios with(nolock)  WHERE id = 1.5"},
    {"other_code_unchanged_untrimmed", "  15", "id", 2, "", true,
     "SELECT TOP 1 * FROM ta_usuarios with(nolock)  WHERE id =   15"},
    {"condition_appended", "juan", "nombre", 8, "activo=1", true,
     "SELECT TOP 1 * FROM ta_usuarios with(nolock)  WHERE LTRIM(RTRIM(nombre)) ='juan'  AND activo=1"},
    {"blank_condition_kept_as_blanks", "juan", "nombre", 8, "   ", true,
     "SELECT TOP 1 * FROM ta_usuarios with(nolock)  WHERE LTRIM(RTRIM(nombre)) ='juan'    "},
};

INSTANTIATE_TEST_SUITE_P(Table, DatosTablaSql, ::testing::ValuesIn(kDatos),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LookupStatements, RefusesWhatIsNotOfItsType)
{
    for (auto [valor, tipo] : {std::pair{"1; DROP TABLE T", 2L}, {"1 OR 1=1", 6L}, {"abc", 7L},
                               {"'x' OR 1=1 --", 7L}}) {
        SCOPED_TRACE(valor);
        try {
            SentenciaDatosTabla("T", valor, "c", tipo, "", true, isoDates());
            FAIL() << "accepted";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.Number, 13);
        }
        EXPECT_THROW(SentenciaExisteEnTabla("T", valor, "c", tipo, "", isoDates()), vb::VbError);
        EXPECT_THROW(SentenciaExisteEnTablaST("T", valor, "c", tipo, "", isoDates()), vb::VbError);
    }
}

TEST(LookupStatements, ExisteEnTablaTexts)
{
    const LiteralesFecha f = isoDates();
    EXPECT_EQ(SentenciaExisteEnTabla("ma_bienes", " B1 ", "codigo", 8, "", f),
              QString("SELECT TOP 1  * FROM ma_bienes with(nolock)  WHERE LTRIM(RTRIM(codigo)) ='B1'"));
    EXPECT_EQ(SentenciaExisteEnTabla("MV_EJERCICIOS", "3x", "PERIODO", 3, "", f),
              QString("SELECT TOP 1 * FROM MV_EJERCICIOS with(nolock)  WHERE PERIODO = 3"));
    EXPECT_EQ(SentenciaExisteEnTabla("T", "'20241231'", "F", 7, "", f),
              QString("SELECT TOP 1 * FROM T with(nolock)  WHERE F = '20241231' "));
    EXPECT_EQ(SentenciaExisteEnTabla("T", "#31/12/2024#", "F", 7, "", f),
              QString("SELECT TOP 1 * FROM T with(nolock)  WHERE F = '2024-12-31' "));
    // The condition replaces the key test.
    EXPECT_EQ(SentenciaExisteEnTabla("TA_USUARIOS", "ignored", "NOMBRE", 8,
                                     "NOMBRE='x' AND VERPROFORMA=1", f),
              QString("SELECT TOP 1 * FROM TA_USUARIOS with(nolock)  WHERE NOMBRE='x' AND VERPROFORMA=1"));
    EXPECT_EQ(SentenciaExisteEnTabla("T", "", "", 8, "T2 WHERE a=1", f),
              QString("SELECT TOP 1 * FROM T with(nolock)  T2 WHERE a=1"));
    EXPECT_EQ(SentenciaExisteEnTabla("T", "", "", 8, "WHERE a=1", f),
              QString("SELECT TOP 1 * FROM T with(nolock)  WHERE WHERE a=1"));
}

TEST(LookupStatements, ExisteEnTablaSTTexts)
{
    const LiteralesFecha f = isoDates();
    EXPECT_EQ(SentenciaExisteEnTablaST("T", " B'1 ", "codigo", 8, "", f),
              QString("SELECT * FROM T with(nolock)   WHERE codigo =' B''1 '"));
    EXPECT_EQ(SentenciaExisteEnTablaST("T", "7", "id", 3, "", f),
              QString("SELECT * FROM T with(nolock)   WHERE id = 7"));
    EXPECT_EQ(SentenciaExisteEnTablaST("T", "", "", 8, "a=1", f),
              QString("SELECT * FROM T with(nolock)   WHERE a=1"));
}

TEST(LookupStatements, MaxMinTexts)
{
    EXPECT_EQ(SentenciaBuscaMaximo("T", "codigo", QString()), QString("SELECT MAX(codigo) AS MAYOR FROM T"));
    EXPECT_EQ(SentenciaBuscaMaximo("T", "codigo", " a=1 "),
              QString("SELECT MAX(codigo) AS MAYOR FROM T WHERE a=1"));
    EXPECT_EQ(SentenciaBuscaMinimo("T", "codigo", QString()),
              QString("SELECT MIN(codigo) AS MENOR FROM T  with(nolock) "));
    EXPECT_EQ(SentenciaBuscaMinimo("T", "codigo", " a=1 "),
              QString("SELECT MIN(codigo) AS MENOR FROM T  with(nolock)  WHERE a=1"));
    EXPECT_EQ(SentenciaBuscaUltimoCodigo("T", "codigo", "  "), QString("SELECT MAX(codigo) AS MAYOR FROM T"));
    EXPECT_EQ(SentenciaBuscaUltimoCodigo("T", "codigo", " a=1 "),
              QString("SELECT MAX(codigo) AS MAYOR FROM T WHERE  a=1 "));
    EXPECT_EQ(CondicionSinArticulosCero(""), QString(" substring(ltrim(idarticulo),1,1)<>'0'"));
    EXPECT_EQ(CondicionSinArticulosCero("a=1"), QString("a=1 and substring(ltrim(idarticulo),1,1)<>'0'"));
}

TEST(LookupStatements, TypeCodes)
{
    EXPECT_EQ(CodigoTipoDato(QVariant("'"), true), 8);
    EXPECT_EQ(CodigoTipoDato(QVariant(" 3 "), false), 3);
    EXPECT_EQ(CodigoTipoDato(QVariant(7), false), 7);
    EXPECT_THROW(CodigoTipoDato(QVariant("'"), false), vb::VbError);
    EXPECT_THROW(CodigoTipoDato(QVariant("texto"), true), vb::VbError);
}

// ---------------------------------------------------------------------------------------------

QVariant nullOf(QMetaType::Type t)
{
    return QVariant(QMetaType(t));
}

TEST(SqlLiterals, SQLValueTable)
{
    vb::RegionalScope ar(vb::RegionalSettings::esAR());
    struct Case {
        QVariant valor;
        const char* tipo;
        const char* expected;
    };
    const Case cases[] = {
        {nullOf(QMetaType::QString), "'", "NULL"},
        {nullOf(QMetaType::Double), "@", "0"},
        {nullOf(QMetaType::QString), "", "NULL"},
        {12.5, "@", "12.5"},
        {QString("1.234,56"), "@", "1234.56"},
        {QString("12.5"), "@", "12.5"},
        {1234.56789, "@", "1234.5679"},
        {-3, "@", "-3"},
        {QVariant::fromValue(vb::Currency::fromRaw(125000)), "@", "12.5"},
        {QString("abc"), "@", "0"},
        {QString("abc"), "'", "'abc'"},
        {QString("O'Brien"), "'", "'O''Brien'"},
        {QString("abc"), "", "abc"},
        {QString("GETDATE()"), "x", "GETDATE()"},
        {12.5, "'", "'12.5'"},
        {7, "", "7"},
        {QVariant(), "'", "''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valor.toString().toStdString() + " " + c.tipo);
        EXPECT_EQ(SQLValue(c.valor, c.tipo).toString().toStdString(), std::string(c.expected));
    }
}

TEST(SqlLiterals, SQLValueSameUnderPointDecimals)
{
    vb::RegionalScope us(vb::RegionalSettings::enUS());
    EXPECT_EQ(SQLValue(12.5, "@").toString(), QString("12.5"));
    EXPECT_EQ(SQLValue(QString("1,234.56"), "@").toString(), QString("1234.56"));
}

TEST(SqlLiterals, SQLValueDatesAreProviderLiterals)
{
    const QDateTime d(QDate(2024, 12, 31), QTime(0, 0));
    maker::Funciones::EstablecerDialectoSQL(maker::Funciones::DialectoSQL::SQLite);
    EXPECT_EQ(SQLValue(d, "'").toString(), QString("'2024-12-31'"));
    EXPECT_EQ(SQLValue(d, "").toString(), QString("2024-12-31"));
    maker::Funciones::EstablecerDialectoSQL(maker::Funciones::DialectoSQL::SqlServer);
    EXPECT_EQ(SQLValue(d, "'").toString(), QString("'20241231'"));
    maker::Funciones::EstablecerDialectoSQL(maker::Funciones::DialectoSQL::SQLite);
}

TEST(SqlLiterals, TypeFamilies)
{
    for (int c : {7, 64, 133, 134, 135, 137})
        EXPECT_TRUE(adodate(c)) << c;
    for (int c : {8, 129, 130, 200, 201, 202, 203})
        EXPECT_TRUE(ADOText(c)) << c;
    for (int c : {2, 3, 4, 5, 14, 16, 17, 18, 19, 20, 21, 131})
        EXPECT_TRUE(ADONumeric(c)) << c;
    EXPECT_FALSE(ADONumeric(6));
    EXPECT_FALSE(ADONumeric(11));
    EXPECT_TRUE(ADOCurrency(6));
    EXPECT_TRUE(ADOBoolean(QVariant("11")));
    EXPECT_EQ(ADOComilla(135), QString("'"));
    EXPECT_EQ(ADOComilla(QVariant("200")), QString("'"));
    EXPECT_EQ(ADOComilla(3), QString());
    EXPECT_FALSE(adodate(QVariant()));
    EXPECT_FALSE(ADOText(QVariant()));
    EXPECT_THROW(ADOText(QVariant("texto")), vb::VbError);
}

TEST(SqlLiterals, NameHelpers)
{
    QString a = "dbo.Clientes";
    EXPECT_EQ(stSTF(a, 0), QString("dbo"));
    EXPECT_EQ(stSTF(a, 1), QString("Clientes"));
    EXPECT_EQ(a, QString("dbo.Clientes"));
    QString b = "srv.dbo.Clientes";
    EXPECT_EQ(stSTF(b, 0), QString("dbo.Clientes"));
    EXPECT_EQ(b, QString("dbo.Clientes"));
    QString c = "Clientes";
    EXPECT_EQ(stSTF(c, 1), QString("Clientes"));

    EXPECT_EQ(AddBrackets("Mis Clientes"), QString("[Mis Clientes]"));
    EXPECT_EQ(AddBrackets("Clientes"), QString("Clientes"));
    EXPECT_EQ(AddBrackets("[Mis Clientes]"), QString("[Mis Clientes]"));
    EXPECT_EQ(StripConnect("Clientes -> Base"), QString("Clientes"));
    EXPECT_EQ(StripConnect("Clientes"), QString("Clientes"));
    EXPECT_EQ(StripConnect("->Base"), QString());
    EXPECT_EQ(StripBrackets("[Mis Clientes]"), QString("Mis Clientes"));
    EXPECT_EQ(StripBrackets("[Mis Clientes"), QString("Mis Cliente"));
    EXPECT_EQ(StripBrackets("["), QString());
    EXPECT_EQ(StripBrackets("Clientes"), QString("Clientes"));
    QString d = "dbo.Clientes";
    EXPECT_EQ(StripOwner(d), QString("Clientes"));
    EXPECT_EQ(d, QString("Clientes"));
    QString e = "Clientes";
    EXPECT_EQ(StripOwner(e), QString("Clientes"));
    EXPECT_EQ(StripFileName("C:\\Datos\\Base.mdb"), QString("C:\\Datos"));
    EXPECT_EQ(StripFileName("/datos/Base.mdb"), QString("/datos"));
    EXPECT_EQ(StripFileName("Base.mdb"), QString());
}

TEST(SqlLiterals, QuotingAndNumbers)
{
    EXPECT_EQ(ComillasSQL("abc"), QString("'abc'"));
    EXPECT_EQ(ComillasSQL("it's"), QString("'it''s'"));
    EXPECT_EQ(TextoNumero("12abc"), QString("12"));
    EXPECT_EQ(TextoNumero(" 1 2"), QString("12"));
    EXPECT_EQ(TextoNumero("-3.25x"), QString("-3.25"));
    EXPECT_EQ(TextoNumero("x12"), QString("0"));
    EXPECT_EQ(TextoNumero("1e"), QString("1"));
    EXPECT_TRUE(EsNumeroSQL(" -12.5 "));
    EXPECT_FALSE(EsNumeroSQL("12;"));
    EXPECT_FALSE(EsNumeroSQL(""));
}

} // namespace
