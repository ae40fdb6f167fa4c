// The cash-flow balance engine: control rows and period balances of a small structure whose every
// figure is worked out by hand, the edge cases of its periods and codes, a run that fails half
// way, and the demo company's structure.
#include "CashFlowFixture.h"

#include "reports/cashflow_assets/CnCashRp.h"

#include "platform/maker/VentanaProgreso.h"
#include "platform/ado/Faults.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/UiTesting.h"

namespace {

class MotorCash : public cashflowtest::DemoCashFlow {
protected:
    static void armar(const QString& codigo)
    {
        QString c = codigo;
        cashflow_assets::ArmarSaldosCash(c);
        EXPECT_EQ(c, codigo);
    }

    // The balances of a structure's rows by ID: group, subgroup, account and the twelve slots.
    QList<QVariantList> saldos(const QString& codigo)
    {
        return Filas("SELECT NOMBRE_GRUPO, NOMBRE_SUBGRUPO, CUENTA, SaldoPeriodo1, SaldoPeriodo2, SaldoPeriodo3, "
                     "SaldoPeriodo4, SaldoPeriodo5, SaldoPeriodo6, SaldoPeriodo7, SaldoPeriodo8, SaldoPeriodo9, "
                     "SaldoPeriodo10, SaldoPeriodo11, SaldoPeriodo12 FROM [MA_CASH-DETALLE] WHERE CODIGO_CASH = '"
                     + codigo + "' ORDER BY ID");
    }
    QStringList saldosComoTexto(const QString& codigo)
    {
        QStringList out;
        for (const QVariantList& f : saldos(codigo)) {
            QStringList celdas{f[0].toString(), f[1].toString(), f[2].toString()};
            for (int i = 3; i < f.size(); ++i)
                celdas << vb::Currency::fromVariant(f[i]).toString();
            out << celdas.join(" | ");
        }
        return out;
    }
    QStringList control()
    {
        QStringList out;
        for (const QVariantList& f :
             Filas("SELECT Codigo_Cash, Nombre_Grupo, Nombre_SubGrupo, PERIODO, Cuenta, Mes_Operativo, "
                   "[NUMERO ASIENTO], Fecha, TIPO_REG, [Debe-Haber], Importe, Importe_Dif FROM MA_CASH_CONTROL ORDER BY ID")) {
            QStringList celdas;
            for (int i = 0; i < f.size(); ++i) {
                if (i == 7)
                    celdas << f[i].toDateTime().toString("dd/MM/yyyy");
                else if (i >= 10)
                    celdas << vb::Currency::fromVariant(f[i]).toString();
                else
                    celdas << "[" + f[i].toString() + "]";
            }
            out << celdas.join(" ");
        }
        return out;
    }
};

QString fila(const char* texto)
{
    return QString::fromUtf8(texto);
}

TEST_F(MotorCash, CadaAsientoDeCajaDaSusFilasDeControlYLosSaldosSonSusSumas)
{
    armar("9");

    const QString c9 = "[9     ]";
    auto g = [](const char* nombre) { return "[" + QString::fromUtf8(nombre).leftJustified(50) + "]"; };
    auto cta = [](const char* cuenta) { return "[" + QString::fromUtf8(cuenta).leftJustified(15) + "]"; };
    const QStringList esperado{
        c9 + " " + g("Cobranzas") + " " + g("Clientes") + " [01/2026] " + cta("1130101001") + " [1] [1] 10/01/2026 [] [D] 1000 0",
        c9 + " " + g("Cobranzas") + " " + g("Clientes") + " [01/2026] " + cta("1130101002") + " [1] [2] 15/01/2026 [CB] [D] 950 -50",
        c9 + " " + g("(-) Pagos") + " " + g("Proveedores") + " [01/2026] " + cta("2110101001") + " [1] [3] 31/01/2026 [PG] [H] 1210,55 0",
        c9 + " " + g("Otros ingresos") + " " + g("Reintegros") + " [02/2026] " + cta("2110101001") + " [2] [1] 01/02/2026 [] [D] 100 0",
        c9 + " " + g("(-) Impuestos") + " " + g("IVA") + " [02/2026] " + cta("1140101001") + " [2] [2] 20/02/2026 [] [H] 320 20",
        c9 + " " + g("Cobranzas") + " " + g("Clientes") + " [02/2026] " + cta("1130101001") + " [2] [5] 27/02/2026 [] [D] -200 -300",
        c9 + " " + g("Cobranzas") + " " + g("Clientes") + " [02/2026] " + cta("1130101002") + " [2] [5] 27/02/2026 [] [D] 300 0",
        c9 + " " + g("Cobranzas") + " " + g("Clientes") + " [03/2026] " + cta("1130101001") + " [3] [1] 01/04/2026 [VE] [D] 700 0",
    };
    EXPECT_EQ(control(), esperado);

    // Slots 1 and 6 are the same month; slots 5, 7, 8 and 9 to 12 name no month with cash.
    EXPECT_EQ(saldosComoTexto("9"), (QStringList{
                                         fila("Cobranzas | Clientes | 1130101001 | 1000 | -200 | 700 | 0 | 0 | 1000 | 0 | 0 | 0 | 0 | 0 | 0"),
                                         fila("Cobranzas | Clientes | 1130101002 | 950 | 300 | 0 | 0 | 0 | 950 | 0 | 0 | 0 | 0 | 0 | 0"),
                                         fila("(-) Pagos | Proveedores | 2110101001 | -1210,55 | 0 | 0 | 0 | 0 | -1210,55 | 0 | 0 | 0 | 0 | 0 | 0"),
                                         fila("Otros ingresos | Reintegros | 2110101001 | 0 | 100 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0"),
                                         fila("(-) Impuestos | IVA | 1140101001 | 0 | -320 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0"),
                                         fila("(-) Impuestos | IVA | 2130101002 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0"),
                                     }));
    // Another structure's rows keep their balances; its control rows went with the rebuild.
    EXPECT_EQ(saldosComoTexto("8"),
              QStringList{fila("Otra estructura | Intacta | 1130101001 | 77 | 77 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 77")});
    EXPECT_FALSE(maker::gProgreso().Abierta());

    // A second run gives the same rows and balances: nothing is carried over.
    const QStringList antes = control();
    armar("9");
    EXPECT_EQ(control(), antes);
    EXPECT_EQ(saldos("9")[0][3].toDouble(), 1000);
}

struct CasoBorde {
    const char* nombre;
    const char* preparar;   // statements run before the rebuild
    const char* codigo;
    int filasControl;
    const char* saldosDelCodigo;   // the first detail row's twelve balances, "" when it has none
};

TEST_F(MotorCash, EstructurasSinPeriodosSinCajasOConCodigoLargoSoloVacianYPonenEnCero)
{
    const CasoBorde casos[] = {
        {"código que ninguna estructura tiene", "INSERT INTO [MA_CASH-DETALLE] (CODIGO_CASH, NOMBRE_GRUPO, "
         "NOMBRE_SUBGRUPO, CUENTA, SaldoPeriodo3) VALUES ('77', 'Huérfano', 'Sin estructura', '1130101001', 12)",
         "77", 0, "0 0 0 0 0 0 0 0 0 0 0 0"},
        // The control rows carry the first six characters of the code, which no longer name it.
        {"código de más de seis caracteres",
         "UPDATE [MA_CASH-FLOW] SET CODIGO = '9123456' WHERE CODIGO = '9';"
         "UPDATE MA_CASH_CTAS_PRINCIPALES SET CODIGO_CASH = '9123456' WHERE CODIGO_CASH = '9';"
         "UPDATE [MA_CASH-DETALLE] SET CODIGO_CASH = '9123456', SaldoPeriodo1 = 5 WHERE CODIGO_CASH = '9'",
         "9123456", 8, "0 0 0 0 0 0 0 0 0 0 0 0"},
        {"estructura sin cuentas principales", "DELETE FROM MA_CASH_CTAS_PRINCIPALES WHERE CODIGO_CASH = '9123456';"
         "UPDATE [MA_CASH-DETALLE] SET SaldoPeriodo2 = 5 WHERE CODIGO_CASH = '9123456'", "9123456", 0,
         "0 0 0 0 0 0 0 0 0 0 0 0"},
    };
    for (const CasoBorde& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ejecutar("DELETE FROM MA_CASH_CONTROL");
        Ejecutar("INSERT INTO MA_CASH_CONTROL (Codigo_Cash, PERIODO, Importe) VALUES ('8', '01/2020', 5)");
        for (const QString& s : QString::fromUtf8(c.preparar).split(';', Qt::SkipEmptyParts))
            Ejecutar(s);
        armar(QString::fromUtf8(c.codigo));
        EXPECT_EQ(Filas("SELECT COUNT(*) FROM MA_CASH_CONTROL")[0][0].toInt(), c.filasControl);
        const auto filas = saldos(QString::fromUtf8(c.codigo));
        ASSERT_FALSE(filas.empty());
        QStringList s;
        for (int i = 3; i < 15; ++i)
            s << vb::Currency::fromVariant(filas[0][i]).toString();
        EXPECT_EQ(s.join(' '), c.saldosDelCodigo);
        if (c.filasControl) {
            EXPECT_EQ(Filas("SELECT DISTINCT Codigo_Cash FROM MA_CASH_CONTROL")[0][0].toString(), "912345");
        }
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_FALSE(maker::gProgreso().Abierta());
    }
}

// A control row the database refuses (here through a trigger) goes to the error dialog: leaving
// keeps the rows and balances of the run before; passing over it loses that row only.
class MotorCashConFalla : public MotorCash {
protected:
    QString extraSql() const override
    {
        return MotorCash::extraSql()
               + "CREATE TRIGGER rechazo BEFORE INSERT ON MA_CASH_CONTROL WHEN NEW.Importe = 320 "
                 "BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END;";
    }
};

TEST_F(MotorCashConFalla, AbandonarDejaLoAnteriorYPasarPorAltoPierdeSoloEsaFila)
{
    const QStringList controlAntes = control();
    const QStringList saldosAntes = saldosComoTexto("9");

    // Retry runs the same insert again; then the operator leaves. Meanwhile the progress window
    // shows the last entry read, of February.
    QString caption, leyenda, detalle;
    bool cancelable = true;
    boxes.answerWith([&](const ui::RecordedBox&) {
        if (maker::FrmProgreso* w = maker::gProgreso().Ventana()) {
            caption = w->Caption();
            leyenda = w->lblLeyenda->Caption();
            detalle = w->lblDetalle->Caption();
            cancelable = w->cmdCancelar->Enabled();
        }
        return ui::vbRetry;
    });
    boxes.answer(ui::vbAbort);
    armar("9");
    EXPECT_EQ(caption, "Actualizando Saldos");
    EXPECT_EQ(leyenda, "Actualizando Saldos...");
    EXPECT_EQ(detalle, "Asiento:  2 6");
    EXPECT_FALSE(cancelable);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().text.contains("fila rechazada")) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains("ArmarSaldosCash")) << boxes.last().text.toStdString();
    EXPECT_EQ(control(), controlAntes);
    EXPECT_EQ(saldosComoTexto("9"), saldosAntes);
    EXPECT_FALSE(maker::gProgreso().Abierta());
    // No transaction was left open: another connection writes at once.
    Ejecutar("UPDATE [MA_CASH-DETALLE] SET SaldoPeriodo12 = 0 WHERE CODIGO_CASH = '8'");

    // Passing over it: every other row is written and the VAT row of February has no balance.
    boxes.clear();
    boxes.answer(ui::vbIgnore);
    armar("9");
    EXPECT_EQ(boxes.count(), 1);
    const QStringList filas = control();
    ASSERT_EQ(filas.size(), 7);
    EXPECT_FALSE(filas.join('\n').contains("1140101001"));
    EXPECT_EQ(saldos("9")[4][4].toDouble(), 0);
    EXPECT_EQ(saldos("9")[0][4].toDouble(), -200);
    EXPECT_FALSE(maker::gProgreso().Abierta());
}

// The demo company's structure 1: every balance is the signed sum of its control rows, money in
// only under groups without "(-)" and money out only under the others.
TEST_F(MotorCash, LaEstructuraDelDemoCuadraConSusFilasDeControl)
{
    armar("1");
    const auto filas = Filas("SELECT COUNT(*), SUM(CASE WHEN [Debe-Haber] = 'D' THEN 1 ELSE 0 END) FROM MA_CASH_CONTROL");
    EXPECT_GT(filas[0][0].toInt(), 250);
    EXPECT_GT(filas[0][1].toInt(), 80);
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM MA_CASH_CONTROL WHERE (NOMBRE_GRUPO LIKE '%(-)%') <> ([Debe-Haber] = 'H')")[0][0].toInt(), 0);
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM MA_CASH_CONTROL WHERE Fecha < '2025-01-01'")[0][0].toInt(), 0);

    const auto porPeriodo = Filas(
        "SELECT PERIODO, SUM(CASE WHEN [Debe-Haber] = 'D' THEN Importe ELSE -Importe END) FROM MA_CASH_CONTROL "
        "GROUP BY PERIODO ORDER BY PERIODO");
    ASSERT_EQ(porPeriodo.size(), 9);   // January to September 2025
    const auto totales = Filas("SELECT SUM(SaldoPeriodo1), SUM(SaldoPeriodo2), SUM(SaldoPeriodo3), SUM(SaldoPeriodo4), "
                               "SUM(SaldoPeriodo5), SUM(SaldoPeriodo6), SUM(SaldoPeriodo7), SUM(SaldoPeriodo8), "
                               "SUM(SaldoPeriodo9), SUM(SaldoPeriodo10) FROM [MA_CASH-DETALLE] WHERE CODIGO_CASH = '1'");
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(porPeriodo[i][0].toString().toStdString());
        EXPECT_EQ(vb::Currency::fromVariant(totales[0][i]), vb::Currency::fromVariant(porPeriodo[i][1]));
    }
    EXPECT_EQ(vb::Currency::fromVariant(totales[0][9]), vb::Currency());

    // A restricted user does not read the journal lines of confidential accounts: the
    // directors' fees drop out of the rebuild.
    const QString honorarios = "SELECT SUM(ABS(SaldoPeriodo1) + ABS(SaldoPeriodo2) + ABS(SaldoPeriodo3) + "
                               "ABS(SaldoPeriodo4) + ABS(SaldoPeriodo5) + ABS(SaldoPeriodo6)) FROM [MA_CASH-DETALLE] "
                               "WHERE CODIGO_CASH = '1' AND CUENTA = '2140101001'";
    EXPECT_GT(Filas(honorarios)[0][0].toDouble(), 0);
    data::gDB().gEsAdmin = false;
    data::gConfidencialidad = true;
    armar("1");
    data::gConfidencialidad = false;
    data::gDB().gEsAdmin = true;
    EXPECT_EQ(Filas(honorarios)[0][0].toDouble(), 0);
    const int restringidas = Filas("SELECT COUNT(*) FROM MA_CASH_CONTROL")[0][0].toInt();
    EXPECT_LT(restringidas, filas[0][0].toInt());
    EXPECT_GT(restringidas, 250);
}

} // namespace

// A lost connection at each statement of the rebuild in turn, the operator retrying or leaving:
// the control rows and the balances are always those of the run before or those of a whole
// new run, never a mixture, and no transaction is left open.
TEST_F(MotorCash, UnaConexionPerdidaEnCualquierSentenciaDejaTodoLoAnteriorOTodoLoNuevo)
{
    auto estado = [&] { return control().join('\n') + "\n--\n" + saldosComoTexto("9").join('\n'); };
    auto envejecer = [&] {
        Ejecutar("DELETE FROM MA_CASH_CONTROL WHERE Codigo_Cash = '9'");
        Ejecutar("INSERT INTO MA_CASH_CONTROL (Codigo_Cash, Nombre_Grupo, Nombre_SubGrupo, PERIODO, Cuenta, [Debe-Haber], "
                 "Importe) VALUES ('9', 'Anterior', 'Anterior', '01/2026', '1130101001', 'D', 1)");
        Ejecutar("UPDATE [MA_CASH-DETALLE] SET SaldoPeriodo3 = 4321 WHERE CODIGO_CASH = '9'");
    };
    envejecer();
    const long antes = ado::faults::statementsRun();
    armar("9");
    const long sentencias = ado::faults::statementsRun() - antes;
    const QString nuevo = estado();
    ASSERT_GT(sentencias, 10);
    ASSERT_EQ(boxes.count(), 0);
    int nuevos = 0, anteriores = 0;
    for (long i = 0; i < sentencias; ++i) {
        SCOPED_TRACE("sentencia " + std::to_string(i));
        envejecer();
        const QString anterior = estado();
        ASSERT_NE(anterior, nuevo);
        const int respuesta = i % 2 ? ui::vbAbort : ui::vbRetry;
        uitest::AnswerEveryBox todas(respuesta);
        ado::faults::injectAfter(int(i), ado::Fault::LostConnection);
        armar("9");
        ado::faults::clear();
        const QString ahora = estado();
        EXPECT_TRUE(ahora == anterior || ahora == nuevo) << ahora.toStdString();
        if (respuesta == ui::vbRetry) {
            EXPECT_EQ(ahora, nuevo);
        }
        (ahora == nuevo ? nuevos : anteriores) += 1;
        EXPECT_EQ(data::gDB().gCnn.TransactionId(), 0u);
        EXPECT_LE(todas.texts.size(), 1);
        for (const QString& t : todas.texts)
            EXPECT_FALSE(t.contains(QStringLiteral("transacción activa"))) << t.toStdString();
        EXPECT_FALSE(maker::gProgreso().Abierta());
    }
    EXPECT_GT(nuevos, 0);
    EXPECT_GT(anteriores, 0);
}

// Another station writing when the rebuild begins, on a connection just opened (whose first
// statement reads the schema before it writes): the rebuild waits for it and then runs.
TEST_F(MotorCash, OtraEstacionEscribiendoSeEsperaYLuegoSeReconstruye)
{
    armar("9");
    const QStringList esperado = control();
    Ejecutar("DELETE FROM MA_CASH_CONTROL WHERE Codigo_Cash = '9'");
    ASSERT_TRUE(data::gDB().ReintentaConectar());
    data::gDB().gCnn.setCommandTimeout(10);
    {
        ado::OtherStationWriting otra(base.path, 1200);
        ASSERT_TRUE(otra.holding());
        armar("9");
    }
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(control(), esperado);
}

// A time-out reading the structure is one box, and leaving there leaves the rows as they were.
TEST_F(MotorCash, UnTiempoAgotadoAlLeerLaEstructuraEsUnSoloCuadroYAbandonarDetiene)
{
    const QStringList controlAntes = control();
    const QStringList saldosAntes = saldosComoTexto("9");
    boxes.answer(ui::vbAbort);
    ado::faults::injectAfter(1, ado::Fault::Timeout);   // the statement after the clearing
    armar("9");
    ado::faults::clear();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("Tiempo de espera")) << boxes.last().text.toStdString();
    EXPECT_EQ(control(), controlAntes);
    EXPECT_EQ(saldosComoTexto("9"), saldosAntes);
}
