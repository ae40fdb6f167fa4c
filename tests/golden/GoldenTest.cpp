// The comparison the golden pages stand on: the difference it shows, and a test that fails when a
// report gains or loses a row.
#include "LibroGolden.h"

#include "reports/ledger/Rp_PlanCtas.h"

#include <gtest/gtest-spi.h>

namespace {

TEST(DiferenciaDeReferencia, MuestraLaPrimeraRegionQueDifiereConSuContexto)
{
    const QString base = QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh\n");
    struct Caso {
        const char* caso;
        const char* obtenido;
        const char* diferencia;
    } casos[] = {
        {"iguales", "a\nb\nc\nd\ne\nf\ng\nh\n", ""},
        {"una fila de más", "a\nb\nc\nd\nX\ne\nf\ng\nh\n",
         "--- referencia\n+++ obtenido\n@@ -2,6 +2,7 @@\n b\n c\n d\n+X\n e\n f\n g"},
        {"una fila de menos", "a\nb\nc\nd\nf\ng\nh\n",
         "--- referencia\n+++ obtenido\n@@ -2,7 +2,6 @@\n b\n c\n d\n-e\n f\n g\n h"},
        {"una cifra cambiada", "a\nb\nc\nd\nE\nf\ng\nh\n",
         "--- referencia\n+++ obtenido\n@@ -2,7 +2,7 @@\n b\n c\n d\n-e\n+E\n f\n g\n h"},
        {"al principio", "Z\nb\nc\nd\ne\nf\ng\nh\n", "--- referencia\n+++ obtenido\n@@ -1,4 +1,4 @@\n-a\n+Z\n b\n c\n d"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(golden::Diferencia(base, QString::fromUtf8(c.obtenido)), QString::fromUtf8(c.diferencia));
    }
}

// The golden ledger with one account more: the chart of accounts no longer matches its reference.
class ReferenciaQueNoCoincide : public golden::PaginasDeReporte {
protected:
    QString filas() const override
    {
        return golden::LibroGolden()
               + QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo) VALUES ('1110101002', 'Caja chica', 0);");
    }
};

TEST_F(ReferenciaQueNoCoincide, UnaFilaDeMasFallaYMuestraLaFila)
{
    if (golden::ReescribirReferencias())
        GTEST_SKIP() << "the references are being written";
    auto d = abrir<ledger::Rp_PlanCtas>();
    const QString texto = Paginas(*d);
    ASSERT_TRUE(texto.contains(QStringLiteral("1110101002 | Caja chica | 6 | Sí"))) << texto.toStdString();
    EXPECT_NONFATAL_FAILURE(golden::CompararConReferencia(QStringLiteral("RP_PLANCTAS"), texto),
                            "+1110101002 | Caja chica | 6 | Sí");
}

} // namespace
