// The balance sheet's work table on a small ledger added up by hand: every row of AUX_BALANCEGRAL
// in pesos and converted into dollars (each line at its own rate or at the day's), the lines of a
// day without a rate reported, the account range, the selected list and the line filters, the
// station's rows replaced in one transaction, and the rate of a day.
#include "accounting/auxtables/clsStufLibContable.h"

#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "platform/maker/VentanaProgreso.h"
#include "platform/vb/Currency.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "support/db/ProgramDatabase.h"
#include "support/db/TestDatabase.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Six levels of widths 1, 1, 1, 2, 2 and 3 (codes of 1, 2, 3, 5, 7 and 10 characters), one
// account of 8 characters that is no level's, and these lines (pesos; M2 a line of dollars, M3
// of euros, with the line's own rate):
//   02/01  1110101001 D 105.000,00 / 3110101001 H 105.000,00        day rate 1.050 (the later of two rows)
//   02/01  1110201001 D 100,00 twice / 3110101001 H 100,00 twice    100 / 1.050 = 0,0952 each line
//   15/01  1110101002 D 220.000,00 M2 at 1.000 / 4110101001 H 220.000,00 at the day's 1.100
//   15/01  11101011   D 330,00 / 4110101001 H 330,00
//   15/01  1110101001 D 2.200,00 M3 at 1.100 (not the balance's currency: the day's dollar rate)
//          / 4110101001 H 2.200,00
//   15/01  1110101002 D 1.100,00 M2 at 1 (no rate given) / 4110101001 H 1.100,00
//   10/02  1110201001 D 50.000,00 FCC / 2110101001 H 50.000,00      day rate 1.250 (highest ID, earlier hour)
//   20/02  1110201001 D 1.000,00 / 4110101001 H 1.000,00             no rate that day
//   20/02  1110101002 D 5.000,00 M2 at 1.250 FP / 4110101001 H 5.000,00 FP
//   05/03  1110201001 D 60,00 / 2110101001 H 60,00                   the day's row has no dollar rate
//   31/01  a summary entry, 31/12/2024 and 01/01/2026 lines: outside every balance of 2025
const char* const kLibro = R"SQL(
INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES
 ('DIGITOS_CAPITULO', '1'), ('DIGITOS_SUBCAPITULO', '1'), ('DIGITOS_RUBRO', '1'),
 ('DIGITOS_SUBRUBRO', '2'), ('DIGITOS_CUENTA', '2'), ('DIGITOS_SUBCUENTA', '3');
INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('   1', 'Pesos'), ('   2', 'Dólares'), ('   3', 'Euros');
INSERT INTO TA_COTIZACION (ID, FECHA_HORA, MONEDA1, MONEDA2, MONEDA3) VALUES
 (1, '2025-01-02 10:00:00', 1, 1000, 1080),
 (2, '2025-01-02 15:00:00', 1, 1050, 1100),
 (3, '2025-01-15 10:30:00', 1, 1100, 1150),
 (4, '2025-02-10 18:00:00', 1, 999, 1000),
 (5, '2025-02-10 09:00:00', 1, 1250, 1300),
 (6, '2025-03-05 10:30:00', 1, NULL, 1400);
INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo) VALUES
 ('1', 'ACTIVO', 1), ('11', 'ACTIVO CORRIENTE', 1), ('111', 'CAJA Y BANCOS', 1), ('11101', 'Caja', 1),
 ('1110101', 'Caja', 1), ('1110101001', 'Caja pesos', 0), ('1110101002', 'Caja dólares', 0),
 ('11101011', 'Fondo fijo', 0), ('11102', 'Bancos', 1), ('1110201', 'Bancos', 1),
 ('1110201001', 'Banco cuenta corriente', 0),
 ('2', 'PASIVO', 1), ('21', 'PASIVO CORRIENTE', 1), ('211', 'DEUDAS', 1), ('21101', 'Proveedores', 1),
 ('2110101', 'Proveedores', 1), ('2110101001', 'Proveedor Beta', 0),
 ('3', 'PATRIMONIO NETO', 1), ('31', 'CAPITAL', 1), ('311', 'CAPITAL', 1), ('31101', 'Capital', 1),
 ('3110101', 'Capital', 1), ('3110101001', 'Capital suscripto', 0),
 ('4', 'RESULTADOS', 1), ('41', 'INGRESOS', 1), ('411', 'VENTAS', 1), ('41101', 'Ventas', 1),
 ('4110101', 'Ventas', 1), ('4110101001', 'Ventas', 0);
INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], IMPORTE, TC,
                         MONEDA, COTIZACION, ESRESUMEN, ESCIERRE) VALUES
 (1, 1, 1, '2025-01-02', '1110101001', 'D', 105000.00, 'AS', '   1', 1, 0, 0),
 (1, 1, 1, '2025-01-02', '3110101001', 'H', 105000.00, 'AS', '   1', 1, 0, 0),
 (1, 1, 2, '2025-01-02', '1110201001', 'D', 100.00, 'AS', '   1', 1, 0, 1),
 (1, 1, 2, '2025-01-02', '3110101001', 'H', 100.00, 'AS', '   1', 1, 0, 1),
 (1, 1, 3, '2025-01-02', '1110201001', 'D', 100.00, 'AS', '   1', 1, 0, 0),
 (1, 1, 3, '2025-01-02', '3110101001', 'H', 100.00, 'AS', '   1', 1, 0, 0),
 (1, 1, 4, '2025-01-15', '1110101002', 'D', 220000.00, 'FC', '   2', 1000, 0, 0),
 (1, 1, 4, '2025-01-15', '4110101001', 'H', 220000.00, 'FC', '   1', 1, 0, 0),
 (1, 1, 5, '2025-01-15', '11101011', 'D', 330.00, 'AS', '   1', 1, 0, 0),
 (1, 1, 5, '2025-01-15', '4110101001', 'H', 330.00, 'AS', '   1', 1, 0, 0),
 (1, 1, 6, '2025-01-15', '1110101001', 'D', 2200.00, 'FC', '   3', 1100, 0, 0),
 (1, 1, 6, '2025-01-15', '4110101001', 'H', 2200.00, 'FC', '   1', 1, 0, 0),
 (1, 1, 7, '2025-01-15', '1110101002', 'D', 1100.00, 'AS', '   2', 1, 0, 0),
 (1, 1, 7, '2025-01-15', '4110101001', 'H', 1100.00, 'AS', '   1', 1, 0, 0),
 (1, 1, 8, '2025-01-31', '1110101001', 'D', 7777.00, 'ÿRS', '   1', 1, 1, 0),
 (1, 1, 8, '2025-01-31', '4110101001', 'H', 7777.00, 'ÿRS', '   1', 1, 1, 0),
 (1, 2, 1, '2025-02-10', '1110201001', 'D', 50000.00, 'FCC', '   1', 1, 0, 0),
 (1, 2, 1, '2025-02-10', '2110101001', 'H', 50000.00, 'FCC', '   1', 1, 0, 0),
 (1, 2, 2, '2025-02-20', '1110201001', 'D', 1000.00, 'AS', '   1', 1, 0, 0),
 (1, 2, 2, '2025-02-20', '4110101001', 'H', 1000.00, 'AS', '   1', 1, 0, 0),
 (1, 2, 3, '2025-02-20', '1110101002', 'D', 5000.00, 'FP', '   2', 1250, 0, 0),
 (1, 2, 3, '2025-02-20', '4110101001', 'H', 5000.00, 'FP', '   1', 1, 0, 0),
 (1, 3, 1, '2025-03-05', '1110201001', 'D', 60.00, 'AS', '   1', 1, 0, 0),
 (1, 3, 1, '2025-03-05', '2110101001', 'H', 60.00, 'AS', '   1', 1, 0, 0),
 (0, 12, 9, '2024-12-31', '1110101001', 'D', 999.00, 'AS', '   1', 1, 0, 0),
 (0, 12, 9, '2024-12-31', '3110101001', 'H', 999.00, 'AS', '   1', 1, 0, 0),
 (2, 1, 1, '2026-01-01', '1110101001', 'D', 888.00, 'AS', '   1', 1, 0, 0),
 (2, 1, 1, '2026-01-01', '3110101001', 'H', 888.00, 'AS', '   1', 1, 0, 0);
)SQL";

const char* const kEstacion = "ESTACION1|operador";

// A row as the table keeps it: the account, the level whose columns are set, debit and credit.
struct Fila {
    QString cuenta;
    int nivel;
    QString debe;
    QString haber;
    bool operator==(const Fila&) const = default;
};

void PrintTo(const Fila& f, std::ostream* os)
{
    *os << f.cuenta.toStdString() << " N" << f.nivel << " D " << f.debe.toStdString() << " H " << f.haber.toStdString();
}

class BalanceGral : public testdb::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        base = testdb::makeTestDatabase(QString::fromUtf8(kLibro));
        data::DB_Dll& db = data::gDB();
        db.OpenServerADODB(false, 3, base.connectionString, false, true);
        ASSERT_TRUE(db.gOpenFlag) << boxes.texts().join("\n").toStdString();
        db.gEsAdmin = true;
        directo = base.open();
        app::gClaveEstacion = QString::fromUtf8(kEstacion);
    }
    void TearDown() override
    {
        testdb::closeQuietly(directo);
        data::DB_Dll& db = data::gDB();
        testdb::closeQuietly(db.gCnn);
        db.gOpenFlag = false;
        db.gEsAdmin = false;
        db.gConnString.clear();
        app::gClaveEstacion.clear();
    }

    bool llenar(const QString& moneda, const QString& desde = QStringLiteral("01/01/2025"),
                const QString& hasta = QStringLiteral("31/12/2025"), const QString& cuentaDesde = {},
                const QString& cuentaHasta = {}, const QString& lista = {},
                const auxtables::FiltroLineasBalance& filtro = {})
    {
        return aux.GeneraAuxiliarBalanceGral(desde, hasta, cuentaDesde, cuentaHasta, lista, moneda, filtro);
    }

    // The station's rows: each with the level whose pair of columns is set (the others must be
    // empty) and the two amounts.
    std::vector<Fila> filas(const QString& usuario = QString::fromUtf8(kEstacion))
    {
        static const char* const columnas[] = {"CAPITULO", "SUBCAPITULO", "RUBRO", "SUBRUBRO", "CUENTA", "SUBCUENTA"};
        QString sql = QStringLiteral("SELECT CUENTA");
        for (const char* c : columnas)
            sql += QStringLiteral(", %1_D, %1_H").arg(QLatin1String(c));
        sql += QStringLiteral(", Fecha FROM AUX_BALANCEGRAL WHERE USUARIO = '") + usuario + QStringLiteral("' ORDER BY CUENTA");
        std::vector<Fila> out;
        for (const QVariantList& r : Filas(sql)) {
            Fila f{r[0].toString(), 0, {}, {}};
            for (int n = 0; n < 6; ++n) {
                const QVariant d = r[1 + 2 * n];
                const QVariant h = r[2 + 2 * n];
                if (d.isNull() && h.isNull())
                    continue;
                EXPECT_EQ(f.nivel, 0) << "two levels set on " << f.cuenta.toStdString();
                f.nivel = n + 1;
                f.debe = vb::Currency::fromVariant(d).toString();
                f.haber = vb::Currency::fromVariant(h).toString();
            }
            EXPECT_EQ(vb::CDate(r[13]).date(), vb::Date().date());
            out.push_back(f);
        }
        return out;
    }

    auxtables::clsStufLibContable aux;
};

TEST_F(BalanceGral, EnPesosCadaCuentaEnSuNivelYEnElDeCadaMadre)
{
    ASSERT_TRUE(llenar("1"));
    EXPECT_EQ(boxes.count(), 0);
    const std::vector<Fila> esperadas{
        {"1", 1, "384890", "0"},          {"11", 2, "384890", "0"},          {"111", 3, "384890", "0"},
        {"11101", 4, "333630", "0"},      {"1110101", 5, "333630", "0"},     {"1110101001", 6, "107200", "0"},
        {"1110101002", 6, "226100", "0"}, {"11102", 4, "51260", "0"},        {"1110201", 5, "51260", "0"},
        {"1110201001", 6, "51260", "0"},  {"2", 1, "0", "50060"},            {"21", 2, "0", "50060"},
        {"211", 3, "0", "50060"},         {"21101", 4, "0", "50060"},        {"2110101", 5, "0", "50060"},
        {"2110101001", 6, "0", "50060"},  {"3", 1, "0", "105200"},           {"31", 2, "0", "105200"},
        {"311", 3, "0", "105200"},        {"31101", 4, "0", "105200"},       {"3110101", 5, "0", "105200"},
        {"3110101001", 6, "0", "105200"}, {"4", 1, "0", "229630"},           {"41", 2, "0", "229630"},
        {"411", 3, "0", "229630"},        {"41101", 4, "0", "229630"},       {"4110101", 5, "0", "229630"},
        {"4110101001", 6, "0", "229630"},
    };
    EXPECT_EQ(filas(), esperadas);
    EXPECT_TRUE(aux.CotizacionesFaltantes().empty());
    // The account of 8 characters has no row, but its parents carry its 330,00.
    ASSERT_EQ(aux.FilasBalanceGral().size(), esperadas.size());

    // A currency number that is no converted currency sums the amounts as they are.
    for (const char* moneda : {"0", "", "6"}) {
        SCOPED_TRACE(moneda);
        ASSERT_TRUE(llenar(moneda));
        EXPECT_EQ(filas(), esperadas);
    }
}

TEST_F(BalanceGral, EnDolaresCadaLineaASuCotizacionYLosDiasSinCotizacionSeInforman)
{
    boxes.answer(ui::vbOK);
    ASSERT_TRUE(llenar("2"));
    const std::vector<Fila> esperadas{
        {"1", 1, "367,4904", "0"},   {"11", 2, "367,4904", "0"},     {"111", 3, "367,4904", "0"},
        {"11101", 4, "327,3", "0"},  {"1110101", 5, "327,3", "0"},   {"1110101001", 6, "102", "0"},
        {"1110101002", 6, "225", "0"}, {"11102", 4, "40,1904", "0"}, {"1110201", 5, "40,1904", "0"},
        {"1110201001", 6, "40,1904", "0"},
        {"2", 1, "0", "40"},         {"21", 2, "0", "40"},           {"211", 3, "0", "40"},
        {"21101", 4, "0", "40"},     {"2110101", 5, "0", "40"},      {"2110101001", 6, "0", "40"},
        {"3", 1, "0", "100,1904"},   {"31", 2, "0", "100,1904"},     {"311", 3, "0", "100,1904"},
        {"31101", 4, "0", "100,1904"}, {"3110101", 5, "0", "100,1904"}, {"3110101001", 6, "0", "100,1904"},
        {"4", 1, "0", "203,3"},      {"41", 2, "0", "203,3"},        {"411", 3, "0", "203,3"},
        {"41101", 4, "0", "203,3"},  {"4110101", 5, "0", "203,3"},   {"4110101001", 6, "0", "203,3"},
    };
    EXPECT_EQ(filas(), esperadas);

    const std::vector<auxtables::CotizacionFaltante> faltantes{
        {"1110201001", QDate(2025, 2, 20), 1},
        {"1110201001", QDate(2025, 3, 5), 1},
        {"2110101001", QDate(2025, 3, 5), 1},
        {"4110101001", QDate(2025, 2, 20), 2},
    };
    EXPECT_EQ(aux.CotizacionesFaltantes(), faltantes);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().icon, ui::vbExclamation);
    EXPECT_EQ(boxes.last().title, "Aviso al operador");
    EXPECT_EQ(boxes.last().text,
              "No hay cotización de la moneda para 5 líneas del diario, que no se incluyen en el balance. "
              "Cuentas y días sin cotización:\n"
              "1110201001  20/02/2025\n1110201001  05/03/2025\n2110101001  05/03/2025\n4110101001  20/02/2025");
}

TEST_F(BalanceGral, UnDiaSinCotizacionNoSeTomaAUno)
{
    // Only the lines of 20/02: one has its own rate, the other none at all.
    boxes.answer(ui::vbOK);
    ASSERT_TRUE(llenar("2", "20/02/2025", "20/02/2025", {}, {}, "|1110101002|4110101001|"));
    EXPECT_EQ(filas(), (std::vector<Fila>{{"1", 1, "4", "0"}, {"11", 2, "4", "0"}, {"111", 3, "4", "0"},
                                          {"11101", 4, "4", "0"}, {"1110101", 5, "4", "0"},
                                          {"1110101002", 6, "4", "0"}}));
    EXPECT_EQ(aux.CotizacionesFaltantes(),
              (std::vector<auxtables::CotizacionFaltante>{{"4110101001", QDate(2025, 2, 20), 2}}));
}

TEST_F(BalanceGral, RangoDeCuentasListaElegidaYFiltrosDeLineas)
{
    struct Caso {
        const char* nombre;
        QString desde, hasta, lista;
        auxtables::FiltroLineasBalance filtro;
        std::vector<Fila> hojas;   // the rows of 10 characters
        QString capitulo1;         // debit of chapter 1 ("-" no row)
    } casos[] = {
        {"rango", "2", "3999999999", {}, {},
         {{"2110101001", 6, "0", "50060"}, {"3110101001", 6, "0", "105200"}}, "-"},
        {"lista", {}, {}, "|1110101002|4110101001|11101|", {},
         {{"1110101002", 6, "226100", "0"}, {"4110101001", 6, "0", "229630"}}, "226100"},
        {"lista sobre el rango", "4", "4", "|1110101002|", {}, {{"1110101002", 6, "226100", "0"}}, "226100"},
        {"tipos", {}, {}, {}, {{"FC", "FCC"}, false, false},
         {{"1110101001", 6, "2200", "0"}, {"1110101002", 6, "220000", "0"}, {"1110201001", 6, "50000", "0"},
          {"2110101001", 6, "0", "50000"}, {"4110101001", 6, "0", "222200"}},
         "272200"},
        {"sin proformas ni cierre", {}, {}, {}, {{}, true, true},
         {{"1110101001", 6, "107200", "0"}, {"1110101002", 6, "221100", "0"}, {"1110201001", 6, "51160", "0"},
          {"2110101001", 6, "0", "50060"}, {"3110101001", 6, "0", "105100"}, {"4110101001", 6, "0", "224630"}},
         "379790"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(llenar("1", "01/01/2025", "31/12/2025", c.desde, c.hasta, c.lista, c.filtro));
        std::vector<Fila> hojas;
        QString capitulo1 = "-";
        for (const Fila& f : filas()) {
            if (f.cuenta.size() == 10)
                hojas.push_back(f);
            if (f.cuenta == "1")
                capitulo1 = f.debe;
        }
        EXPECT_EQ(hojas, c.hojas);
        EXPECT_EQ(capitulo1, c.capitulo1);
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(BalanceGral, ReemplazaSoloLasFilasDeLaEstacionYUnErrorDejaLasAnteriores)
{
    Ejecutar("INSERT INTO AUX_BALANCEGRAL (USUARIO, CUENTA, CAPITULO_D) VALUES ('OTRA|estacion', '9', 1)");
    Ejecutar("INSERT INTO AUX_BALANCEGRAL (USUARIO, CUENTA, CAPITULO_D) VALUES ('ESTACION1|operador', '8', 1)");
    ASSERT_TRUE(llenar("1", "01/02/2025", "28/02/2025"));
    const std::vector<Fila> febrero = filas();
    ASSERT_FALSE(febrero.empty());
    EXPECT_EQ(febrero.front(), (Fila{"1", 1, "56000", "0"}));
    EXPECT_EQ(Filas("SELECT CUENTA FROM AUX_BALANCEGRAL WHERE USUARIO = 'OTRA|estacion'").size(), 1);
    EXPECT_EQ(Filas("SELECT CUENTA FROM AUX_BALANCEGRAL WHERE CUENTA = '8'").size(), 0);

    // A date that is no date goes to the error dialog; cancelled, the previous rows stay.
    boxes.answer(ui::vbCancel);
    EXPECT_FALSE(llenar("1", "32/13/2025", "31/12/2025"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("GeneraAuxiliarBalanceGral")) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().buttons, ui::vbRetryCancel);
    EXPECT_EQ(filas(), febrero);

    // A statement that fails inside the transaction rolls the delete back with it.
    Ejecutar("CREATE TRIGGER RECHAZA BEFORE INSERT ON AUX_BALANCEGRAL WHEN NEW.CUENTA = '4' "
             "BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END");
    int intentos = 0;
    boxes.answerWith([&](const ui::RecordedBox& b) {
        EXPECT_TRUE(b.text.contains("fila rechazada")) << b.text.toStdString();
        return ++intentos == 1 ? ui::vbRetry : ui::vbCancel;
    });
    boxes.answerWith([&](const ui::RecordedBox&) { return ++intentos == 1 ? ui::vbRetry : ui::vbCancel; });
    EXPECT_FALSE(llenar("1"));
    EXPECT_EQ(intentos, 2);
    EXPECT_EQ(filas(), febrero);
    EXPECT_FALSE(maker::gProgreso().Abierta());
}

TEST_F(BalanceGral, LaCotizacionDelDiaEsLaDeMayorId)
{
    struct Caso {
        QDate fecha;
        const char* moneda;
        std::optional<double> cotizacion;
    } casos[] = {
        {QDate(2025, 1, 2), "2", 1050},  {QDate(2025, 1, 2), "3", 1100},   {QDate(2025, 2, 10), "2", 1250},
        {QDate(2025, 1, 15), " 2 ", 1100}, {QDate(2025, 2, 20), "2", std::nullopt},
        {QDate(2025, 3, 5), "2", std::nullopt}, {QDate(2025, 3, 5), "3", 1400},
        {QDate(2025, 1, 2), "1", std::nullopt}, {QDate(2025, 1, 2), "6", std::nullopt},
        {QDate(2025, 1, 2), "x", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fecha.toString().toStdString() + " " + c.moneda);
        EXPECT_EQ(aux.ObtieneCotizacion(c.fecha, c.moneda), c.cotizacion);
    }
}

} // namespace
