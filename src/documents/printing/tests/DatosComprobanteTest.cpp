// The printable rows of a document built for its print: the builder the type asks for, the
// receipt's formula texts handed back for the print, a build that fails, and a transaction of
// the caller left open on the connection.

#include "documents/printing/tests/DemoFixture.h"

namespace {

using printingtest::DemoTest;

class DatosComprobanteTest : public DemoTest {
protected:
    QStringList Filas(const QString& columnas)
    {
        QStringList r;
        for (const QVariantList& f :
             DemoTest::Filas(QStringLiteral("SELECT %1 FROM AUX_MV_CPTE WHERE USUARIO = 'ESTACION1|operador' ORDER BY ID").arg(columnas)))
            r << f.value(0).toString() + QLatin1Char('/') + f.value(1).toString();
        return r;
    }
};

TEST_F(DatosComprobanteTest, EachTypeIsBuiltByItsBuilderAndAReceiptHandsBackItsFormulaTexts)
{
    EXPECT_TRUE(printing::EsRecibo(QStringLiteral(" cbct ")) && printing::EsCobranza(QStringLiteral("CBFP")));
    EXPECT_TRUE(printing::EsRecibo(QStringLiteral("IBR")) && !printing::EsCobranza(QStringLiteral("OPG")));
    EXPECT_FALSE(printing::EsRecibo(QStringLiteral("FC")));

    QStringList formulas{QString()};
    ASSERT_TRUE(printing::PrepararDatosComprobante(QStringLiteral("FC"), QStringLiteral("000200000086A"), QString(), formulas));
    EXPECT_EQ(formulas, QStringList{QString()});
    QStringList filas = Filas(QStringLiteral("TC, IDCOMPROBANTE"));
    ASSERT_FALSE(filas.isEmpty());
    EXPECT_EQ(filas.first(), "FC/000200000086A");

    // A collection: its rows replace the invoice's, and its formula texts follow element 0, with the
    // copies and items of the settings (two copies of ten items in the demo).
    ASSERT_TRUE(printing::PrepararDatosComprobante(QStringLiteral("CB"), QStringLiteral("000100000004X"), QStringLiteral("x"),
                                                   formulas));
    filas = Filas(QStringLiteral("TC, TIPO"));
    EXPECT_EQ(filas.size(), 20);
    EXPECT_EQ(filas.count(QStringLiteral("CB/1")), 10);
    EXPECT_EQ(filas.count(QStringLiteral("CB/2")), 10);
    ASSERT_EQ(formulas.size(), 13);
    EXPECT_EQ(formulas[0], QString());
    EXPECT_EQ(formulas[5], QStringLiteral("Prm_ImporteMP = '16.614.154,72'"));
    EXPECT_EQ(formulas[8], QStringLiteral("Prm_RetIBrtos = '212.343,35'"));

    // Those texts reach the report runner with the job's own formulas.
    const QString pdf = ImprimirPdf(QStringLiteral("CB"), QStringLiteral("000100000004X"));
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_FALSE(grabador.asignaciones.empty());
    EXPECT_TRUE(grabador.asignaciones.back().contains(QStringLiteral("Prm_ImporteMP = '16.614.154,72'")));
    EXPECT_TRUE(grabador.asignaciones.back().contains(QStringLiteral("Prm_RetIVA = '297.965,67'")));

    // A payment order is built for the addressee's account.
    formulas = QStringList{QString()};
    ASSERT_TRUE(printing::PrepararDatosComprobante(QStringLiteral("OPG"), QStringLiteral("000100000002X"),
                                                   QStringLiteral("2110101008"), formulas));
    EXPECT_TRUE(Filas(QStringLiteral("TC, COLUMNA2")).contains(QStringLiteral("OPG/FCC-001000011975A")));
    EXPECT_TRUE(formulas.last().startsWith(QStringLiteral("Anticipo =  '")));
}

TEST_F(DatosComprobanteTest, ABuildTheOperatorLeavesIsAFailureAndThePreviousRowsStay)
{
    QStringList formulas{QString()};
    ASSERT_TRUE(printing::PrepararDatosComprobante(QStringLiteral("FC"), QStringLiteral("000200000086A"), QString(), formulas));
    const QStringList antes = Filas(QStringLiteral("TC, IDCOMPROBANTE"));
    base.exec(QStringLiteral("CREATE TRIGGER sin_lugar BEFORE INSERT ON AUX_MV_CPTE WHEN NEW.TIPO = 'IN' "
                             "BEGIN SELECT RAISE(ABORT, 'sin lugar para los renglones'); END;"));
    boxes.answer(ui::vbAbort);
    EXPECT_FALSE(printing::PrepararDatosComprobante(QStringLiteral("NC"), QStringLiteral("000100000008A"), QString(), formulas));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("sin lugar para los renglones")));
    EXPECT_EQ(Filas(QStringLiteral("TC, IDCOMPROBANTE")), antes);
}

TEST_F(DatosComprobanteTest, ATransactionOfTheCallerLeftOpenIsToldAndNothingIsBuiltInsideIt)
{
    QStringList formulas{QString()};
    ado::Connection& cnn = data::gDB().gCnn;
    EXPECT_FALSE(printing::TransaccionAbierta());
    cnn.BeginTrans();
    EXPECT_TRUE(printing::TransaccionAbierta());

    // Left there: nothing is built, the caller's transaction is as it was.
    boxes.answer(ui::vbAbort);
    EXPECT_FALSE(printing::PrepararDatosComprobante(QStringLiteral("FC"), QStringLiteral("000200000086A"), QString(), formulas));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Hay una transacción abierta en la conexión")))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("FC 000200000086A")));
    EXPECT_TRUE(printing::TransaccionAbierta());
    EXPECT_TRUE(Filas(QStringLiteral("TC, IDCOMPROBANTE")).isEmpty());

    // Once the caller ends it, retrying builds the document: its rows are there for the report's
    // own connection.
    boxes.clear();
    boxes.answerWith([&](const ui::RecordedBox&) {
        cnn.CommitTrans();
        return ui::vbRetry;
    });
    EXPECT_TRUE(printing::PrepararDatosComprobante(QStringLiteral("FC"), QStringLiteral("000200000086A"), QString(), formulas));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_FALSE(printing::TransaccionAbierta());
    EXPECT_FALSE(Filas(QStringLiteral("TC, IDCOMPROBANTE")).isEmpty());
}

} // namespace
