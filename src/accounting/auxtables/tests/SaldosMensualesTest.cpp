// The monthly balances of AUX_SALDOSMENSUALES: a ledger worked out by hand (three adjustable
// accounts over four months, an opening entry, a pro-forma voucher, an index series with March
// missing), the demo company against the trial balance's monthly figures, and what a cancelled or
// failed fill leaves behind.
#include "accounting/auxtables/SaldosMensuales.h"
#include "accounting/auxtables/clsStufLibContable.h"

#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "platform/maker/VentanaProgreso.h"
#include "platform/ui/BasicControls.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/VbConvert.h"
#include "support/db/ProgramDatabase.h"
#include "support/db/TestDatabase.h"
#include "support/Printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <ostream>

namespace {

using auxtables::clsStufLibContable;
using auxtables::MesCalendario;

const QString kEstacion = QStringLiteral("ESTACION1|operador");

// Fiscal years 2024 and 2025. Accounts that take part: Mercaderías (1150101001), Capital social
// (3110101001) and Ventas (4110101001). Left out: Caja (no adjustment), the vehicle (a fixed
// asset), its accumulated depreciation and the depreciation expense (no adjustment).
//   31/12/2024  Mercaderías 5.000,00 D (the previous year)
//   01/01/2025  opening: Mercaderías 1.000,00 D, Caja 500,00 D / Capital 1.500,00 H
//   10/01/2025  vehicle 700,00 D / Caja 700,00 H; depreciation 70,00 D / accumulated 70,00 H
//   15/02/2025  sale: Caja 300,00 D / Ventas 300,00 H
//   20/02/2025  purchase: Mercaderías 250,00 D / Caja 250,00 H
//   28/02/2025  summary entry: Caja 999,00 D / Ventas 999,00 H (left out)
//   10/03/2025  sale: Caja 120,55 D / Ventas 120,55 H
//   25/03/2025  pro-forma FP: Caja 80,00 D / Ventas 80,00 H
//   15/04/2025  credit note: Ventas 20,00 D / Caja 20,00 H
//   30/04/2025 18:30  purchase: Mercaderías 400,00 D / Caja 400,00 H
//   01/05/2025  sale: Caja 50,00 D / Ventas 50,00 H (after the range)
// Indexes: 12/2024 98, 01/2025 100, 02/2025 104, 03/2025 none, 04/2025 112,5, 05/2025 118.
QString LibroAMano()
{
    return QStringLiteral(R"SQL(
INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('NOMBRE', 'Comercial Ejemplo S.R.L.'), ('PERIODO', '2');
INSERT INTO TA_USUARIOS (NOMBRE, DESCRIPCION, Administrador, ADMINCENTRAL, VerProforma, UNegocio) VALUES
 ('ADMIN', 'Administrador', 1, 1, 1, '   1');
INSERT INTO MV_EJERCICIOS (PERIODO, DESCRIPCION, [FECHA DESDE], [FECHA HASTA], Cerrado, Cancelacion, Cierre) VALUES
 (1, 'Ejercicio 2024', '2024-01-01', '2024-12-31', 1, 1, 1),
 (2, 'Ejercicio 2025', '2025-01-01', '2025-12-31', 0, 0, 0);
INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo, BIENES, AJUSTE, CODIGO_DEPREC_ACUMULADA) VALUES
 ('1110101001', 'Caja', 0, 0, 0, NULL),
 ('1150101001', 'Mercaderías', 0, 0, 1, NULL),
 ('1210101001', 'Rodados', 0, 1, 1, '1210101002'),
 ('1210101002', 'Rodados - Amortización acumulada', 0, 0, 1, NULL),
 ('3110101001', 'Capital social', 0, 0, 1, NULL),
 ('4110101001', 'Ventas', 0, 0, 1, NULL),
 ('5210301001', 'Amortización rodados', 0, 0, 0, NULL);
INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], IMPORTE, TC,
                         ESRESUMEN, ES_SALDO_APERTURA) VALUES
 (1, 12, 9, '2024-12-31', '1150101001', 'D', 5000.00, 'AS', 0, 0),
 (1, 12, 9, '2024-12-31', '1110101001', 'H', 5000.00, 'AS', 0, 0),
 (2, 1, 1, '2025-01-01', '1150101001', 'D', 1000.00, 'AS', 0, 1),
 (2, 1, 1, '2025-01-01', '1110101001', 'D', 500.00, 'AS', 0, 1),
 (2, 1, 1, '2025-01-01', '3110101001', 'H', 1500.00, 'AS', 0, 1),
 (2, 1, 2, '2025-01-10', '1210101001', 'D', 700.00, 'AS', 0, 0),
 (2, 1, 2, '2025-01-10', '1110101001', 'H', 700.00, 'AS', 0, 0),
 (2, 1, 3, '2025-01-10', '5210301001', 'D', 70.00, 'AS', 0, 0),
 (2, 1, 3, '2025-01-10', '1210101002', 'H', 70.00, 'AS', 0, 0),
 (2, 2, 1, '2025-02-15', '1110101001', 'D', 300.00, 'FC', 0, 0),
 (2, 2, 1, '2025-02-15', '4110101001', 'H', 300.00, 'FC', 0, 0),
 (2, 2, 2, '2025-02-20', '1150101001', 'D', 250.00, 'FCC', 0, 0),
 (2, 2, 2, '2025-02-20', '1110101001', 'H', 250.00, 'FCC', 0, 0),
 (2, 2, 3, '2025-02-28', '1110101001', 'D', 999.00, 'ÿRS', 1, 0),
 (2, 2, 3, '2025-02-28', '4110101001', 'H', 999.00, 'ÿRS', 1, 0),
 (2, 3, 1, '2025-03-10', '1110101001', 'D', 120.55, 'FC', 0, 0),
 (2, 3, 1, '2025-03-10', '4110101001', 'H', 120.55, 'FC', 0, 0),
 (2, 3, 2, '2025-03-25', '1110101001', 'D', 80.00, 'FP', 0, 0),
 (2, 3, 2, '2025-03-25', '4110101001', 'H', 80.00, 'FP', 0, 0),
 (2, 4, 1, '2025-04-15', '4110101001', 'D', 20.00, 'NC', 0, 0),
 (2, 4, 1, '2025-04-15', '1110101001', 'H', 20.00, 'NC', 0, 0),
 (2, 4, 2, '2025-04-30 18:30:00', '1150101001', 'D', 400.00, 'FCC', 0, 0),
 (2, 4, 2, '2025-04-30 18:30:00', '1110101001', 'H', 400.00, 'FCC', 0, 0),
 (2, 5, 1, '2025-05-01', '1110101001', 'D', 50.00, 'FC', 0, 0),
 (2, 5, 1, '2025-05-01', '4110101001', 'H', 50.00, 'FC', 0, 0);
INSERT INTO MA_INDAJUSTE (ANIO, MES, INDICE1) VALUES
 (2024, 12, 98.0000), (2025, 1, 100.0000), (2025, 2, 104.0000), (2025, 4, 112.5000), (2025, 5, 118.0000);
)SQL");
}

// One row of the work table, amounts in cents.
struct Fila {
    std::string cuenta;
    int anio;
    int mes;
    char lado;
    qint64 importe;
    qint64 saldo;
    qint64 ajustado;
    qint64 diferencia;

    bool operator==(const Fila& o) const
    {
        return cuenta == o.cuenta && anio == o.anio && mes == o.mes
               && lado == o.lado && importe == o.importe && saldo == o.saldo && ajustado == o.ajustado
               && diferencia == o.diferencia;
    }
};

void PrintTo(const Fila& f, std::ostream* os)
{
    *os << f.cuenta << ' ' << f.mes << '/' << f.anio << ' ' << f.lado << " importe " << f.importe << " saldo "
        << f.saldo << " ajustado " << f.ajustado << " diferencia " << f.diferencia;
}

// The D and H rows of one account and month.
void Mes(std::vector<Fila>& filas, const char* cuenta, int mes, qint64 debe, qint64 haber, qint64 saldo,
         qint64 ajustado)
{
    filas.push_back({cuenta, 2025, mes, 'D', debe, saldo, ajustado, ajustado - saldo});
    filas.push_back({cuenta, 2025, mes, 'H', haber, saldo, ajustado, ajustado - saldo});
}

// The hand-worked figures of January to April 2025. Restated (index of the month / index of k):
//  Mercaderías 02: 1.000 × 104/100 + 250 = 1.290,00; 03 no index: 1.250,00 as it stands;
//              04: 1.000 × 112,5/100 + 250 × 112,5/104 + 400 = 1.795,4326… = 1.795,43 (March,
//              without an index, had no movement of its own);
//  Capital     02: -1.500 × 1,04 = -1.560,00; 04: -1.500 × 1,125 = -1.687,50;
//  Ventas      has rows from February (its first movement); 04 needs March's index (it moved
//              then) and is left as it stands.
std::vector<Fila> FilasAMano(bool ajustado, bool proforma)
{
    std::vector<Fila> f;
    auto aj = [ajustado](qint64 reexpresado, qint64 saldo) { return ajustado ? reexpresado : saldo; };
    Mes(f, "1150101001", 1, 100000, 0, 100000, aj(100000, 100000));
    Mes(f, "1150101001", 2, 25000, 0, 125000, aj(129000, 125000));
    Mes(f, "1150101001", 3, 0, 0, 125000, 125000);
    Mes(f, "1150101001", 4, 40000, 0, 165000, aj(179543, 165000));
    Mes(f, "3110101001", 1, 0, 150000, -150000, -150000);
    Mes(f, "3110101001", 2, 0, 0, -150000, aj(-156000, -150000));
    Mes(f, "3110101001", 3, 0, 0, -150000, -150000);
    Mes(f, "3110101001", 4, 0, 0, -150000, aj(-168750, -150000));
    const qint64 marzo = proforma ? 20055 : 12055;
    Mes(f, "4110101001", 2, 0, 30000, -30000, -30000);
    Mes(f, "4110101001", 3, 0, marzo, -30000 - marzo, -30000 - marzo);
    Mes(f, "4110101001", 4, 2000, 0, -28000 - marzo, -28000 - marzo);
    return f;
}

qint64 Centavos(const QVariant& v)
{
    const vb::Currency c = vb::CCur(v);
    EXPECT_EQ(c.raw() % 100, 0) << "an amount with more than two decimals: " << c.toString().toStdString();
    return c.raw() / 100;
}

class SaldosMensuales : public testdb::ProgramDatabaseTest {
protected:
    virtual QString filas() const { return LibroAMano(); }

    void SetUp() override
    {
        testdb::resetProgramDatabase(data::gDB());
        base = testdb::makeTestDatabase(filas());
        data::hooks().nombrePrograma = [] { return QStringLiteral("REPORTES"); };
        data::DB_Dll& db = data::gDB();
        db.gLogErr = QDir(qEnvironmentVariable("REPORTES_HOME")).filePath(QStringLiteral("QXERR.LOG"));
        testdb::openAsAdmin(db, base, QStringLiteral("Clave#9"));
        ASSERT_TRUE(db.gOpenFlag);
        directo = base.open();
        app::gClaveEstacion = kEstacion;
        app::gPeriodo = QStringLiteral("1");
    }

    void TearDown() override
    {
        testdb::closeQuietly(directo);
        testdb::resetProgramDatabase(data::gDB());
        data::hooks().nombrePrograma = nullptr;
    }

    std::vector<Fila> Tabla(const QString& usuario = kEstacion)
    {
        std::vector<Fila> filas;
        fechas_.clear();
        for (const QVariantList& r :
             Filas(QStringLiteral("SELECT Cuenta, Anio, Mes, [Debe-Haber], Importe, Saldo, SaldoAjustado, Diferencia, "
                                  "fecha FROM AUX_SALDOSMENSUALES WHERE Usuario = '%1' ORDER BY ID")
                       .arg(usuario))) {
            Fila f{r[0].toString().toStdString(), r[1].toInt(), r[2].toInt(), r[3].toString().at(0).toLatin1(), Centavos(r[4]),
                   Centavos(r[5]), Centavos(r[6]), Centavos(r[7])};
            filas.push_back(f);
            fechas_.push_back(vb::CDate(r[8]).date());
        }
        return filas;
    }

    std::vector<QDate> fechas_;
};

TEST_F(SaldosMensuales, LasFilasSonLasCalculadasAMano)
{
    struct Caso {
        bool ajustado;
        bool proforma;
    } casos[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "ajustado " << c.ajustado << " proforma " << c.proforma);
        clsStufLibContable libro;
        if (c.ajustado)
            boxes.answer(ui::vbOK);   // the months without an index
        ASSERT_TRUE(libro.GeneraAuxiliarSaldosMensuales(QStringLiteral("01/2025"), QStringLiteral("04/2025"), c.ajustado,
                                                        c.proforma));
        EXPECT_EQ(Tabla(), FilasAMano(c.ajustado, c.proforma));
        if (c.ajustado) {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("03/2025"))) << boxes.last().text.toStdString();
            EXPECT_FALSE(boxes.last().text.contains(QStringLiteral("04/2025")));
            EXPECT_EQ(boxes.last().icon, ui::vbExclamation);
            EXPECT_EQ(libro.MesesSinIndice(), QStringList{QStringLiteral("03/2025")});
        } else {
            EXPECT_EQ(boxes.count(), 0);
            EXPECT_TRUE(libro.MesesSinIndice().isEmpty());
            EXPECT_TRUE(libro.ArchivoIndicesFaltantes().isEmpty());
        }
        boxes.clear();
    }
    // Each row is dated at its month's end.
    const std::vector<Fila> ultima = Tabla();
    ASSERT_EQ(fechas_.size(), ultima.size());
    for (size_t i = 0; i < ultima.size(); ++i)
        EXPECT_EQ(fechas_[i], QDate(ultima[i].anio, ultima[i].mes, 1).addMonths(1).addDays(-1));
    EXPECT_EQ(app::gPeriodo, "2");
}

TEST_F(SaldosMensuales, ElMesSinIndiceQuedaEnElRegistroDeLaCarpetaTemporal)
{
    clsStufLibContable libro;
    boxes.answer(ui::vbOK);
    ASSERT_TRUE(libro.GeneraAuxiliarSaldosMensuales(QStringLiteral("02/2025"), QStringLiteral("04/2025"), true, false));
    const QString ruta = libro.ArchivoIndicesFaltantes();
    ASSERT_FALSE(ruta.isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{6}(_\\d+)?\\.txt$")).match(QFileInfo(ruta).fileName()).hasMatch())
        << ruta.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(ruta));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = vb::DecodeCp1252(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("Meses sin índice de ajuste"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\n03/2025\r\n"))) << texto.toStdString();
    EXPECT_EQ(QFileInfo(ruta).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
}

TEST_F(SaldosMensuales, DesdeUnMesPosteriorElSaldoVieneDelPrincipioDelEjercicio)
{
    clsStufLibContable libro;
    boxes.answer(ui::vbOK);
    ASSERT_TRUE(libro.GeneraAuxiliarSaldosMensuales(QStringLiteral("03/2025"), QStringLiteral("04/2025"), true, false));
    std::vector<Fila> esperadas;
    for (const Fila& f : FilasAMano(true, false))
        if (f.mes >= 3)
            esperadas.push_back(f);
    EXPECT_EQ(Tabla(), esperadas);
}

TEST_F(SaldosMensuales, UnRangoQuePasaAlEjercicioSiguienteEmpiezaDeNuevo)
{
    clsStufLibContable libro;
    ASSERT_TRUE(libro.GeneraAuxiliarSaldosMensuales(QStringLiteral("11/2024"), QStringLiteral("01/2025"), false, false));
    std::vector<Fila> esperadas{
        {"1150101001", 2024, 12, 'D', 500000, 500000, 500000, 0},
        {"1150101001", 2024, 12, 'H', 0, 500000, 500000, 0},
        {"1150101001", 2025, 1, 'D', 100000, 100000, 100000, 0},
        {"1150101001", 2025, 1, 'H', 0, 100000, 100000, 0},
        {"3110101001", 2025, 1, 'D', 0, -150000, -150000, 0},
        {"3110101001", 2025, 1, 'H', 150000, -150000, -150000, 0},
    };
    EXPECT_EQ(Tabla(), esperadas);
    EXPECT_EQ(app::gPeriodo, "2");
}

TEST_F(SaldosMensuales, CadaLlenadoReemplazaSoloLasFilasDeLaEstacion)
{
    Ejecutar(QStringLiteral("INSERT INTO AUX_SALDOSMENSUALES (Usuario, Cuenta, Anio, Mes, [Debe-Haber], Importe) VALUES "
                            "('OTRA|usuario', '9', 2025, 1, 'D', 1), (' ESTACION1|operador ', '8', 2025, 1, 'D', 2)"));
    clsStufLibContable libro;
    ASSERT_TRUE(libro.GeneraAuxiliarSaldosMensuales(QStringLiteral("01/2025"), QStringLiteral("04/2025"), false, false));
    ASSERT_TRUE(libro.GeneraAuxiliarSaldosMensuales(QStringLiteral("04/2025"), QStringLiteral("04/2025"), false, false));
    EXPECT_EQ(Tabla().size(), 6u);
    EXPECT_EQ(Filas(QStringLiteral("SELECT Cuenta FROM AUX_SALDOSMENSUALES WHERE Usuario = 'OTRA|usuario'")).size(), 1);
    EXPECT_EQ(Filas(QStringLiteral("SELECT Cuenta FROM AUX_SALDOSMENSUALES WHERE Cuenta = '8'")).size(), 0);
}

TEST_F(SaldosMensuales, CanceladoOFallidoDejaLasFilasAnteriores)
{
    clsStufLibContable libro;
    ASSERT_TRUE(libro.GeneraAuxiliarSaldosMensuales(QStringLiteral("01/2025"), QStringLiteral("02/2025"), false, false));
    const std::vector<Fila> antes = Tabla();
    ASSERT_EQ(antes.size(), 10u);
    app::gPeriodo = QStringLiteral("1");

    // The operator presses "Cancelar" as soon as the progress window shows.
    maquina.onPump = [this] {
        if (maker::FrmProgreso* w = maker::gProgreso().Ventana()) {
            w->cmdCancelar->Value(true);
            maquina.onPump = nullptr;
        }
    };
    boxes.answer(ui::vbOK);
    EXPECT_FALSE(libro.GeneraAuxiliarSaldosMensuales(QStringLiteral("01/2025"), QStringLiteral("04/2025"), false, false));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Se canceló"))) << boxes.last().text.toStdString();
    EXPECT_EQ(Tabla(), antes);
    EXPECT_FALSE(maker::gProgreso().Abierta());
    boxes.clear();

    // A row that cannot be written after the old rows were deleted: the operator gives up.
    base.exec(QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON AUX_SALDOSMENSUALES WHEN NEW.Mes = 4 "
                             "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END;"));
    boxes.answer(ui::vbCancel);
    EXPECT_FALSE(libro.GeneraAuxiliarSaldosMensuales(QStringLiteral("01/2025"), QStringLiteral("04/2025"), false, false));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("disco lleno"))) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().buttons, ui::vbRetryCancel);
    EXPECT_EQ(Tabla(), antes);
    EXPECT_EQ(app::gPeriodo, "1");
    boxes.clear();

    // Retried once the fault is gone, the same fill goes through.
    boxes.answerWith([this](const ui::RecordedBox&) {
        base.exec(QStringLiteral("DROP TRIGGER falla"));
        return ui::vbRetry;
    });
    EXPECT_TRUE(libro.GeneraAuxiliarSaldosMensuales(QStringLiteral("01/2025"), QStringLiteral("04/2025"), false, false));
    EXPECT_EQ(Tabla(), FilasAMano(false, false));
}

TEST_F(SaldosMensuales, UnPeriodoIlegibleSeInformaYNoTocaLaTabla)
{
    clsStufLibContable libro;
    boxes.answer(ui::vbOK);
    EXPECT_FALSE(libro.GeneraAuxiliarSaldosMensuales(QStringLiteral("13/2025"), QStringLiteral("04/2025"), false, false));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Periodo incorrecto: 13/2025 a 04/2025"))) << boxes.last().text.toStdString();
    EXPECT_TRUE(Tabla().empty());
}

TEST_F(SaldosMensuales, PorcentajeIndiceEsElCocienteDeLosIndices)
{
    clsStufLibContable libro;
    EXPECT_DOUBLE_EQ(libro.PorcentajeIndice(2025, 1, 2025, 4).value(), 1.125);
    EXPECT_DOUBLE_EQ(libro.PorcentajeIndice(2025, 2, 2025, 2).value(), 1.0);
    EXPECT_FALSE(libro.PorcentajeIndice(2025, 3, 2025, 4).has_value());
    EXPECT_FALSE(libro.PorcentajeIndice(2025, 1, 2025, 3).has_value());
}

// --- the computation alone -------------------------------------------------------------------

TEST(ReexpresarSaldo, RedondeaAlCentavoUnaVezPorFilaConLaMitadAlPar)
{
    auxtables::IndicesAjuste indices;
    indices.Agregar({2025, 1}, 1000000);   // 100,0000
    indices.Agregar({2025, 2}, 1030000);   // 103,0000
    indices.Agregar({2025, 3}, 1000001);   // 100,0001
    auto c = [](const char* texto) { return vb::Currency::parse(QString::fromUtf8(texto)); };
    struct Caso {
        std::vector<std::pair<MesCalendario, vb::Currency>> netos;
        MesCalendario destino;
        const char* esperado;
    } casos[] = {
        // 0,005 per month: the half cents add up before the one rounding of the row.
        {{{{2025, 1}, c("0,005")}, {{2025, 2}, c("0,005")}}, {2025, 2}, "0,01"},
        {{{{2025, 1}, c("0,005")}}, {2025, 1}, "0"},        // a half to the even cent
        {{{{2025, 1}, c("0,015")}}, {2025, 1}, "0,02"},
        {{{{2025, 1}, c("-0,015")}}, {2025, 1}, "-0,02"},
        {{{{2025, 1}, c("1000")}}, {2025, 2}, "1030"},
        {{{{2025, 1}, c("333,33")}, {{2025, 2}, c("-100")}}, {2025, 3}, "236,24"},   // 333,3303 - 97,0875
        {{{{2025, 1}, c("900000000000")}}, {2025, 2}, "927000000000"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.esperado);
        const std::optional<vb::Currency> r = auxtables::Reexpresar(k.netos, k.destino, indices);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->raw(), c(k.esperado).raw()) << r->toString().toStdString();
    }
    // A month without an index counts only when the balance moved in it.
    EXPECT_FALSE(auxtables::Reexpresar({{{2025, 4}, c("1")}}, {2025, 3}, indices).has_value());
    EXPECT_TRUE(auxtables::Reexpresar({{{2025, 4}, c("0")}}, {2025, 3}, indices).has_value());
    EXPECT_FALSE(auxtables::Reexpresar({{{2025, 1}, c("1")}}, {2025, 4}, indices).has_value());
}

TEST(LeerPeriodo, MesBarraAnio)
{
    EXPECT_EQ(auxtables::LeerPeriodo(QStringLiteral("03/2025"))->clave(), (MesCalendario{2025, 3}).clave());
    EXPECT_EQ(auxtables::LeerPeriodo(QStringLiteral(" 3/2025 "))->clave(), (MesCalendario{2025, 3}).clave());
    for (const char* malo : {"", "2025", "00/2025", "13/2025", "ab/2025", "03/", "/2025"})
        EXPECT_FALSE(auxtables::LeerPeriodo(QString::fromUtf8(malo)).has_value()) << malo;
}

// --- the demo company -------------------------------------------------------------------------

class SaldosMensualesDemo : public SaldosMensuales {
protected:
    QString filas() const override { return testdb::demoScript(); }
};

// The trial balance's monthly report reads ve_saldosctafh over the dates asked for: from the
// fiscal year's first day to a month's end, the account's total is its balance at that month's end.
TEST_F(SaldosMensualesDemo, ElSaldoDeCadaMesEsElDelBalanceDeSumasYSaldosMensual)
{
    clsStufLibContable libro;
    ASSERT_TRUE(libro.GeneraAuxiliarSaldosMensuales(QStringLiteral("01/2025"), QStringLiteral("09/2025"), false, true));
    std::map<std::pair<QString, int>, qint64> tabla;
    for (const Fila& f : Tabla()) {
        ASSERT_EQ(f.anio, 2025);
        tabla[{QString::fromStdString(f.cuenta), f.mes}] = f.saldo;
        EXPECT_EQ(f.ajustado, f.saldo);
        EXPECT_EQ(f.diferencia, 0);
    }
    ASSERT_FALSE(tabla.empty());
    const QString conjunto = QStringLiteral(
        "SELECT C.CODIGO FROM MA_CUENTAS C WHERE C.AJUSTE = 1 AND C.BIENES = 0 AND NOT EXISTS "
        "(SELECT 1 FROM MA_CUENTAS D WHERE D.CODIGO_DEPREC_ACUMULADA = C.CODIGO)");
    int comparadas = 0;
    for (int mes = 1; mes <= 9; ++mes) {
        const QString hasta = QDate(2025, mes, 1).addMonths(1).toString(QStringLiteral("yyyy-MM-dd"));
        for (const QVariantList& r : Filas(QStringLiteral("SELECT codigo, SUM(debe), SUM(haber), SUM(saldo) FROM ve_saldosctafh "
                                                          "WHERE fecha >= '2025-01-01' AND fecha < '%1' AND codigo IN (%2) "
                                                          "GROUP BY codigo")
                                               .arg(hasta, conjunto))) {
            SCOPED_TRACE(testing::Message() << r[0].toString().toStdString() << " " << mes);
            const auto it = tabla.find({r[0].toString(), mes});
            ASSERT_NE(it, tabla.end());
            EXPECT_EQ(it->second, Centavos(r[3]));
            ++comparadas;
        }
    }
    EXPECT_EQ(size_t(comparadas) * 2, Tabla().size());
    // The fixed assets and their accumulated depreciation are not in it.
    EXPECT_EQ(tabla.count({QStringLiteral("1210101001"), 1}), 0u);
    EXPECT_EQ(tabla.count({QStringLiteral("1210101002"), 1}), 0u);
}

// The restated balances recomputed here from the journal and the FACPCE series, in floating point
// and rounded once: they must agree to the cent with the fill's exact arithmetic.
TEST_F(SaldosMensualesDemo, LosSaldosAjustadosSiguenLaSerieFacpce)
{
    clsStufLibContable libro;
    ASSERT_TRUE(libro.GeneraAuxiliarSaldosMensuales(QStringLiteral("01/2025"), QStringLiteral("09/2025"), true, false));
    EXPECT_TRUE(libro.MesesSinIndice().isEmpty());
    std::map<int, long double> indice;
    for (const QVariantList& r : Filas(QStringLiteral("SELECT MES, INDICE1 FROM MA_INDAJUSTE WHERE ANIO = 2025")))
        indice[r[0].toInt()] = r[1].toDouble();
    std::map<QString, std::map<int, long double>> netos;
    for (const QVariantList& r :
         Filas(QStringLiteral("SELECT CUENTA, MONTH(FECHA), SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE -IMPORTE END) "
                              "FROM MV_ASIENTOS WHERE ESRESUMEN = 0 AND FECHA >= '2025-01-01' AND FECHA < '2025-10-01' "
                              "AND (TC IS NULL OR TC NOT IN ('FP', 'CBFP')) GROUP BY CUENTA, MONTH(FECHA)")))
        netos[r[0].toString()][r[1].toInt()] = r[2].toDouble();
    int distintas = 0;
    for (const Fila& f : Tabla()) {
        if (f.lado != 'D')
            continue;
        long double suma = 0;
        for (const auto& [mes, neto] : netos[QString::fromStdString(f.cuenta)])
            if (mes <= f.mes)
                suma += neto * indice[f.mes] / indice[mes];
        EXPECT_EQ(f.ajustado, std::llroundl(suma * 100)) << f.cuenta << " " << f.mes;
        EXPECT_EQ(f.diferencia, f.ajustado - f.saldo);
        distintas += f.diferencia != 0;
    }
    EXPECT_GT(distintas, 20);
}

} // namespace
