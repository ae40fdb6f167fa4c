// The chart of accounts dialog on the demo company: every account of the range once, at its
// level, indented, with whether it takes entries.
#include "reports/ledger/tests/LedgerFixture.h"

#include "reports/ledger/Rp_PlanCtas.h"

#include <QHash>

using ledger::Rp_PlanCtas;
using ledgertest::Renglon;

namespace {

// The columns of RP_PLANCTAS.rpt.
enum { cCodigo, cCuenta, cNivel, cImputable };

class PlanCtas : public ledgertest::LibroTest {
protected:
    QString extraSql() const override
    {
        // A discontinued and a blocked postable account.
        return QStringLiteral("UPDATE MA_CUENTAS SET DADA_DE_BAJA = 1 WHERE CODIGO = '1110103002';"
                              "UPDATE MA_CUENTAS SET BLOQUEO = 1 WHERE CODIGO = '1110201002';");
    }

    // The level of a code of the demo's widths 1, 1, 1, 2, 2, 3.
    static int Nivel(const QString& codigo)
    {
        switch (codigo.size()) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 3;
        case 5: return 4;
        case 7: return 5;
        default: return 6;
        }
    }

    // The printed accounts, checking on the way that each comes once, in code order, at its level.
    QStringList Recorrer(const std::vector<Renglon>& renglones)
    {
        QStringList codigos;
        QHash<QString, QString> nombres;
        for (const QVariantList& f : Filas("SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS"))
            nombres.insert(f[0].toString(), f[1].toString());
        for (const Renglon& r : renglones) {
            if (r.banda != report::Band::Detail)
                continue;
            const QString codigo = r.texto(cCodigo);
            SCOPED_TRACE(codigo.toStdString());
            const int nivel = Nivel(codigo);
            EXPECT_EQ(r.texto(cNivel), QString::number(nivel));
            EXPECT_EQ(r.texto(cCuenta), QString((nivel - 1) * 3, QLatin1Char(' ')) + nombres.value(codigo));
            if (!codigos.isEmpty()) {
                EXPECT_LT(codigos.back(), codigo);
            }
            codigos << codigo;
        }
        return codigos;
    }
};

TEST_F(PlanCtas, LaCargaProponeElPlanEntero)
{
    Rp_PlanCtas d;
    EXPECT_EQ(d.Caption(), "Plan de Cuentas");
    const reportstest::CajaEsperada esperadas[] = {
        {0, "Cuenta", 840, 1575, "MA_CUENTAS", "CUENTA_DESDE", 15, 0},
        {1, "Cuenta", 3240, 1575, "MA_CUENTAS", "CUENTA_HASTA", 15, 1},
    };
    ASSERT_EQ(d.txtfields.Count(), 2);
    reportstest::verificarCajasEnMarcos(d.txtfields, esperadas, 4935);
    d.Load();
    EXPECT_EQ(d.Caja("CUENTA_DESDE")->Text(), "1");
    EXPECT_EQ(d.Caja("CUENTA_HASTA")->Text(), "5220101003");
    EXPECT_FALSE(d.Icon().isNull());
    EXPECT_EQ(Filas("SELECT Formulario FROM CONTROL_ACCESO WHERE Maquina = 'ESTACION1'")[0][0].toString(),
              "PLAN DE CUENTAS");
}

TEST_F(PlanCtas, CadaCuentaUnaVezEnSuNivelConSiTomaImputaciones)
{
    auto d = abrir<Rp_PlanCtas>();
    int paginas = 0;
    const std::vector<Renglon> renglones = ImprimirYLeer(*d, &paginas);
    EXPECT_EQ(d->ultimoPedido().reporte, "RP_PLANCTAS");
    const QStringList codigos = Recorrer(renglones);
    QStringList todas;
    for (const QVariantList& f : Filas("SELECT CODIGO FROM MA_CUENTAS ORDER BY CODIGO"))
        todas << f[0].toString();
    EXPECT_EQ(codigos, todas);

    QHash<QString, QString> imputable;
    for (const Renglon& r : renglones)
        if (r.banda == report::Band::Detail)
            imputable.insert(r.texto(cCodigo), r.texto(cImputable));
    EXPECT_EQ(imputable.value("1"), "No");
    EXPECT_EQ(imputable.value("1110101"), "No");
    EXPECT_EQ(imputable.value("1110101001"), QString::fromUtf8("Sí"));
    EXPECT_EQ(imputable.value("1110103002"), "No (dada de baja)");
    EXPECT_EQ(imputable.value("1110201002"), "No (bloqueada)");

    int cabeceras = 0;
    for (const Renglon& r : renglones)
        if (r.banda == report::Band::PageHeader && r.libre() == "Cuentas: 1 a 5220101003")
            ++cabeceras;
    EXPECT_GT(paginas, 1);
    EXPECT_EQ(cabeceras, paginas);
}

TEST_F(PlanCtas, UnRangoDeCodigosQueNoSonCuentas)
{
    auto d = abrir<Rp_PlanCtas>();
    d->Caja("CUENTA_DESDE")->Text("11");
    enter(*d, "CUENTA_DESDE");
    d->Caja("CUENTA_HASTA")->Text("3999999999");
    enter(*d, "CUENTA_HASTA");
    EXPECT_EQ(boxes.count(), 0);
    const QStringList codigos = Recorrer(ImprimirYLeer(*d));
    ASSERT_FALSE(codigos.isEmpty());
    EXPECT_EQ(codigos.front(), "11");
    for (const QString& c : codigos)
        EXPECT_TRUE(c >= "11" && c <= "3999999999") << c.toStdString();
    EXPECT_TRUE(codigos.contains("3"));
    EXPECT_FALSE(codigos.contains("4"));
    const QString texto = TextoDelEnvio("plan-rango", "RP_PLANCTAS-first-page");
    EXPECT_TRUE(texto.contains("Cuentas: 11 a 3999999999")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Plan de Cuentas"));
    EXPECT_TRUE(texto.contains("Imputable"));

    // Blank boxes list the whole chart, and the header says so.
    d->Caja("CUENTA_DESDE")->Text("");
    d->Caja("CUENTA_HASTA")->Text("");
    EXPECT_EQ(Recorrer(ImprimirYLeer(*d)).size(), Filas("SELECT COUNT(*) FROM MA_CUENTAS")[0][0].toInt());
    EXPECT_TRUE(TextoDelEnvio("plan-todo").contains("Cuentas: todas"));
}

TEST_F(PlanCtas, OtrosLargosDeNivelCambianNivelesYSangria)
{
    // Widths 1, 1, 1, 4, 0, 3: a seven-digit code is at level 4 and the ten-digit ones at 6.
    Ejecutar("UPDATE TA_CONFIGURACION SET VALOR = '4' WHERE CLAVE = 'DIGITOS_SUBRUBRO';"
             "UPDATE TA_CONFIGURACION SET VALOR = '0' WHERE CLAVE = 'DIGITOS_CUENTA';");
    auto d = abrir<Rp_PlanCtas>();
    d->Caja("CUENTA_DESDE")->Text("1110101");
    d->Caja("CUENTA_HASTA")->Text("1110101001");
    QHash<QString, QString> niveles;
    for (const Renglon& r : ImprimirYLeer(*d))
        if (r.banda == report::Band::Detail)
            niveles.insert(r.texto(cCodigo), r.texto(cNivel));
    EXPECT_EQ(niveles.value("1110101"), "4");
    EXPECT_EQ(niveles.value("1110101001"), "6");
}

TEST_F(PlanCtas, CapturaDelDialogo)
{
    copiarRecursosDelPrograma();
    auto d = abrir<Rp_PlanCtas>();
    QApplication::processEvents();
    EXPECT_LE(d->BordeDerechoDeLaBarra(), d->ScaleWidth()) << "un botón de la barra queda cortado";
    const QImage imagen = d->grab().toImage();
    EXPECT_TRUE(imagen.save(testsupport::ScreenshotsFolder() + "/Rp_PlanCtas.png", "PNG"));
}

} // namespace
