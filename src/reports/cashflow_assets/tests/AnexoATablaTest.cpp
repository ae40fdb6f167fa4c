// The fill of the fixed-asset schedule's work table: the figures of each kind of asset worked out
// by hand on a register of our own, the station's rows replaced and no other station's, and a
// failed fill that leaves the previous rows.
#include "reports/common/tests/DialogFixture.h"

#include "reports/cashflow_assets/AnexoATabla.h"

#include "platform/ado/Faults.h"
#include "platform/vb/Currency.h"

using cashflow_assets::AnexoATabla;

namespace {

// The demo's fiscal years (1 = 2024, closed; 2 = 2025, open) and chart of accounts, with a
// register of assets made for the figures below in place of the demo's.
const char* const kRegistro = R"SQL(
DELETE FROM MV_CALCULO_BIENES;
DELETE FROM MA_BIENES_NOVEDADES;
DELETE FROM MA_BIENES;
INSERT INTO MA_BIENES (CODIGO, DESCRIPCION, CUENTA_CONTABLE, FECHA_COMPRA, FECHA_BAJA, COSTO, PERIODO) VALUES
(101, 'En servicio, calculado en el año', '1210104001', '2023-03-01', NULL, 1000000, 1),
(102, 'Comprado en el año', '1210105001', '2025-05-10', NULL, 600000, 2),
(103, 'Vendido en el año, calculado el año anterior', '1210101001', '2020-01-15', '2025-08-31', 800000, 1),
(104, 'Totalmente amortizado', '1210104001', '2018-06-01', NULL, 300000, 1),
(105, 'Cálculo arrastrado', '1210105001', '2022-07-01', NULL, 200000, 1),
(106, 'Vendido el año anterior', '1210101001', '2019-01-01', '2024-11-30', 500000, 1),
(107, 'Registrado en un ejercicio posterior', '1210104001', '2025-03-01', NULL, 90000, 3),
(108, 'Sin cuenta ni cálculo', NULL, '2021-04-01', NULL, 50000, 1),
(109, 'Comprado y vendido en el año', '1210105001', '2025-02-01', '2025-12-31 18:00:00', 70000, 2),
(110, 'Vendido en el año, calculado en el año', '1210101001', '2019-03-01', '2025-04-30', 400000, 1);
INSERT INTO MA_BIENES_NOVEDADES (CODIGO, ID, FECHA, DESCRIPCION, COSTO, PERIODO) VALUES
(101, 1, '2025-02-01', 'Mejora del año', 100000, 2),
(101, 2, '2026-02-01', 'Mejora de un ejercicio posterior', 40000, 3),
(105, 1, '2024-09-01', 'Mejora del año anterior', 30000, 1),
(106, 1, '2020-05-01', 'Mejora de un bien vendido', 10000, 1);
INSERT INTO MV_CALCULO_BIENES (CUENTA, CODIGO, ID, PERIODO, COSTO, CA_VC, DEP_AJUSTADA, DEP_EJERCICIO, Dep_Acumulada, IDCONTROL) VALUES
('1210104001', 101, 0, 1, 1000000, 1300000, 150000, 150000, 300000, 6),
('1210104001', 101, 0, 2, 1000000, 1500000, 300000, 150000, 450000, 7),
('1210105001', 102, 0, 2, 600000, 660000, 0, 110000.5, 110000.5, 7),
('1210101001', 103, 0, 1, 800000, 1200000, 720000, 240000, 960000, 6),
('1210104001', 104, 0, 1, 300000, 450000, 405000, 45000.0001, 450000.0001, 6),
('1210105001', 105, 0, 2, 200000, 200000, 0, 20000, 120000, NULL),
('1210105001', 105, 1, 1, 30000, 33000, 0, 3000, 3000, 6),
('', 108, 0, 0, 50000, 55000, 0, 5000, 5000, 5),
('1210101001', 110, 0, 2, 400000, 520000, 320000, 26666.67, 346666.67, 7);
)SQL";

class AnexoATablaBase : public reportstest::DialogoReporteTest {
protected:
    QString extraSql() const override { return QString::fromUtf8(kRegistro); }

    // The station's rows as texts: title, account, code, then COLUMNA2 to COLUMNA11 ("-" empty).
    QList<QStringList> filasEstacion(const QString& usuario = QStringLiteral("ESTACION1|operador"))
    {
        QList<QStringList> filas;
        for (const QVariantList& f : Filas("SELECT CUENTA_TITULO, CUENTA, CODIGO, COLUMNA2, COLUMNA3, COLUMNA4, COLUMNA5, "
                                           "COLUMNA6, COLUMNA7, COLUMNA8, COLUMNA9, COLUMNA10, COLUMNA11 FROM AUX_ANEXOA "
                                           "WHERE USUARIO = '" + usuario + "' ORDER BY ID")) {
            QStringList fila{f[0].toString(), f[1].toString(), f[2].toString()};
            for (int i = 3; i < f.size(); ++i)
                fila << (f[i].isNull() ? QStringLiteral("-") : vb::Currency::fromVariant(f[i]).toString());
            filas << fila;
        }
        return filas;
    }
};

class AnexoATabla_ : public AnexoATablaBase {};

struct FilaEsperada {
    const char* titulo;
    const char* cuenta;
    const char* codigo;
    const char* columnas[10];   // COLUMNA2 .. COLUMNA11
};

void compararFilas(const QList<QStringList>& reales, std::initializer_list<FilaEsperada> esperadas)
{
    ASSERT_EQ(reales.size(), qsizetype(esperadas.size()));
    int i = 0;
    for (const FilaEsperada& e : esperadas) {
        SCOPED_TRACE(std::string("fila ") + std::to_string(i) + " bien " + e.codigo);
        const QStringList& r = reales[i++];
        EXPECT_EQ(r[0], e.titulo);
        EXPECT_EQ(r[1], e.cuenta);
        EXPECT_EQ(r[2], e.codigo);
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(r[3 + c], e.columnas[c]) << "COLUMNA" << c + 2;
    }
}

TEST_F(AnexoATabla_, LasCifrasDeCadaBienSonLasCalculadasAMano)
{
    app::gClaveEstacion = QStringLiteral("ESTACION1|operador");
    AnexoATabla tabla;
    ASSERT_TRUE(tabla.Generar(QStringLiteral(" 2 ")));
    //                                           2          3         4          5         6         7        8          9         10         11
    compararFilas(filasEstacion(), {
        // Calculated in the year: the restatement joins the start value; start and year depreciation.
        {"1210104", "1210104001", "101", {"1500000", "-", "-", "1500000", "300000", "-", "150000", "450000", "1050000", "500000"}},
        // Bought in the year: an addition at its restated value, with the year's depreciation.
        {"1210105", "1210105001", "102", {"0", "660000", "-", "660000", "0", "-", "110000,5", "110000,5", "549999,5", "-"}},
        // Sold in the year, last calculated the year before: it leaves with its value and depreciation.
        {"1210101", "1210101001", "103", {"1200000", "-", "1200000", "0", "960000", "960000", "-", "0", "0", "-"}},
        // Fully depreciated: the accumulated depreciation never exceeds the value.
        {"1210104", "1210104001", "104", {"450000", "-", "-", "450000", "450000", "-", "-", "450000", "0", "-"}},
        // A carried-over calculation brings its accumulated depreciation as it stands.
        {"1210105", "1210105001", "105", {"200000", "-", "-", "200000", "0", "-", "20000", "120000", "80000", "0"}},
        // No account and no calculation in periods 1 or 2: the cost.
        {"", "", "108", {"50000", "-", "-", "50000", "0", "-", "-", "0", "50000", "-"}},
        // In and out within the year (sold on the last day, in the afternoon): nothing left.
        {"1210105", "1210105001", "109", {"0", "70000", "70000", "0", "0", "-", "-", "0", "0", "-"}},
        // Sold in the year with a calculation of the year: what the calculation says of it.
        {"1210101", "1210101001", "110", {"520000", "-", "400000", "120000", "0", "-", "-", "0", "120000", "120000"}},
        // The novelties after the assets, each with its own calculation by its number.
        {"1210104", "1210104001", "101", {"0", "100000", "-", "100000", "0", "-", "-", "0", "100000", "-"}},
        {"1210105", "1210105001", "105", {"33000", "-", "-", "33000", "3000", "-", "-", "3000", "30000", "-"}},
    });
    EXPECT_EQ(tabla.filas().size(), 10u);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AnexoATabla_, ElPrimerEjercicioBuscaElCalculoDelEjercicioCero)
{
    AnexoATabla tabla;
    ASSERT_TRUE(tabla.Generar(QStringLiteral("1")));
    const QList<QStringList> filas = filasEstacion();
    QStringList codigos;
    for (const QStringList& f : filas)
        codigos << f[2];
    // 102, 107 and 109 are registered later; 103 and 110, sold in 2025, are still in service;
    // 106, sold in November 2024, is there with its novelty; the novelties of 2025 and later wait
    // for their year.
    EXPECT_EQ(codigos, (QStringList{"101", "103", "104", "105", "106", "108", "110", "105", "106"}));
    // Asset 108 has only a calculation of period 0, which period 1 looks at.
    const QStringList sinCuenta = filas[5];
    EXPECT_EQ(sinCuenta.mid(3), (QStringList{"55000", "-", "-", "55000", "5000", "-", "-", "5000", "50000", "-"}));
    // Asset 106, sold on 30/11/2024 without a calculation of 2024: case of the disposal by cost.
    EXPECT_EQ(filas[4].mid(3), (QStringList{"500000", "-", "500000", "0", "0", "-", "-", "0", "0", "-"}));
}

TEST_F(AnexoATabla_, SoloSeReemplazanLasFilasDeLaEstacion)
{
    Ejecutar("INSERT INTO AUX_ANEXOA (USUARIO, CUENTA_TITULO, CUENTA, CODIGO, COLUMNA10) VALUES "
             "('ESTACION1|operador', '9999999', '9999999001', 1, 1), ('OTRA|usuario', '1210101', '1210101001', 1, 7)");
    AnexoATabla tabla;
    ASSERT_TRUE(tabla.Generar(QStringLiteral("2")));
    EXPECT_EQ(filasEstacion().size(), 10);
    EXPECT_TRUE(Filas("SELECT 1 FROM AUX_ANEXOA WHERE CUENTA_TITULO = '9999999'").isEmpty());
    const QList<QStringList> otra = filasEstacion(QStringLiteral("OTRA|usuario"));
    ASSERT_EQ(otra.size(), 1);
    EXPECT_EQ(otra[0][11], "7");

    // A second fill of the same station leaves one set of rows.
    ASSERT_TRUE(tabla.Generar(QStringLiteral("2")));
    EXPECT_EQ(filasEstacion().size(), 10);
}

TEST_F(AnexoATabla_, UnLlenadoQueFallaDejaLasFilasAnterioresYSePuedeReintentar)
{
    AnexoATabla tabla;
    ASSERT_TRUE(tabla.Generar(QStringLiteral("1")));
    const QList<QStringList> anteriores = filasEstacion();
    ASSERT_EQ(anteriores.size(), 9);

    // The database refuses one of the rows of the new fill.
    base.exec("CREATE TRIGGER AUX_ANEXOA_RECHAZO BEFORE INSERT ON AUX_ANEXOA WHEN NEW.CODIGO = 109 "
              "BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END");
    boxes.answer(ui::vbCancel);
    EXPECT_FALSE(tabla.Generar(QStringLiteral("2")));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("Rutina: Genera_Axiliar_AnexoA")) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains("fila rechazada"));
    EXPECT_EQ(boxes.last().buttons, ui::vbRetryCancel);
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_EQ(filasEstacion(), anteriores);
    EXPECT_TRUE(tabla.filas().empty());

    // Retry runs the whole fill again: once the cause is gone, the new rows are all there.
    boxes.answerWith([&](const ui::RecordedBox&) {
        base.exec("DROP TRIGGER AUX_ANEXOA_RECHAZO");
        return ui::vbRetry;
    });
    EXPECT_TRUE(tabla.Generar(QStringLiteral("2")));
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(filasEstacion().size(), 10);
}

TEST_F(AnexoATabla_, UnaConfiguracionQueNoSePudoLeerDetieneElLlenado)
{
    AnexoATabla tabla;
    ASSERT_TRUE(tabla.Generar(QStringLiteral("1")));
    const QList<QStringList> anteriores = filasEstacion();

    // The first width of the levels times out: the operator leaves its box, then the fill's.
    boxes.answer(ui::vbAbort);
    boxes.answer(ui::vbCancel);
    ado::faults::injectAfter(1, ado::Fault::Timeout);   // the statement after the fiscal year's
    EXPECT_FALSE(tabla.Generar(QStringLiteral("2")));
    ado::faults::clear();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.boxes()[0].text.contains("Tiempo de espera")) << boxes.boxes()[0].text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains("DIGITOS_CAPITULO")) << boxes.last().text.toStdString();
    EXPECT_EQ(filasEstacion(), anteriores);
}

TEST_F(AnexoATabla_, UnRegistroGrandeSeEscribeEntero)
{
    // 123 more assets without calculation, each at a cost of its code plus a cent: rows are
    // written in groups while the register is still being read.
    base.exec("WITH RECURSIVE n(i) AS (SELECT 1001 UNION ALL SELECT i + 1 FROM n WHERE i < 1123) "
              "INSERT INTO MA_BIENES (CODIGO, DESCRIPCION, CUENTA_CONTABLE, FECHA_COMPRA, COSTO, PERIODO) "
              "SELECT i, 'Bien ' || i, '1210105001', '2024-02-01', i + 0.01, 1 FROM n");
    AnexoATabla tabla;
    ASSERT_TRUE(tabla.Generar(QStringLiteral("2")));
    const QList<QStringList> filas = filasEstacion();
    ASSERT_EQ(filas.size(), 133);
    vb::Currency neto;
    for (const QStringList& f : filas.mid(8, 123)) {
        EXPECT_EQ(f[11], QString::number(f[2].toInt()) + QStringLiteral(",01"));
        neto += vb::Currency::parse(f[11]);
    }
    // 1001 + ... + 1123, plus a cent each.
    EXPECT_EQ(neto, vb::Currency::parse("130627,23"));
    EXPECT_EQ(filas[131][2], "101");   // the novelties after every asset
}

TEST(AnexoACuentaTitulo, EsLaCuentaCortadaAlNivelSuperior)
{
    // The demo's levels: 1, 2, 3, 5, 7 and 10 characters.
    const cashflow_assets::LargosNiveles largos{1, 2, 3, 5, 7, 10};
    struct Caso {
        const char* cuenta;
        const char* titulo;
    };
    for (const Caso& c : {Caso{"1210101001", "1210101"}, Caso{"1210101", "12101"}, Caso{"12101", "121"},
                          // Lengths the three levels do not cover.
                          Caso{"121", "12"}, Caso{"12101010", "1210101"}, Caso{"1", "1"}, Caso{"", ""}}) {
        EXPECT_EQ(cashflow_assets::CuentaTituloAnexoA(c.cuenta, largos), c.titulo) << c.cuenta;
    }
    // With a level of no digits the first length that matches decides, as the chart reads.
    const cashflow_assets::LargosNiveles sinSubrubro{1, 2, 3, 3, 5, 8};
    EXPECT_EQ(cashflow_assets::CuentaTituloAnexoA("121", sinSubrubro), "121");
    EXPECT_EQ(cashflow_assets::CuentaTituloAnexoA("12101", sinSubrubro), "121");
}

} // namespace
