// The general ledger dialog on the demo company: the printed ledger against the trial balance of
// the same dates, the running balance of every printed line, the boxes, the fill that fails, and
// the close.
#include "reports/ledger/tests/LedgerFixture.h"

#include "reports/ledger/Rp_Mayor.h"

#include "platform/report/ReportEngine.h"
#include "support/Importe.h"
#include "support/report/FilasBalance.h"

#include <QHash>

using ledger::Rp_Mayor;
using ledgertest::Renglon;

namespace {

// The columns of RP_MAYOR.rpt.
enum { cFecha, cAsiento, cComprobante, cDetalle, cDebe, cHaber, cSaldo };

using testsupport::Importe;

class Mayor : public ledgertest::LibroTest {
protected:
    // Closing balance of each postable account in the trial balance report of those dates.
    QHash<QString, vb::Currency> SaldosDelBalance(const QString& desde, const QString& hasta, bool sinProformas)
    {
        QHash<QString, vb::Currency> saldos;
        for (const auto& f : testsupport::FilasBalance(directo, desde, hasta, sinProformas)) {
            const QString codigo = f.value(QStringLiteral("codigo")).toString();
            if (codigo.size() == 10)
                saldos.insert(codigo, Importe(f.value(QStringLiteral("saldo"))));
        }
        return saldos;
    }

    // What one account of the printed ledger holds.
    struct CuentaImpresa {
        QString titulo;
        vb::Currency anterior, saldoFinal, debe, haber, totalDebe, totalHaber, totalSaldo;
        int renglones = 0;
        int encabezadosRepetidos = 0;
        bool totales = false;
    };

    // Walks the printed ledger: every line's balance must be the one before it plus its debit
    // minus its credit, starting from the carried balance; each account closes with its totals.
    QHash<QString, CuentaImpresa> Recorrer(const std::vector<Renglon>& renglones)
    {
        QHash<QString, CuentaImpresa> cuentas;
        CuentaImpresa* actual = nullptr;
        QString codigo;
        vb::Currency saldo;
        int pagina = 0;
        bool primeroDeLaPagina = false;
        for (const Renglon& r : renglones) {
            if (r.pagina != pagina) {
                pagina = r.pagina;
                primeroDeLaPagina = true;
            }
            if (r.banda == report::Band::PageHeader || r.banda == report::Band::ColumnHeader
                || r.banda == report::Band::Title)
                continue;
            const bool arribaDeLaPagina = primeroDeLaPagina;
            primeroDeLaPagina = false;
            if (r.banda == report::Band::GroupHeader) {
                const QString texto = r.libre();
                EXPECT_TRUE(texto.startsWith("Cuenta ")) << texto.toStdString();
                // An account that goes on from the page before is named again on top of the page.
                if (actual && texto.mid(7, 10) == codigo) {
                    EXPECT_TRUE(arribaDeLaPagina) << "account heading repeated inside a page: " << codigo.toStdString();
                    EXPECT_EQ(texto, actual->titulo);
                    ++actual->encabezadosRepetidos;
                    continue;
                }
                codigo = texto.mid(7, 10);
                EXPECT_FALSE(cuentas.contains(codigo)) << "account printed twice: " << codigo.toStdString();
                actual = &cuentas[codigo];
                actual->titulo = texto;
                EXPECT_TRUE(r.negrita);
                continue;
            }
            // A page never begins in the middle of an account without naming it.
            if (arribaDeLaPagina && pagina > 1 && r.banda != report::Band::GroupHeader)
                ADD_FAILURE() << "page " << pagina << " goes on with " << codigo.toStdString() << " unnamed";
            if (r.banda == report::Band::Detail) {
                if (!actual) {
                    ADD_FAILURE() << "a line outside an account";
                    continue;
                }
                SCOPED_TRACE(codigo.toStdString() + " " + r.texto(cDetalle).toStdString());
                if (actual->renglones++ == 0) {
                    EXPECT_EQ(r.texto(cDetalle), "Saldo anterior");
                    EXPECT_FALSE(r.tiene(cDebe));
                    EXPECT_FALSE(r.tiene(cHaber));
                    actual->anterior = r.importe(cSaldo);
                    saldo = actual->anterior;
                } else {
                    EXPECT_NE(r.tiene(cDebe), r.tiene(cHaber));
                    EXPECT_FALSE(r.texto(cAsiento).isEmpty());
                    actual->debe += r.importe(cDebe);
                    actual->haber += r.importe(cHaber);
                    saldo += r.importe(cDebe) - r.importe(cHaber);
                    EXPECT_EQ(r.importe(cSaldo), saldo);
                }
                actual->saldoFinal = saldo;
                continue;
            }
            if (r.banda == report::Band::GroupFooter && actual) {
                EXPECT_TRUE(r.libre().contains("Total de la cuenta")) << r.libre().toStdString();
                EXPECT_TRUE(r.negrita);
                actual->totales = true;
                actual->totalDebe = r.importe(cDebe);
                actual->totalHaber = r.importe(cHaber);
                actual->totalSaldo = r.importe(cSaldo);
                actual = nullptr;
            }
        }
        return cuentas;
    }
};

TEST_F(Mayor, VentanaCajasYCargaSinIcono)
{
    Rp_Mayor d;
    EXPECT_EQ(d.Caption(), "Libro Mayor");
    EXPECT_FALSE(d.MinButton());
    EXPECT_FALSE(d.MaxButton());
    EXPECT_TRUE(d.KeyPreview());
    const reportstest::CajaEsperada esperadas[] = {
        {0, "Cuenta", 840, 1575, "MA_CUENTAS", "CUENTA_DESDE", 15, 0},
        {1, "Cuenta", 3240, 1575, "MA_CUENTAS", "CUENTA_HASTA", 15, 1},
        {2, "Fecha", 840, 1215, "FECHA", "FECHA_DESDE", 10, 2},
        {3, "Fecha", 3240, 1215, "FECHA", "FECHA_HASTA", 10, 3},
    };
    ASSERT_EQ(d.txtfields.Count(), 4);
    reportstest::verificarCajasEnMarcos(d.txtfields, esperadas, 4935);
    for (const char* clave : {"PANTALLA", "IMPRESORA", "COMPARTIR", "CONSULTAR", "CERRAR"})
        EXPECT_TRUE(d.TBarRep1->ItemVisible(clave)) << clave;

    d.Caja("FECHA_DESDE")->Text("01/01/2025");
    d.Load();
    EXPECT_TRUE(d.Icon().isNull());
    EXPECT_EQ(d.Caja("FECHA_DESDE")->Text(), "");
    EXPECT_FALSE(d.TBarRep1->ConsultaEnabled().toBool());
    // ADMIN may see pro-forma vouchers, so the option is offered.
    EXPECT_TRUE(d.chkExcProforma->Visible());
    EXPECT_EQ(Filas("SELECT Formulario FROM CONTROL_ACCESO WHERE Maquina = 'ESTACION1'")[0][0].toString(), "LIBRO MAYOR");
}

TEST_F(Mayor, CadaCuentaCierraComoElBalanceYCadaSaldoSigueALosRenglones)
{
    struct Caso {
        const char* desde;
        const char* hasta;
        const char* usuario;   // the database login: its VerProforma decides
        bool excluir;          // the box ticked
        bool sinProformas;     // what the print does
    };
    const Caso casos[] = {
        {"01/04/2025", "30/06/2025", "ADMIN", false, false},
        {"01/01/2024", "31/12/2024", "ADMIN", true, true},
        {"01/02/2025", "30/09/2025", "AUXILIAR", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.desde) + " " + c.hasta + " " + c.usuario);
        data::gDB().gUsuario = QString::fromUtf8(c.usuario);
        auto d = abrir<Rp_Mayor>();
        d->Caja("FECHA_DESDE")->Text(c.desde);
        d->Caja("FECHA_HASTA")->Text(c.hasta);
        d->chkExcProforma->Value(c.excluir ? ui::vbChecked : ui::vbUnchecked);
        int paginas = 0;
        const std::vector<Renglon> renglones = ImprimirYLeer(*d, &paginas);
        EXPECT_EQ(d->chkExcProforma->Value() == ui::vbChecked, c.sinProformas);
        EXPECT_EQ(d->ultimoPedido().reporte, "RP_MAYOR");
        EXPECT_EQ(d->ultimoPedido().seleccion, "{RP_MAYOR.USUARIO} = 'ESTACION1|operador'");

        const QHash<QString, CuentaImpresa> impresas = Recorrer(renglones);
        const QHash<QString, vb::Currency> balance = SaldosDelBalance(c.desde, c.hasta, c.sinProformas);
        ASSERT_GT(balance.size(), 40);
        EXPECT_EQ(impresas.size(), balance.size());
        for (auto it = balance.cbegin(); it != balance.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            ASSERT_TRUE(impresas.contains(it.key()));
            const CuentaImpresa& cuenta = impresas[it.key()];
            EXPECT_EQ(cuenta.saldoFinal, it.value());
            EXPECT_TRUE(cuenta.totales);
            EXPECT_EQ(cuenta.totalDebe, cuenta.debe);
            EXPECT_EQ(cuenta.totalHaber, cuenta.haber);
            EXPECT_EQ(cuenta.anterior + cuenta.debe - cuenta.haber, cuenta.saldoFinal);
            // The account's total line shows its closing balance.
            EXPECT_EQ(cuenta.totalSaldo, cuenta.saldoFinal);
        }
        // The listing's totals: every line's debit and credit, and the closing balances added up.
        vb::Currency debe, haber, saldos;
        for (const CuentaImpresa& c : impresas) {
            debe += c.debe;
            haber += c.haber;
            saldos += c.saldoFinal;
        }
        const auto resumen = ledgertest::DeLaBanda(renglones, report::Band::Summary);
        ASSERT_EQ(resumen.size(), 1u);
        EXPECT_EQ(resumen[0].libre(), "Totales del listado");
        EXPECT_EQ(resumen[0].importe(cDebe), debe);
        EXPECT_EQ(resumen[0].importe(cHaber), haber);
        EXPECT_EQ(resumen[0].importe(cSaldo), saldos);

        // The ranges under the title of every page.
        const QString rangos = QStringLiteral("Cuentas: todas — Fechas: %1 a %2 — %3")
                                   .arg(c.desde, c.hasta, c.sinProformas ? "Proformas excluidas" : "Proformas incluidas");
        // Every page repeats the title and the ranges under it.
        int cabeceras = 0, titulos = 0;
        for (const Renglon& r : renglones) {
            if (r.banda == report::Band::PageHeader && r.libre() == rangos)
                ++cabeceras;
            if (r.banda == report::Band::PageHeader && r.libre() == QLatin1String("Libro Mayor"))
                ++titulos;
        }
        EXPECT_GT(paginas, 3);
        EXPECT_EQ(cabeceras, paginas);
        EXPECT_EQ(titulos, paginas);
    }
}

TEST_F(Mayor, ElPdfMuestraCuentasSaldosYTotales)
{
    copiarRecursosDelPrograma();
    auto d = abrir<Rp_Mayor>();
    d->Caja("CUENTA_DESDE")->Text("1110101001");
    d->Caja("CUENTA_HASTA")->Text("1110201002");
    d->Caja("FECHA_DESDE")->Text("01/02/2025");
    d->Caja("FECHA_HASTA")->Text("28/02/2025");
    pulsar(*d, "PANTALLA");
    const QString texto = textoVistaPrevia("mayor-febrero", "RP_MAYOR-first-page");
    EXPECT_TRUE(texto.contains("Distribuidora del Plata S.A.")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Cuentas: 1110101001 a 1110201002 — Fechas: 01/02/2025 a 28/02/2025")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("Cuenta 1110101001")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Saldo anterior"));
    EXPECT_TRUE(texto.contains("Total de la cuenta"));
    EXPECT_TRUE(texto.contains("Totales del listado"));
    EXPECT_FALSE(texto.contains("Cuenta 1130101")) << "an account outside the range";
    // The amounts and dates of the journal as an accountant reads them.
    EXPECT_TRUE(texto.contains(QRegularExpression("\\d{2}/02/2025 +\\d{2}-\\d{7}")));
    EXPECT_TRUE(texto.contains(QRegularExpression("\\d{1,3}(\\.\\d{3})*,\\d{2}")));
}

struct Validacion {
    const char* campo;
    const char* tecleado;
    const char* mensaje;   // "" when the box is valid
    const char* queda;
};

TEST_F(Mayor, EnterValidaCuentasYFechas)
{
    const Validacion casos[] = {
        // The alternate code gives the account's code; a code no account has is a bound.
        {"CUENTA_DESDE", "caja", "", "1110101001"},
        {"CUENTA_DESDE", "3", "", "3"},
        {"CUENTA_HASTA", "1", "Cuenta desde mayor a Cuenta Hasta", "1"},
        {"CUENTA_HASTA", "3999999999", "", "3999999999"},
        {"FECHA_DESDE", "32012025", "La fecha ingresada no es correcta!!", ""},
        {"FECHA_HASTA", "01012025", "La fecha desde es mayor que la fecha Hasta", "01/01/2025"},
        {"FECHA_HASTA", "31032025", "", "31/03/2025"},
    };
    for (const Validacion& c : casos) {
        SCOPED_TRACE(c.campo + std::string(" ") + c.tecleado);
        auto d = abrir<Rp_Mayor>();
        d->Caja("CUENTA_DESDE")->Text("2");
        d->Caja("FECHA_DESDE")->Text("01/03/2025");
        if (QByteArray(c.campo) == "CUENTA_DESDE")
            d->Caja("CUENTA_DESDE")->Text("");
        if (QByteArray(c.campo) == "FECHA_DESDE")
            d->Caja("FECHA_DESDE")->Text("");
        escribir(*d, c.campo, QString::fromUtf8(c.tecleado));
        if (*c.mensaje)
            boxes.answer(ui::vbOK);
        enter(*d, c.campo);
        EXPECT_EQ(d->Caja(c.campo)->Text(), QString::fromUtf8(c.queda));
        EXPECT_EQ(d->datoInvalido(), *c.mensaje != 0);
        if (*c.mensaje) {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(boxes.last().title, "Aviso al operador...");
            EXPECT_EQ(cajaConFoco(*d), c.campo);
        } else {
            EXPECT_EQ(boxes.count(), 0);
            EXPECT_NE(cajaConFoco(*d), c.campo);
        }
        boxes.clear();
    }
}

TEST_F(Mayor, SinRangoDeFechasOConUnaCajaInvalidaNoImprime)
{
    auto d = abrir<Rp_Mayor>();
    d->Caja("FECHA_DESDE")->Text("01/01/2025");
    boxes.answer(ui::vbOK);
    pulsar(*d, "PANTALLA");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Debe informar un rango de fechas!!!");

    d->Caja("FECHA_HASTA")->Text("31/12/2024");
    boxes.answer(ui::vbOK);
    pulsar(*d, "IMPRESORA");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, "La fecha desde es mayor que la fecha Hasta");
    EXPECT_EQ(report::openPreviewCount(), 0);
    EXPECT_TRUE(d->ultimoPedido().reporte.isEmpty());
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM AUX_MAYORES")[0][0].toInt(), 0);
    EXPECT_FALSE(d->ocupado());
}

TEST_F(Mayor, UnLlenadoQueFallaNoImprimeYDejaLasFilasAnteriores)
{
    Ejecutar("INSERT INTO AUX_MAYORES (USUARIO, CUENTA, DETALLE) VALUES ('ESTACION1|operador', '9', 'fila vieja');"
             "CREATE TRIGGER AUX_MAYORES_FALLA BEFORE INSERT ON AUX_MAYORES WHEN NEW.CUENTA = '2110101001' "
             "BEGIN SELECT RAISE(ABORT, 'sin lugar'); END;");
    auto d = abrir<Rp_Mayor>();
    d->Caja("FECHA_DESDE")->Text("01/01/2025");
    d->Caja("FECHA_HASTA")->Text("30/09/2025");
    boxes.answer(ui::vbCancel);
    pulsar(*d, "COMPARTIR");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("sin lugar")) << boxes.last().text.toStdString();
    EXPECT_TRUE(envios.empty());
    EXPECT_TRUE(d->ultimoPedido().reporte.isEmpty());
    const auto filas = Filas("SELECT DETALLE FROM AUX_MAYORES");
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0][0].toString(), "fila vieja");
    EXPECT_FALSE(d->ocupado());
}

TEST_F(Mayor, LaConsultaDeCuentasOfreceElPlanYValidaLoElegido)
{
    auto d = abrir<Rp_Mayor>();
    uitest::Modals modals;
    d->Caja("CUENTA_DESDE")->SetFocus();
    QApplication::processEvents();
    EXPECT_TRUE(d->TBarRep1->ConsultaEnabled().toBool());
    QStringList cuentas;
    elegirEnConsulta(modals, "1110201001", &cuentas);
    uitest::keyClick(d->Caja("CUENTA_DESDE"), Qt::Key_F5);
    QApplication::processEvents();
    EXPECT_EQ(d->Caja("CUENTA_DESDE")->Text(), "1110201001");
    EXPECT_EQ(cajaConFoco(*d), "CUENTA_HASTA");
    // The whole chart, not only the fixed-asset accounts.
    EXPECT_TRUE(cuentas.contains("1130101001"));
    EXPECT_TRUE(cuentas.contains("2110101001"));

    elegirFecha(modals, QDate(2025, 5, 31));
    uitest::click(d->Caja("FECHA_HASTA"), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(d->Caja("FECHA_HASTA")->Text(), "31/05/2025");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Mayor, CerrarSellaLaSalidaYTerminaElPrograma)
{
    auto d = abrir<Rp_Mayor>();
    const QString id = app::gIdControlAcceso;
    ASSERT_FALSE(id.isEmpty());
    maquina.advance(3 * 60 * 1000);
    try {
        pulsar(*d, "CERRAR");
    } catch (const ui::ProgramEnd&) {
    }
    EXPECT_TRUE(ui::ProgramEnding());
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(Filas("SELECT EGRESO FROM CONTROL_ACCESO WHERE id = " + id)[0][0].isNull());
}

TEST_F(Mayor, CapturaDelDialogo)
{
    copiarRecursosDelPrograma();
    auto d = abrir<Rp_Mayor>();
    d->Caja("CUENTA_DESDE")->Text("1110101001");
    d->Caja("CUENTA_HASTA")->Text("1110201002");
    d->Caja("FECHA_DESDE")->Text("01/01/2025");
    d->Caja("FECHA_HASTA")->Text("30/09/2025");
    QApplication::processEvents();
    EXPECT_LE(d->BordeDerechoDeLaBarra(), d->ScaleWidth()) << "un botón de la barra queda cortado";
    const QImage imagen = d->grab().toImage();
    EXPECT_EQ(imagen.width(), 4995 / 15);
    EXPECT_TRUE(imagen.save(testsupport::ScreenshotsFolder() + "/Rp_Mayor.png", "PNG"));
}

} // namespace
