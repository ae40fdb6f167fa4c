#include "documents/data/CuentasRecibo.h"

#include "DocFixture.h"

#include "platform/ado/StatementLog.h"

namespace {

class CuentasReciboTest : public doctest::BaseDocumentos {
protected:
    QString extraSql() const override
    {
        return QStringLiteral(
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, TIPOVISTA, MedioDePago) VALUES "
            "('1110201001', ' Banco Nación cta. cte. ', 'BNA', 'BC', 'CH'),"
            "('1110201003', 'Banco Galicia', 'BG', ' bc', 'ch '),"
            "('1110201002', 'Banco débito', NULL, 'BC', 'DB'),"
            "('1110101001', 'Caja', 'CAJA', NULL, 'EF'),"
            "('1110301001', 'Tarjeta Visa', 'VISA', NULL, 'TJ'),"
            "('1130201001', 'Documentos a cobrar', 'DOCS', NULL, ' DC'),"
            "('1130201002', 'Documentos minúscula', 'DOCS2', NULL, 'dc'),"
            "('2140101001', 'Retenciones IVA', 'RETIVA', NULL, 'RI'),"
            "('2140101009', 'Proveedores', 'PROV', 'PR', NULL);");
    }
    void FilaCuentasIva(const QString& valores)
    {
        base.exec(QStringLiteral("INSERT INTO TA_CUENTASIVA (CB_RETIVA, CB_RETIB, CB_RETGAN, CB_DESCUENTO, PG_RETIVA, "
                                 "PG_RETIB, PG_RETGAN, PG_DESCUENTO, CFI_RETPERC, CFI_RETIBTOS, CFI_RETIGAN) VALUES (")
                  + valores + QStringLiteral(")"));
    }
    QStringList Cuentas(bool cobranza)
    {
        QString iva = QStringLiteral("x");
        QString ib = QStringLiteral("x");
        QString gan = QStringLiteral("x");
        QString desc = QStringLiteral("x");
        docdata::CuentaIVADF(iva, ib, gan, desc, cobranza);
        return {iva, ib, gan, desc};
    }
};

TEST_F(CuentasReciboTest, TaxAccountsOfCollectionsAndPaymentsWithTheirFallbacks)
{
    Config(QStringLiteral("CuentaDesCuentosObtenidos"), QStringLiteral(" 4110101001"));
    FilaCuentasIva(QStringLiteral("'', ' 2140101001 ', NULL, '   ', 'P1', '', 'P3', 'P4', ' C1 ', 'C2', 'C3'"));
    // A second row never counts.
    FilaCuentasIva(QStringLiteral("'Z1', 'Z2', 'Z3', 'Z4', 'Z5', 'Z6', 'Z7', 'Z8', 'Z9', 'Z10', 'Z11'"));
    EXPECT_EQ(Cuentas(true), (QStringList{"C1", "2140101001", "C3", " 4110101001"}));
    EXPECT_EQ(Cuentas(false), (QStringList{"P1", "C2", "P3", "P4"}));
}

TEST_F(CuentasReciboTest, WithoutRowOnlyTheConfiguredDiscountAccount)
{
    EXPECT_EQ(Cuentas(true), (QStringList{"", "", "", " "}));
    Config(QStringLiteral("CuentaDesCuentosObtenidos"), QStringLiteral("4110101001"));
    EXPECT_EQ(Cuentas(false), (QStringList{"", "", "", "4110101001"}));
}

TEST_F(CuentasReciboTest, BothFallbacksEmptyGiveAnEmptyAccount)
{
    FilaCuentasIva(QStringLiteral("NULL, NULL, NULL, 'D1', NULL, NULL, NULL, NULL, NULL, '  ', NULL"));
    EXPECT_EQ(Cuentas(true), (QStringList{"", "", "", "D1"}));
}

TEST_F(CuentasReciboTest, MediumTestsByCode)
{
    struct Caso {
        const char* codigo;
        bool bancoCheque, db, dc, ch, tj, efRet;
        const char* descripcion;
    } casos[] = {
        {"1110201001", true, false, false, true, false, false, "Banco Nación cta. cte."},
        {"1110201003", true, false, false, true, false, false, "Banco Galicia"},
        {"1110201002", false, true, false, false, false, false, "Banco débito"},
        {"1110101001", false, false, false, false, false, true, "Caja"},
        {"1110301001", false, false, false, false, true, false, "Tarjeta Visa"},
        {"1130201001", false, false, true, false, false, false, "Documentos a cobrar"},
        {"1130201002", false, false, false, false, false, false, "Documentos minúscula"},
        {"2140101001", false, false, false, false, false, true, "Retenciones IVA"},
        {" 2140101009 ", false, false, false, false, false, false, "Proveedores"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const QString codigo = QString::fromUtf8(c.codigo);
        const QString descripcion = QString::fromUtf8(c.descripcion);
        QString cod = codigo;
        QString d;
        EXPECT_EQ(docdata::EsCuentaBancoCheque({}, cod, {}, d), c.bancoCheque);
        EXPECT_EQ(d, descripcion);
        EXPECT_EQ(cod, codigo.trimmed());
        cod = codigo;
        d.clear();
        EXPECT_EQ(docdata::EsCuentaMedioDB({}, cod, {}, d), c.db);
        EXPECT_EQ(d, descripcion);
        cod = codigo;
        d.clear();
        EXPECT_EQ(docdata::EsCuentaMedioDC({}, cod, {}, d), c.dc);
        EXPECT_EQ(d, descripcion);
        d.clear();
        EXPECT_EQ(docdata::EsCuentaMedioCH({}, d, codigo), c.ch);
        EXPECT_EQ(d, descripcion);
        d.clear();
        EXPECT_EQ(docdata::EsCuentaMedioTJ({}, d, codigo), c.tj);
        EXPECT_EQ(d, descripcion);
        d = QStringLiteral("anterior");
        EXPECT_EQ(docdata::EsCuentaEfectivoRetencion({}, d, codigo), c.efRet);
        EXPECT_EQ(d, descripcion);
    }
}

TEST_F(CuentasReciboTest, AlternateCodeGivesTheMainCodeBack)
{
    QString cod = QStringLiteral("otro");
    QString d;
    EXPECT_TRUE(docdata::EsCuentaBancoCheque(QStringLiteral(" BNA "), cod, {}, d));
    EXPECT_EQ(cod, QStringLiteral("1110201001"));
    cod.clear();
    // Found by the alternate code the medium is compared as stored: " DC" is not "DC".
    EXPECT_FALSE(docdata::EsCuentaMedioDC(QStringLiteral("DOCS"), cod, {}, d));
    EXPECT_EQ(cod, QStringLiteral("1130201001"));
    EXPECT_TRUE(docdata::EsCuentaMedioDC({}, cod, {}, d));
    d.clear();
    EXPECT_TRUE(docdata::EsCuentaMedioTJ(QStringLiteral("VISA"), d, {}));
    EXPECT_EQ(d, QStringLiteral("Tarjeta Visa"));
    d.clear();
    EXPECT_TRUE(docdata::EsCuentaEfectivoRetencion(QStringLiteral(" CAJA "), d, {}));
    EXPECT_EQ(d, QStringLiteral("Caja"));
    // The code goes first for these.
    d.clear();
    EXPECT_FALSE(docdata::EsCuentaMedioTJ(QStringLiteral("VISA"), d, QStringLiteral("1110101001")));
    EXPECT_EQ(d, QStringLiteral("Caja"));
}

TEST_F(CuentasReciboTest, UnknownAccountLeavesTheOutputs)
{
    QString cod = QStringLiteral("999");
    QString d = QStringLiteral("anterior");
    EXPECT_FALSE(docdata::EsCuentaBancoCheque({}, cod, {}, d));
    EXPECT_FALSE(docdata::EsCuentaMedioDB({}, cod, {}, d));
    EXPECT_FALSE(docdata::EsCuentaMedioDC({}, cod, {}, d));
    EXPECT_FALSE(docdata::EsCuentaMedioCH({}, d, cod));
    EXPECT_FALSE(docdata::EsCuentaMedioTJ({}, d, cod));
    EXPECT_EQ(cod, QStringLiteral("999"));
    EXPECT_EQ(d, QStringLiteral("anterior"));
    EXPECT_FALSE(docdata::EsCuentaEfectivoRetencion({}, d, cod));
    EXPECT_EQ(d, QString());
}

TEST_F(CuentasReciboTest, BothCodesEmptyAskNothingOfTheDatabaseButTheDocumentTest)
{
    ado::StatementRecorder grabadora;
    QString cod;
    QString d = QStringLiteral("anterior");
    EXPECT_FALSE(docdata::EsCuentaBancoCheque({}, cod, {}, d));
    EXPECT_FALSE(docdata::EsCuentaMedioDB({}, cod, {}, d));
    EXPECT_FALSE(docdata::EsCuentaMedioCH(QStringLiteral("  "), d, {}));
    EXPECT_FALSE(docdata::EsCuentaMedioTJ({}, d, {}));
    EXPECT_FALSE(docdata::EsCuentaEfectivoRetencion(QStringLiteral(" "), d, {}));
    EXPECT_TRUE(grabadora.texts().isEmpty()) << grabadora.texts().join(u'\n').toStdString();
    EXPECT_FALSE(docdata::EsCuentaMedioDC({}, cod, {}, d));
    EXPECT_EQ(grabadora.texts().size(), 1);
}

TEST_F(CuentasReciboTest, ACodeWithAnApostropheIsLookedUpAsItStands)
{
    base.exec(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MedioDePago) VALUES ('O''B', 'Cuenta O''B', 'EF')"));
    QString d;
    EXPECT_TRUE(docdata::EsCuentaEfectivoRetencion({}, d, QStringLiteral("O'B")));
    EXPECT_EQ(d, QStringLiteral("Cuenta O'B"));
    EXPECT_FALSE(docdata::EsCuentaEfectivoRetencion({}, d, QStringLiteral("x' OR '1'='1")));
}

} // namespace
