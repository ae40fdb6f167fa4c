#include "AppFixture.h"

#include "app/ConsultasContables.h"

#include "platform/vb/VbDate.h"

#include <QStringList>

namespace {

class Lista {
public:
    void Clear() { items.clear(); }
    void AddItem(const QString& item) { items << item; }
    QStringList items{QStringLiteral("viejo")};
};

class Contables : public apptest::ConBase {
protected:
    QString extraSql() const override
    {
        return QStringLiteral(
            "INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('DIGITOS_CAPITULO', '1'), ('DIGITOS_SUBCAPITULO', '1'),"
            " ('DIGITOS_RUBRO', '1 dígito'), ('DIGITOS_SUBRUBRO', '2'), ('DIGITOS_CUENTA', '2'), ('DIGITOS_SUBCUENTA', '2.6');"
            "INSERT INTO TA_USUARIOS (NOMBRE, VerProforma) VALUES ('SINPROFORMA', 0);"
            "INSERT INTO TA_COMPROBANTES (CODIGO, DESCRIPCION, SISTEMA) VALUES"
            " ('FC', 'Factura', 'VENTAS'), ('NC', 'Nota de crédito', 'VENTAS'), ('FP', 'Factura proforma', 'VENTAS'),"
            " ('OP', 'Orden de pago', 'COMPRAS'), ('AS', 'Asiento', 'CONTABLE'), ('ÿRS', 'Resumen', 'CONTABLE');"
            "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (SUBDIARIO, TC) VALUES ('VE', 'FC'), ('VE', 'NC'), ('VE', 'FP'), ('CO', 'OP');"
            "INSERT INTO MV_EJERCICIOS (PERIODO, DESCRIPCION, [FECHA DESDE], [FECHA HASTA]) VALUES"
            " (1, '2024', '2024-01-01', '2024-12-31'), (2, '2025', '2025-01-01', '2025-12-31'), (3, 'sin fin', '2026-01-01', NULL);"
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional) VALUES ('1110101001', 'Caja', 'CAJA'),"
            " ('1110102001', 'Banco', '1110101001'), ('2110101001', 'Proveedores', 'PROV');");
    }
};

TEST_F(Contables, AnchosYLargosDeLosNiveles)
{
    app::CargarDigitosNiveles();
    EXPECT_EQ(app::gDigitosCapitulo, 1);
    EXPECT_EQ(app::gDigitosRubro, 1);
    EXPECT_EQ(app::gDigitosSubcuenta, 3);
    EXPECT_EQ(app::gDigitosTotal, 10);
    app::CargarLargosNiveles();
    EXPECT_EQ((QList<int>{app::gLargoCapitulo, app::gLargoSubcapitulo, app::gLargoRubro, app::gLargoSubrubro,
                          app::gLargoCuenta, app::gLargoSubcuenta}),
              (QList<int>{1, 2, 3, 5, 7, 10}));
    EXPECT_EQ(app::gLargoTotal, 10);

    Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'DIGITOS_SUBRUBRO'"));
    app::CargarLargosNiveles();
    EXPECT_EQ(app::gLargoSubrubro, app::gLargoRubro);
    app::CargarDigitosNiveles();
    EXPECT_EQ(app::gDigitosSubrubro, 0);

    Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '30000' WHERE CLAVE LIKE 'DIGITOS_CUENTA'"));
    Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '30000' WHERE CLAVE LIKE 'DIGITOS_SUBCUENTA'"));
    EXPECT_THROW(app::CargarDigitosNiveles(), vb::VbError);
}

TEST_F(Contables, CargarCptes)
{
    data::gDB().gUsuario = QStringLiteral("ADMIN");
    Lista l;
    QString filtro = QStringLiteral("*");
    app::CargarCptes(&l, filtro);
    EXPECT_EQ(filtro, QStringLiteral("*"));
    EXPECT_EQ(l.items, (QStringList{QStringLiteral("Orden de pago (OP)"), QStringLiteral("Asiento (AS)"),
                                    QStringLiteral("Factura (FC)"), QStringLiteral("Nota de crédito (NC)"),
                                    QStringLiteral("Factura proforma (FP)")}));

    filtro.clear();
    app::CargarCptes(&l, filtro);
    EXPECT_EQ(filtro, QStringLiteral(" IS NULL"));
    EXPECT_EQ(l.items, QStringList{QStringLiteral("Asiento (AS)")});

    filtro = QStringLiteral("VE");
    app::CargarCptes(&l, filtro);
    EXPECT_EQ(filtro, QStringLiteral(" = 'VE'"));
    EXPECT_EQ(l.items, (QStringList{QStringLiteral("Factura (FC)"), QStringLiteral("Factura proforma (FP)"),
                                    QStringLiteral("Nota de crédito (NC)")}));

    // A user that may not see proformas; a user without a row sees them.
    data::gDB().gUsuario = QStringLiteral("SINPROFORMA");
    filtro = QStringLiteral("VE");
    app::CargarCptes(&l, filtro);
    EXPECT_EQ(l.items, (QStringList{QStringLiteral("Factura (FC)"), QStringLiteral("Nota de crédito (NC)")}));
    data::gDB().gUsuario = QStringLiteral("NADIE");
    filtro = QStringLiteral("VE");
    app::CargarCptes(&l, filtro);
    EXPECT_EQ(l.items.size(), 3);

    // A quote in the journal code stays inside the literal.
    filtro = QStringLiteral("V' OR '1'='1");
    app::CargarCptes(&l, filtro);
    EXPECT_TRUE(l.items.isEmpty());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Contables, PeriodoDeFecha)
{
    EXPECT_EQ(app::PeriodoDeFecha(QDate(2024, 12, 31)), 1);
    EXPECT_EQ(app::PeriodoDeFecha(QDate(2025, 1, 1)), 2);
    EXPECT_EQ(app::PeriodoDeFecha(QStringLiteral("15/06/2025")), 2);
    EXPECT_EQ(app::PeriodoDeFecha(QDate(2023, 12, 31)), -1);
    // A year without its last day never matches.
    EXPECT_EQ(app::PeriodoDeFecha(QDate(2026, 3, 1)), -1);
    Ejecutar(QStringLiteral("DELETE FROM MV_EJERCICIOS"));
    EXPECT_EQ(app::PeriodoDeFecha(QDate(2025, 1, 1)), -1);
}

TEST_F(Contables, BuscarCuenta)
{
    struct Caso {
        const char* codigo;
        bool alternativo;
        bool encontrada;
        const char* codigoFinal;
        bool alternativoFinal;
    };
    const Caso casos[] = {
        {"1110101001", false, true, "1110101001", false},   // by code first, though it is another's alternate code
        {"CAJA", false, true, "1110101001", true},
        {"PROV", true, true, "2110101001", true},
        {"2110101001", true, true, "2110101001", true},   // the flag stays on
        {"1110101001", true, true, "1110102001", true},
        {"9999", false, false, "9999", false},
        {"X' OR '1'='1", false, false, "X' OR '1'='1", false},
    };
    for (const Caso& c : casos) {
        QString codigo = QString::fromUtf8(c.codigo);
        bool alternativo = c.alternativo;
        ado::Recordset rs;
        EXPECT_EQ(app::BuscarCuenta(codigo, rs, true, alternativo), c.encontrada) << c.codigo;
        EXPECT_EQ(codigo, QString::fromUtf8(c.codigoFinal)) << c.codigo;
        EXPECT_EQ(alternativo, c.alternativoFinal) << c.codigo;
        if (c.encontrada) {
            EXPECT_EQ(rs.Fields(QStringLiteral("Codigo")).Value().toString(), QString::fromUtf8(c.codigoFinal));
        }
    }
    // Editable when asked.
    QString codigo = QStringLiteral("CAJA");
    bool alternativo = false;
    ado::Recordset rs;
    ASSERT_TRUE(app::BuscarCuenta(codigo, rs, false, alternativo));
    rs.Fields(QStringLiteral("DESCRIPCION")).setValue(QStringLiteral("Caja chica"));
    rs.Update();
    EXPECT_EQ(Valor(QStringLiteral("SELECT DESCRIPCION FROM MA_CUENTAS WHERE CODIGO = '1110101001'")).toString(),
              QStringLiteral("Caja chica"));
}

} // namespace
