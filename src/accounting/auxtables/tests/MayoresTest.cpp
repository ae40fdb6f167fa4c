// The general ledger's work table on the demo company: its figures against the trial balance of
// the same dates, the running balance line by line, and the transaction that keeps the previous
// rows when the fill stops or fails.
#include "accounting/auxtables/clsStufLibContable.h"

#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "platform/maker/VentanaProgreso.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Currency.h"
#include "support/db/ProgramDatabase.h"
#include "support/Importe.h"
#include "support/report/FilasBalance.h"

#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

namespace {

using testsupport::Importe;

// What the trial balance and the ledger say of one account.
struct Cifras {
    vb::Currency anterior, debe, haber, saldo;
    bool operator==(const Cifras&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Cifras& c)
{
    return os << "anterior " << c.anterior.toString().toStdString() << " debe " << c.debe.toString().toStdString()
              << " haber " << c.haber.toString().toStdString() << " saldo " << c.saldo.toString().toStdString();
}

class Mayores : public testdb::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        base = testdb::makeTestDatabase(testdb::demoScript());
        data::DB_Dll& db = data::gDB();
        testdb::resetProgramDatabase(db);
        testdb::openAsAdmin(db, base, QStringLiteral("Clave#9"));
        ASSERT_TRUE(db.gOpenFlag);
        directo = base.open();
        app::gClaveEstacion = QStringLiteral("ESTACION1|operador");
    }

    void TearDown() override
    {
        testdb::closeQuietly(directo);
        testdb::resetProgramDatabase(data::gDB());
        data::gConfidencialidad = false;
    }

    // The leaf accounts of the trial balance report of those dates (customers and suppliers
    // opened one by one, as the ledger lists them).
    QHash<QString, Cifras> Balance(const QString& desde, const QString& hasta, bool sinProformas)
    {
        QHash<QString, Cifras> cuentas;
        for (const auto& f : testsupport::FilasBalance(directo, desde, hasta, sinProformas)) {
            const QString c = f.value(QStringLiteral("codigo")).toString();
            if (c.size() != 10)
                continue;
            cuentas.insert(c, {Importe(f.value(QStringLiteral("saldoanterior"))), Importe(f.value(QStringLiteral("debe"))),
                               Importe(f.value(QStringLiteral("haber"))), Importe(f.value(QStringLiteral("saldo")))});
        }
        return cuentas;
    }

    // The same figures read from the station's rows of the work table.
    QHash<QString, Cifras> Libro()
    {
        QHash<QString, Cifras> cuentas;
        const auto filas = Filas("SELECT CUENTA, DETALLE, DEBE, HABER, SALDO, SALDOANTERIOR FROM AUX_MAYORES "
                                 "WHERE USUARIO = 'ESTACION1|operador' ORDER BY ID");
        for (const QVariantList& f : filas) {
            Cifras& c = cuentas[f[0].toString()];
            c.anterior = Importe(f[5]);
            c.debe += Importe(f[2]);
            c.haber += Importe(f[3]);
            c.saldo = Importe(f[4]);
        }
        return cuentas;
    }

    auxtables::clsStufLibContable libro;
};

struct Caso {
    const char* desde;
    const char* hasta;
    const char* cuentaDesde;
    const char* cuentaHasta;
    bool sinProformas;
};

TEST_F(Mayores, CadaCuentaCierraConElSaldoDelBalanceDeSumasYSaldos)
{
    const Caso casos[] = {
        {"01/01/2025", "30/09/2025", "", "", false},
        {"01/04/2025", "30/06/2025", "", "", false},
        {"01/04/2025", "30/06/2025", "", "", true},
        {"01/01/2024", "31/12/2024", "", "", false},   // the closing entries included
        {"15/03/2024", "20/11/2024", "", "", true},
        {"02/01/2025", "31/01/2025", "", "", false},    // the opening entry carried in
        {"01/06/2025", "30/09/2025", "113", "2119999999", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.desde) + " " + c.hasta + " " + c.cuentaDesde + (c.sinProformas ? " sin proformas" : ""));
        ASSERT_TRUE(libro.GeneraAuxiliarMayores(c.desde, c.hasta, c.cuentaDesde, c.cuentaHasta, c.sinProformas));
        QHash<QString, Cifras> balance = Balance(c.desde, c.hasta, c.sinProformas);
        if (*c.cuentaDesde) {
            for (auto it = balance.begin(); it != balance.end();)
                it = (it.key() < QLatin1String(c.cuentaDesde) || it.key() > QLatin1String(c.cuentaHasta))
                         ? balance.erase(it)
                         : std::next(it);
        }
        const QHash<QString, Cifras> mayor = Libro();
        ASSERT_GT(balance.size(), 10);
        EXPECT_EQ(mayor.size(), balance.size());
        for (auto it = balance.cbegin(); it != balance.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            ASSERT_TRUE(mayor.contains(it.key()));
            EXPECT_EQ(mayor.value(it.key()), it.value());
        }
    }
}

TEST_F(Mayores, CadaRenglonEsElSaldoAnteriorMasLosRenglonesPrevios)
{
    ASSERT_TRUE(libro.GeneraAuxiliarMayores("01/03/2025", "31/08/2025", "", "", false));
    const auto filas = Filas("SELECT CUENTA, DETALLE, DEBE, HABER, SALDO, SALDOANTERIOR, FECHA, [NUMERO ASIENTO], "
                             "TC, MES_OPERATIVO FROM AUX_MAYORES WHERE USUARIO = 'ESTACION1|operador' ORDER BY ID");
    ASSERT_GT(filas.size(), 1000);
    QString cuenta;
    vb::Currency saldo;
    QDate ultima;
    int cuentas = 0;
    for (const QVariantList& f : filas) {
        SCOPED_TRACE(f[0].toString().toStdString() + " " + f[1].toString().toStdString());
        if (f[0].toString() != cuenta) {
            // Each account opens with its carried balance, dated the first day of the range.
            ++cuentas;
            cuenta = f[0].toString();
            EXPECT_EQ(f[1].toString(), "Saldo anterior");
            EXPECT_TRUE(f[2].isNull());
            EXPECT_TRUE(f[3].isNull());
            EXPECT_TRUE(f[7].isNull());
            EXPECT_EQ(f[6].toDate(), QDate(2025, 3, 1));
            EXPECT_EQ(Importe(f[4]), Importe(f[5]));
            saldo = Importe(f[5]);
            ultima = QDate(2025, 3, 1);
            continue;
        }
        // Exactly one side of a line holds its amount.
        EXPECT_NE(f[2].isNull(), f[3].isNull());
        saldo += Importe(f[2]) - Importe(f[3]);
        EXPECT_EQ(Importe(f[4]), saldo);
        const QDate fecha = f[6].toDate();
        EXPECT_GE(fecha, ultima);
        EXPECT_LE(fecha, QDate(2025, 8, 31));
        ultima = fecha;
        EXPECT_NE(f[8].toString(), QString::fromUtf8("ÿRS"));   // no summary entry
    }
    EXPECT_GT(cuentas, 40);
    // Rows appear once per line of the range: the journal's lines, summaries left out.
    const auto lineas = Filas("SELECT COUNT(*) FROM MV_ASIENTOS WHERE ESRESUMEN = 0 AND FECHA >= '2025-03-01' "
                              "AND FECHA <= '2025-08-31'");
    EXPECT_EQ(filas.size() - cuentas, lineas[0][0].toInt());
}

TEST_F(Mayores, SinProformasNiCuentasFueraDelRango)
{
    // Pro-forma invoices and receipts post to this customer.
    ASSERT_TRUE(libro.GeneraAuxiliarMayores("01/01/2025", "30/09/2025", "1130101005", "1130101007", true));
    const auto filas = Filas("SELECT DISTINCT CUENTA FROM AUX_MAYORES ORDER BY CUENTA");
    ASSERT_FALSE(filas.isEmpty());
    for (const QVariantList& f : filas) {
        EXPECT_GE(f[0].toString(), "1130101005");
        EXPECT_LE(f[0].toString(), "1130101007");
    }
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM AUX_MAYORES WHERE TC IN ('FP', 'NCFP', 'NDFP', 'CBFP', 'FPC', 'NCCP', 'PGFP')")[0][0]
                  .toInt(),
              0);
    ASSERT_TRUE(libro.GeneraAuxiliarMayores("01/01/2025", "30/09/2025", "1130101005", "1130101007", false));
    EXPECT_GT(Filas("SELECT COUNT(*) FROM AUX_MAYORES WHERE TC IN ('FP', 'CBFP')")[0][0].toInt(), 0);
}

TEST_F(Mayores, UnUsuarioRestringidoNoVeLasCuentasConfidenciales)
{
    const auto confidenciales = Filas("SELECT CODIGO FROM MA_CUENTAS WHERE CONFIDENCIAL = 1 AND Titulo = 0");
    ASSERT_FALSE(confidenciales.isEmpty());
    const QString cuenta = confidenciales[0][0].toString();
    ASSERT_TRUE(libro.GeneraAuxiliarMayores("01/01/2025", "30/09/2025", cuenta, cuenta, false));
    EXPECT_GT(Filas("SELECT COUNT(*) FROM AUX_MAYORES")[0][0].toInt(), 1);

    data::gDB().gEsAdmin = false;
    data::gConfidencialidad = true;
    ASSERT_TRUE(libro.GeneraAuxiliarMayores("01/01/2025", "30/09/2025", cuenta, cuenta, false));
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM AUX_MAYORES")[0][0].toInt(), 0);
}

class MayoresTransaccion : public Mayores {
protected:
    void SetUp() override
    {
        Mayores::SetUp();
        Ejecutar("INSERT INTO AUX_MAYORES (USUARIO, CUENTA, DETALLE, SALDO) VALUES "
                 "('ESTACION1|operador', '9', 'fila vieja', 1), ('OTRA|persona', '9', 'de otra estación', 2)");
    }
    QList<QVariantList> Propias() { return Filas("SELECT DETALLE FROM AUX_MAYORES WHERE USUARIO = 'ESTACION1|operador'"); }
    QList<QVariantList> Ajenas() { return Filas("SELECT DETALLE FROM AUX_MAYORES WHERE USUARIO = 'OTRA|persona'"); }
};

TEST_F(MayoresTransaccion, ReemplazaSoloLasFilasDeLaEstacion)
{
    ASSERT_TRUE(libro.GeneraAuxiliarMayores("01/01/2025", "31/01/2025", "", "", false));
    EXPECT_GT(Propias().size(), 100);
    for (const QVariantList& f : Propias())
        EXPECT_NE(f[0].toString(), "fila vieja");
    ASSERT_EQ(Ajenas().size(), 1);
    EXPECT_EQ(Ajenas()[0][0].toString(), QString::fromUtf8("de otra estación"));
}

TEST_F(MayoresTransaccion, DetenerloDejaLasFilasAnteriores)
{
    // The operator presses Cancelar as soon as the progress window lets the windows run.
    maquina.onPump = [] {
        if (maker::FrmProgreso* v = maker::gProgreso().Ventana())
            v->cmdCancelar->Value(true);
    };
    EXPECT_FALSE(libro.GeneraAuxiliarMayores("01/01/2025", "30/09/2025", "", "", false));
    ASSERT_EQ(Propias().size(), 1);
    EXPECT_EQ(Propias()[0][0].toString(), "fila vieja");
    EXPECT_EQ(Ajenas().size(), 1);
    EXPECT_FALSE(maker::gProgreso().Abierta());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MayoresTransaccion, UnaFallaALaMitadVaAlDialogoDeErrorYNoDejaFilasAMedias)
{
    // An insert in the middle of the fill fails; cancel gives up, retry runs the fill again.
    Ejecutar("CREATE TABLE FALLA (ACTIVA INTEGER); INSERT INTO FALLA VALUES (1);"
             "CREATE TRIGGER AUX_MAYORES_FALLA BEFORE INSERT ON AUX_MAYORES "
             "WHEN NEW.CUENTA = '2110101001' AND (SELECT ACTIVA FROM FALLA) = 1 "
             "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END;");
    boxes.answer(ui::vbCancel);
    EXPECT_FALSE(libro.GeneraAuxiliarMayores("01/01/2025", "30/09/2025", "", "", false));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("disco lleno")) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains("GeneraAuxiliarMayores")) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().buttons, ui::vbRetryCancel);
    ASSERT_EQ(Propias().size(), 1);
    EXPECT_EQ(Propias()[0][0].toString(), "fila vieja");
    EXPECT_FALSE(maker::gProgreso().Abierta());

    boxes.answerWith([&](const ui::RecordedBox&) {
        Ejecutar("UPDATE FALLA SET ACTIVA = 0");
        return ui::vbRetry;
    });
    EXPECT_TRUE(libro.GeneraAuxiliarMayores("01/01/2025", "30/09/2025", "", "", false));
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_GT(Propias().size(), 1000);
    EXPECT_EQ(Ajenas().size(), 1);
}

} // namespace
