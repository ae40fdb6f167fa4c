#include "lookup/MascaraConsulta.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lookup;

namespace {

// One record laid out by hand, byte by byte: each field's bytes followed by `relleno` up to its
// length, so that the reader is checked against the layout and not against our own writer.
QByteArray registro(const QByteArray& tabla, const QByteArray& columnas, const QByteArray& criterio,
                    char relleno = ' ')
{
    auto campo = [relleno](const QByteArray& texto, int largo) {
        QByteArray b = texto.left(largo);
        b.append(QByteArray(largo - b.size(), relleno));
        return b;
    };
    QByteArray r = campo("reservado", 100) + campo(tabla, 100) + campo(columnas, 500) + campo(criterio, 500)
                   + campo("", 2);
    EXPECT_EQ(r.size(), 1202);
    return r;
}

class DefinitionsFile : public ::testing::Test {
protected:
    QString escribir(const QByteArray& bytes)
    {
        const QString ruta = dir.filePath("consultas.qxm");
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return ruta;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(DefinitionsFile, FindsTheFirstRecordOfATableWhateverItsFillAndCase)
{
    // "\xD1" is Ñ and "\xE1" á in Windows-1252; the third record is padded with NUL, the fourth
    // with 0xFF; the second MA_CUENTAS record must never be used.
    const QString ruta = escribir(registro("TA_CCOSTO", "CODIGO|DESCRIPCION", "")
                                  + registro("mA_cUeNtAs", "CODIGO|DESCRIPCION|", "DESCRIPCION <> '\xD1" "and\xFA'")
                                  + registro("MA_CUENTAS", "OTRA|LISTA", "")
                                  + registro("MA_BIENES", "|CODIGO|DESCRIPCION", "CODIGO > 0", '\0')
                                  + registro("MV_EJERCICIOS\xFF", "PERIODO,DESCRIPCION", "", '\xFF'));

    const auto cuentas = BuscarMascara(ruta, "  MA_CUENTAS ");
    ASSERT_TRUE(cuentas);
    EXPECT_EQ(cuentas->TablaLimpia(), "mA_cUeNtAs");
    EXPECT_EQ(cuentas->ColumnasLimpias(), "CODIGO,DESCRIPCION");
    EXPECT_EQ(cuentas->CriterioLimpio(), QString::fromUtf8("DESCRIPCION <> 'Ñandú'"));
    EXPECT_EQ(cuentas->Tabla.size(), 100);

    const auto bienes = BuscarMascara(ruta, "ma_bienes");
    ASSERT_TRUE(bienes);
    EXPECT_EQ(bienes->TablaLimpia(), "MA_BIENES");
    EXPECT_EQ(bienes->ColumnasLimpias(), "CODIGO,DESCRIPCION");
    EXPECT_EQ(bienes->CriterioLimpio(), "CODIGO > 0");

    const auto ejercicios = BuscarMascara(ruta, "MV_EJERCICIOS");
    ASSERT_TRUE(ejercicios);
    EXPECT_EQ(ejercicios->ColumnasLimpias(), "PERIODO,DESCRIPCION");
    EXPECT_EQ(ejercicios->CriterioLimpio(), "");

    EXPECT_FALSE(BuscarMascara(ruta, "MA_SUBDIARIOS"));
    EXPECT_FALSE(BuscarMascara(dir.filePath("falta.qxm"), "MA_CUENTAS"));
}

TEST_F(DefinitionsFile, ALastRecordCutShortIsReadAsFarAsItGoes)
{
    QByteArray cortado = registro("TA_CCOSTO", "CODIGO|DESCRIPCION|CUENTA", "CODIGO <> ''").left(215);
    const QString ruta = escribir(registro("MA_CUENTAS", "CODIGO|DESCRIPCION", "") + cortado);
    const auto m = BuscarMascara(ruta, "TA_CCOSTO");
    ASSERT_TRUE(m);
    // The columns end where the file does; the condition was never written.
    EXPECT_EQ(m->ColumnasLimpias(), "CODIGO,DESCRIPC");
    EXPECT_EQ(m->CriterioLimpio(), "");
    // A file shorter than one record still has its one record.
    EXPECT_TRUE(BuscarMascara(escribir(registro("MA_BIENES", "A|B", "").left(150)), "MA_BIENES"));
    // An empty file has none.
    EXPECT_FALSE(BuscarMascara(escribir({}), "MA_BIENES"));
}

TEST_F(DefinitionsFile, ADamagedRecordIsRefusedAndNeverReachesTheStatement)
{
    struct Caso {
        QByteArray tabla, columnas, criterio;
    } danados[] = {
        {"MA_CUENTAS", "CODIGO|DESCRIPCION", QByteArray("CODIGO <> ''\x01\x1f\x02", 15)},
        {"MA_CUENTAS", "CODIGO|DESCRIPCION", "1 = 1; DELETE FROM MA_CUENTAS"},
        {"MA_CUENTAS", "CODIGO|DESCRIPCION", "DESCRIPCION = 'abierto"},
        {"MA_CUENTAS", "CODIGO|DESCRIPCION", "(CODIGO = '1'"},
        {"MA_CUENTAS", "CODIGO|DESC RIPCION", ""},
        {"MA_CUENTAS", "CODIGO|(SELECT 1)", ""},
        {"MA_CUENTAS", "||CODIGO", ""},
        {"MA_CUENTAS", QByteArray("CODIGO|\x7f\x81", 9), ""},
        {"MA_CUENTAS x", "CODIGO", ""},
    };
    for (const Caso& c : danados) {
        SCOPED_TRACE(c.columnas.toStdString() + " / " + c.criterio.toStdString());
        MascaraConsulta m = LeerRegistroMascara(registro(c.tabla, c.columnas, c.criterio));
        EXPECT_FALSE(RegistroMascaraValido(m));
        const QString ruta = escribir(registro(c.tabla, c.columnas, c.criterio) + registro("MA_BIENES", "CODIGO", ""));
        EXPECT_FALSE(BuscarMascara(ruta, "MA_CUENTAS"));
        EXPECT_TRUE(BuscarMascara(ruta, "MA_BIENES"));
    }
    // What the program writes is valid, fill and bracketed names included.
    for (const QByteArray& r : {registro("[MA_CASH-FLOW]", "CODIGO|NOMBRE|[Periodo 1]", "", '\0'),
                                registro("dbo.MA_CUENTAS", "a.CODIGO|DESCRIPCION", "DESCRIPCION <> 'x;y' AND (NIVEL > 1)"),
                                registro("MA_BIENES\xFF", "", "", '\xFF')})
        EXPECT_TRUE(RegistroMascaraValido(LeerRegistroMascara(r))) << r.left(120).toStdString();
}

TEST(DefinitionsRecord, AConditionIsReadAsTheStatementsTokens)
{
    // A "--" would hide the ORDER BY the statement puts after the condition.
    EXPECT_FALSE(RegistroMascaraValido(LeerRegistroMascara(registro("MA_CUENTAS", "CODIGO", "NIVEL > 1 -- nivel"))));
    EXPECT_FALSE(RegistroMascaraValido(LeerRegistroMascara(registro("MA_CUENTAS", "CODIGO", "NIVEL > 1 /* abierto"))));
    // Inside a literal or a quoted name they are text.
    EXPECT_TRUE(RegistroMascaraValido(
        LeerRegistroMascara(registro("MA_CUENTAS", "CODIGO", "NOTA <> '-- x' AND [a;b] = 1 /* ; */"))));
}

TEST(DefinitionsRecord, ColumnsAndConditionAreCleanedAsTheStatementNeedsThem)
{
    struct Caso {
        const char* columnas;
        const char* esperadas;
    } casos[] = {
        {"CODIGO|DESCRIPCION|", "CODIGO,DESCRIPCION"},
        {"|CODIGO|DESCRIPCION", "CODIGO,DESCRIPCION"},
        {"  CODIGO , DESCRIPCION  ", "CODIGO , DESCRIPCION"},
        {"", "*"},
        {"|", "*"},
        {"||CODIGO", ",CODIGO"},
        {"CODIGO", "CODIGO"},
    };
    for (const Caso& c : casos) {
        MascaraConsulta m = LeerRegistroMascara(registro("T", c.columnas, "", '\0'));
        EXPECT_EQ(m.ColumnasLimpias(), QString::fromUtf8(c.esperadas)) << c.columnas;
    }
    MascaraConsulta m;
    m.Criterio = QString(u'\xFF') + QStringLiteral("  SUSPENDIDO = 0 ") + QChar(0) + QChar(0);
    EXPECT_EQ(m.CriterioLimpio(), "SUSPENDIDO = 0");
}

TEST(DefinitionsRecord, TheWriterPadsWithBlanksAndRefusesWhatTheLayoutCannotHold)
{
    MascaraConsulta m;
    m.Tabla = "MV_EJERCICIOS";
    m.Columnas = "PERIODO|DESCRIPCION";
    m.Criterio = QString::fromUtf8("DESCRIPCION <> 'Año'");
    const auto bytes = EscribirRegistroMascara(m);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 1202);
    EXPECT_EQ(bytes->mid(100, 100), QByteArray("MV_EJERCICIOS").append(QByteArray(87, ' ')));
    EXPECT_EQ(bytes->mid(700, 20), QByteArray("DESCRIPCION <> 'A\xF1o'"));
    EXPECT_EQ(bytes->mid(1200), QByteArray("  "));
    EXPECT_EQ(LeerRegistroMascara(*bytes).CriterioLimpio(), m.Criterio);

    QString error;
    m.Tabla = QString(101, u'X');
    EXPECT_FALSE(EscribirRegistroMascara(m, &error));
    EXPECT_TRUE(error.contains("Tabla"));
    m.Tabla = QString::fromUtf8("MA_\u4E2D");
    EXPECT_FALSE(EscribirRegistroMascara(m, &error));
}

TEST(DefinitionsRecord, TheShippedFileHoldsWholeRecordsForTheReportsTables)
{
    QFile f(QStringLiteral(CONSULTAS_QXM));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_GT(f.size(), 0);
    EXPECT_EQ(f.size() % 1202, 0);
    f.close();
    for (const char* tabla : {"MA_CUENTAS", "MA_BIENES", "MV_EJERCICIOS", "[MA_CASH-FLOW]", "TA_CCOSTO",
                              "TA_UNIDADNEGOCIO", "TA_COMPROBANTES", "MA_CONTACTOS", "vt_ma_cuentas_contactos"}) {
        const auto m = BuscarMascara(QStringLiteral(CONSULTAS_QXM), tabla);
        ASSERT_TRUE(m) << tabla;
        EXPECT_TRUE(m->ColumnasLimpias().contains(',')) << tabla;
    }
    EXPECT_EQ(BuscarMascara(QStringLiteral(CONSULTAS_QXM), "ma_cuentas")->ColumnasLimpias(),
              "CODIGO,DESCRIPCION,CodigoOpcional,TIPOVISTA");
}
