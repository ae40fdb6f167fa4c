// The three cash-flow reports as the dialog prints them: the balances of the hand-worked
// structure with their totals, the structures with their accounts, and the control list of the
// last rebuild.
#include "CashFlowFixture.h"

#include "reports/cashflow_assets/RP_CASHFLOW.h"

#include <QRegularExpression>

using cashflow_assets::RP_CASHFLOW;

namespace {

class ReporteCash : public cashflowtest::DemoCashFlow {
protected:
    // The report chosen in the dialog, rebuilt first when asked, to the preview window.
    QString imprimir(int opcion, bool actualizar, const QString& codigo, const QString& nombre,
                     const QString& captura = {})
    {
        auto d = abrir<RP_CASHFLOW>();
        d->Caja("CODIGO")->Text(codigo);
        d->Option1[opcion]->Value(true);
        d->ChkActualizarSaldos->Value(actualizar ? ui::vbChecked : ui::vbUnchecked);
        pulsar(*d, "PANTALLA");
        EXPECT_EQ(boxes.count(), 0);
        return textoVistaPrevia(nombre, captura);
    }

    // The lines of the text, each with its runs of blanks made one.
    static QStringList lineasDe(const QString& texto)
    {
        QStringList out;
        for (const QString& l : texto.split('\n'))
            out << l.simplified();
        return out;
    }

    // The line of the text that starts (after blanks) with `inicio`, its runs of blanks made one.
    static QString linea(const QString& texto, const QString& inicio)
    {
        for (const QString& l : texto.split('\n')) {
            const QString s = l.simplified();
            if (s.startsWith(inicio))
                return s;
        }
        return {};
    }
};

TEST_F(ReporteCash, LosSaldosDeLaEstructuraConSusTotalesYElFlujoNeto)
{
    const QString texto = imprimir(0, true, "9", "cash-saldos");
    EXPECT_TRUE(texto.contains("Distribuidora del Plata S.A.")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Estado de Flujo de Fondos - Saldos por Período")));
    // Which month each period column is.
    EXPECT_EQ(linea(texto, "Estructura 9"),
              QString::fromUtf8("Estructura 9 - Prueba 2026 Períodos: 1) 01/2026 2) 02/2026 3) 03/2026 4) 04/2026 "
                                "5) - 6) 01/2026 7) 1/2026 8) - 9) 05/2026 10) - 11) - 12) -"));
    const char* const filas[] = {
        "1130101001 Supermercados La Estrella S.A. 1.000,00 -200,00 700,00 0,00 0,00 1.000,00 0,00 0,00 0,00 0,00 0,00 0,00 2.500,00",
        "Subtotal Clientes 1.950,00 100,00 700,00 0,00 0,00 1.950,00 0,00 0,00 0,00 0,00 0,00 0,00 4.700,00",
        "Total de Cobros 1.950,00 200,00 700,00 0,00 0,00 1.950,00 0,00 0,00 0,00 0,00 0,00 0,00 4.800,00",
        "2110101001 Embotelladora Andina del Sur S.A. -1.210,55 0,00 0,00 0,00 0,00 -1.210,55 0,00 0,00 0,00 0,00 0,00 0,00 -2.421,10",
        "Total de Pagos -1.210,55 -320,00 0,00 0,00 0,00 -1.210,55 0,00 0,00 0,00 0,00 0,00 0,00 -2.741,10",
        "Flujo neto de fondos de la estructura 739,45 -120,00 700,00 0,00 0,00 739,45 0,00 0,00 0,00 0,00 0,00 0,00 2.058,90",
    };
    const QStringList lineas = lineasDe(texto);
    for (const char* f : filas)
        EXPECT_TRUE(lineas.contains(QString::fromUtf8(f))) << f;
    // Money in first, then money out; inside each, the groups and subgroups by name.
    const QStringList orden{"Cobros", "Cobranzas", "Clientes", "Otros ingresos", "Reintegros", "Total de Cobros",
                            "Pagos", "(-) Impuestos", "IVA", "(-) Pagos", "Proveedores", "Total de Pagos"};
    qsizetype desde = 0;
    for (const QString& o : orden) {
        const qsizetype i = texto.indexOf(QRegularExpression("\\n\\s*" + QRegularExpression::escape(o)), desde);
        ASSERT_GE(i, desde) << o.toStdString();
        desde = i + 1;
    }
    // Only the structure asked for.
    EXPECT_FALSE(texto.contains("Flujo de fondos 2025"));
}

TEST_F(ReporteCash, LosSaldosDelDemoEnSuPrimeraPagina)
{
    const QString texto = imprimir(0, true, "1", "cash-saldos-demo", "RP_HV758-first-page");
    EXPECT_TRUE(texto.contains("Estructura 1 - Flujo de fondos 2025")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Cobranzas por ventas"));
    EXPECT_TRUE(texto.contains("(-) Pagos a proveedores"));
    EXPECT_FALSE(linea(texto, "Flujo neto de fondos de la estructura").isEmpty());
    // Every page says which structure and which balances it holds.
    EXPECT_GE(reportstest::VerificarCadaPagina(ultimoPdf, {"Distribuidora del Plata S.A.",
                                                           QString::fromUtf8("Estado de Flujo de Fondos - Saldos por Período"),
                                                           "Estructura: 1", QString::fromUtf8("— Saldos actualizados al imprimir")}),
              2);
    EXPECT_TRUE(
        testsupport::PdfPagePng(ultimoPdf, 2, testsupport::ScreenshotsFolder() + QLatin1Char('/') + "RP_HV758-page-2"));
}

TEST_F(ReporteCash, LaEstructuraListaCadaEstructuraConSusCuentas)
{
    const QString texto = imprimir(1, false, "1", "cash-estructura", "RP_HV771-first-page");
    EXPECT_EQ(linea(texto, "Estructura 1"), "Estructura 1 - Flujo de fondos 2025") << texto.toStdString();
    EXPECT_EQ(linea(texto, QString::fromUtf8("Períodos: 1) 01/2025")),
              QString::fromUtf8("Períodos: 1) 01/2025 2) 02/2025 3) 03/2025 4) 04/2025 5) 05/2025 6) 06/2025 "
                                "7) 07/2025 8) 08/2025 9) 09/2025 10) 10/2025 11) 11/2025 12) 12/2025"));
    EXPECT_EQ(linea(texto, "1110201001"), QString::fromUtf8("1110201001 Banco de la Nación Argentina cta. cte."));
    EXPECT_EQ(linea(texto, "Clientes 1130101004"), QString::fromUtf8("Clientes 1130101004 Hotel Costa Paraná S.A."));
    EXPECT_LT(texto.indexOf("Caja y bancos"), texto.indexOf("Cobros (grupos de ingresos)"));
    EXPECT_LT(texto.indexOf("Cobros (grupos de ingresos)"), texto.indexOf("Pagos (grupos de egresos)"));
    // Every structure, whatever the code in the box.
    EXPECT_TRUE(texto.contains("Estructura 9 - Prueba 2026"));
    reportstest::VerificarCadaPagina(ultimoPdf, {"Distribuidora del Plata S.A.", "Estructura de Cash-Flow", "Estructuras: todas"});
}

TEST_F(ReporteCash, ElControlListaLasFilasDeLaUltimaActualizacion)
{
    const QString texto = imprimir(2, true, "9", "cash-control", "RP_HV772-first-page");
    EXPECT_TRUE(texto.contains("Control de Saldos de Cash-Flow")) << texto.toStdString();
    EXPECT_EQ(linea(texto, "Clientes 01/2026 15/01/2026"),
              "Clientes 01/2026 15/01/2026 CB 01-0000002 1130101002 Autoservicio Don Julio S.R.L. 950,00 0,00 -50,00");
    EXPECT_EQ(linea(texto, "IVA 02/2026"),
              QString::fromUtf8("IVA 02/2026 20/02/2026 02-0000002 1140101001 IVA Crédito Fiscal 0,00 320,00 20,00"));
    EXPECT_EQ(linea(texto, "Total de Cobros"), "Total de Cobros 2.850,00 0,00 -350,00");
    EXPECT_EQ(linea(texto, "Total de la estructura"), "Total de la estructura 2.850,00 1.530,55 -330,00");
    reportstest::VerificarCadaPagina(ultimoPdf, {"Distribuidora del Plata S.A.", "Control de Saldos de Cash-Flow",
                                                 "Estructura: 9", QString::fromUtf8("— Saldos actualizados al imprimir")});
}

} // namespace
