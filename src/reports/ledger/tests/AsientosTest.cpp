// The general journal dialog on the demo company: the entries and their totals, the totals of the
// listing and its warning when it does not balance, the summary entries and pro-formas as the
// trial balance treats them, and the boxes.
#include "reports/ledger/tests/LedgerFixture.h"

#include "reports/ledger/RP_ASIENTOS.h"
#include "support/Importe.h"

#include <QSet>

using ledger::RP_ASIENTOS;
using ledgertest::Renglon;

namespace {

// The columns of RP_ASIENTOS.rpt.
enum { cFecha, cAsiento, cComprobante, cCuenta, cNombre, cDetalle, cDebe, cHaber };

using testsupport::Importe;

class Asientos : public ledgertest::LibroTest {
protected:
    // One printed entry.
    struct Asiento {
        QString fecha, numero, comprobante;
        vb::Currency debe, haber, totalDebe, totalHaber;
        int renglones = 0;
    };

    // The entries of a printed journal, each with its lines' sums and its totals; the listing's
    // totals and label go to the last arguments.
    std::vector<Asiento> Recorrer(const std::vector<Renglon>& renglones, vb::Currency& debe, vb::Currency& haber,
                                  QString& leyenda)
    {
        std::vector<Asiento> asientos;
        bool abierto = false;
        for (const Renglon& r : renglones) {
            if (r.banda == report::Band::Detail) {
                if (!abierto) {
                    // The first line of an entry carries its date, number and voucher.
                    Asiento nuevo;
                    nuevo.fecha = r.texto(cFecha);
                    nuevo.numero = r.texto(cAsiento);
                    nuevo.comprobante = r.texto(cComprobante);
                    asientos.push_back(nuevo);
                    EXPECT_FALSE(r.texto(cFecha).isEmpty());
                    EXPECT_FALSE(r.texto(cAsiento).isEmpty());
                    abierto = true;
                } else {
                    EXPECT_TRUE(r.texto(cFecha).isEmpty());
                    EXPECT_TRUE(r.texto(cAsiento).isEmpty());
                }
                Asiento& a = asientos.back();
                ++a.renglones;
                EXPECT_FALSE(r.texto(cCuenta).isEmpty());
                EXPECT_NE(r.tiene(cDebe), r.tiene(cHaber));
                a.debe += r.importe(cDebe);
                a.haber += r.importe(cHaber);
            } else if (r.banda == report::Band::GroupFooter) {
                EXPECT_TRUE(abierto);
                EXPECT_EQ(r.libre(), "Total del asiento");
                EXPECT_TRUE(r.negrita);
                if (!asientos.empty()) {
                    asientos.back().totalDebe = r.importe(cDebe);
                    asientos.back().totalHaber = r.importe(cHaber);
                }
                abierto = false;
            } else if (r.banda == report::Band::Summary) {
                debe = r.importe(cDebe);
                haber = r.importe(cHaber);
                leyenda = r.libre();
                EXPECT_TRUE(r.negrita);
            }
        }
        return asientos;
    }

    // The debits and credits of the journal lines of a query's condition, summary entries left out.
    std::pair<vb::Currency, vb::Currency> Sumas(const QString& condicion)
    {
        vb::Currency d, h;
        for (const QVariantList& f :
             Filas("SELECT [DEBE-HABER], IMPORTE FROM MV_ASIENTOS WHERE ESRESUMEN = 0 AND " + condicion))
            (f[0].toString() == "D" ? d : h) += Importe(f[1]);
        return {d, h};
    }
};

TEST_F(Asientos, LaCargaProponeElEjercicioActual)
{
    RP_ASIENTOS d;
    EXPECT_EQ(d.Caption(), "Libro Diario");
    const reportstest::CajaEsperada esperadas[] = {
        {0, "Fecha", 840, 1215, "FECHA", "FECHA_DESDE", 10, 0},
        {1, "Fecha", 3240, 1215, "FECHA", "FECHA_HASTA", 10, 1},
        {2, "Número de Asiento", 840, 1215, "", "ASIENTO_DESDE", 12, 2},
        {3, "Número de Asiento", 3240, 1215, "", "ASIENTO_HASTA", 12, 3},
    };
    ASSERT_EQ(d.txtfields.Count(), 4);
    reportstest::verificarCajasEnMarcos(d.txtfields, esperadas, 4935);
    d.Load();
    EXPECT_EQ(d.Caja("FECHA_DESDE")->Text(), "01/01/2025");
    EXPECT_EQ(d.Caja("FECHA_HASTA")->Text(), "31/12/2025");
    EXPECT_EQ(d.Caja("ASIENTO_DESDE")->Text(), "");
    EXPECT_FALSE(d.Icon().isNull());
    EXPECT_TRUE(d.chkExcProforma->Visible());
    EXPECT_EQ(Filas("SELECT Formulario FROM CONTROL_ACCESO WHERE Maquina = 'ESTACION1'")[0][0].toString(), "LIBRO DIARIO");

    // An entry box offers no look-up.
    d.Show();
    d.Caja("ASIENTO_DESDE")->SetFocus();
    QApplication::processEvents();
    EXPECT_FALSE(d.TBarRep1->ConsultaEnabled().toBool());
}

TEST_F(Asientos, CadaAsientoConSusTotalesYLosDelListadoSinLosResumenes)
{
    data::gDB().gUsuario = QStringLiteral("ADMIN");
    auto d = abrir<RP_ASIENTOS>();
    d->Caja("FECHA_DESDE")->Text("01/03/2025");
    d->Caja("FECHA_HASTA")->Text("31/03/2025");
    int paginas = 0;
    const std::vector<Renglon> renglones = ImprimirYLeer(*d, &paginas);
    EXPECT_EQ(d->ultimoPedido().seleccion,
              "{RP_ASIENTOS.fecha} >= Date(2025,3,1)  AND {RP_ASIENTOS.fecha} <= Date(2025,3,31) ");
    vb::Currency debe, haber;
    QString leyenda;
    const std::vector<Asiento> asientos = Recorrer(renglones, debe, haber, leyenda);

    // Every entry of the month once, sub-journal entries in place of their summaries.
    const auto cuenta = Filas("SELECT COUNT(*) FROM (SELECT DISTINCT PERIODO, MES_OPERATIVO, TIPO_REG, [NUMERO ASIENTO] "
                              "FROM MV_ASIENTOS WHERE ESRESUMEN = 0 AND FECHA >= '2025-03-01' AND FECHA <= '2025-03-31')");
    ASSERT_EQ(int(asientos.size()), cuenta[0][0].toInt());
    QSet<QString> vistos;
    QDate anterior;
    for (const Asiento& a : asientos) {
        SCOPED_TRACE(a.numero.toStdString());
        EXPECT_EQ(a.totalDebe, a.debe);
        EXPECT_EQ(a.totalHaber, a.haber);
        EXPECT_EQ(a.debe, a.haber);
        EXPECT_TRUE(QRegularExpression("^03-\\d{7}( (VE|CO|CB|PG))?$").match(a.numero).hasMatch());
        EXPECT_FALSE(vistos.contains(a.numero));
        vistos.insert(a.numero);
        const QDate fecha = QDate::fromString(a.fecha, "dd/MM/yyyy");
        EXPECT_TRUE(fecha.isValid()) << a.fecha.toStdString();
        EXPECT_GE(fecha, anterior);
        anterior = fecha;
        EXPECT_FALSE(a.comprobante.startsWith(QString::fromUtf8("ÿRS")));
    }
    EXPECT_TRUE(vistos.contains("03-0000001"));
    EXPECT_TRUE(vistos.contains("03-0000001 VE"));

    const auto [d2, h2] = Sumas("FECHA >= '2025-03-01' AND FECHA <= '2025-03-31'");
    EXPECT_EQ(debe, d2);
    EXPECT_EQ(haber, h2);
    EXPECT_EQ(debe, haber);
    EXPECT_EQ(leyenda.trimmed(), "Totales del listado");

    int cabeceras = 0;
    for (const Renglon& r : renglones)
        if (r.banda == report::Band::PageHeader
            && r.libre() == QString::fromUtf8("Fechas: 01/03/2025 a 31/03/2025 — Asientos: todos — Proformas incluidas"))
            ++cabeceras;
    EXPECT_GT(paginas, 1);
    EXPECT_EQ(cabeceras, paginas);
}

TEST_F(Asientos, UnListadoQueNoBalanceaLoDice)
{
    // A manual entry whose credit is 100 short.
    Ejecutar("INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, FECHA, CUENTA, [DEBE-HABER], "
             "IMPORTE, DETALLE, TC, SUCURSAL, NUMERO, LETRA) VALUES "
             "(2, 10, 1, '', '2025-10-01', '1110101001', 'D', 1100, 'Asiento descuadrado', 'AS', '0001', '00009999', 'X'),"
             "(2, 10, 1, '', '2025-10-01', '4110101001', 'H', 1000, 'Asiento descuadrado', 'AS', '0001', '00009999', 'X')");
    auto d = abrir<RP_ASIENTOS>();
    d->Caja("FECHA_DESDE")->Text("01/10/2025");
    d->Caja("FECHA_HASTA")->Text("31/10/2025");
    vb::Currency debe, haber;
    QString leyenda;
    const std::vector<Asiento> asientos = Recorrer(ImprimirYLeer(*d), debe, haber, leyenda);
    ASSERT_EQ(asientos.size(), 1u);
    EXPECT_EQ(debe, vb::Currency::fromInteger(1100));
    EXPECT_EQ(haber, vb::Currency::fromInteger(1000));
    EXPECT_EQ(leyenda, "Totales del listado   EL LISTADO NO BALANCEA: diferencia 100,00");
    EXPECT_TRUE(TextoDelEnvio("diario-descuadrado").contains("EL LISTADO NO BALANCEA: diferencia 100,00"));
}

// The voucher column names only the parts an entry's voucher has: a manual entry without letter,
// branch or number is just its type, a voucher without a letter its type, branch and number.
TEST_F(Asientos, ElComprobanteLlevaSoloLasPartesQueTiene)
{
    Ejecutar("INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, FECHA, CUENTA, [DEBE-HABER], "
             "IMPORTE, DETALLE, TC, SUCURSAL, NUMERO, LETRA) VALUES "
             "(2, 11, 1, '', '2025-11-03', '1110101001', 'D', 10, 'Manual', 'AS', NULL, NULL, NULL),"
             "(2, 11, 1, '', '2025-11-03', '4110101001', 'H', 10, 'Manual', 'AS', NULL, NULL, NULL),"
             "(2, 11, 2, '', '2025-11-04', '1110101001', 'D', 10, 'En blanco', 'AS', '', '', ' '),"
             "(2, 11, 2, '', '2025-11-04', '4110101001', 'H', 10, 'En blanco', 'AS', '', '', ' '),"
             "(2, 11, 3, '', '2025-11-05', '1110101001', 'D', 10, 'Sin letra', 'FCC', '0003', '00000120', ''),"
             "(2, 11, 3, '', '2025-11-05', '4110101001', 'H', 10, 'Sin letra', 'FCC', '0003', '00000120', ''),"
             "(2, 11, 4, '', '2025-11-06', '1110101001', 'D', 10, 'Completo', 'FC', '0001', '00000005', 'A'),"
             "(2, 11, 4, '', '2025-11-06', '4110101001', 'H', 10, 'Completo', 'FC', '0001', '00000005', 'A')");
    auto d = abrir<RP_ASIENTOS>();
    d->Caja("FECHA_DESDE")->Text("01/11/2025");
    d->Caja("FECHA_HASTA")->Text("30/11/2025");
    vb::Currency debe, haber;
    QString leyenda;
    const std::vector<Asiento> asientos = Recorrer(ImprimirYLeer(*d), debe, haber, leyenda);
    ASSERT_EQ(asientos.size(), 4u);
    EXPECT_EQ(asientos[0].comprobante, "AS");
    EXPECT_EQ(asientos[1].comprobante, "AS");
    EXPECT_EQ(asientos[2].comprobante, "FCC 0003-00000120");
    EXPECT_EQ(asientos[3].comprobante, "FC A 0001-00000005");
}

TEST_F(Asientos, ElRangoDeAsientosYLasProformas)
{
    // A login that may not see pro-formas gets the journal without them, whatever the box says.
    data::gDB().gUsuario = QStringLiteral("AUXILIAR");
    auto d = abrir<RP_ASIENTOS>();
    d->Caja("FECHA_DESDE")->Text("01/01/2025");
    d->Caja("FECHA_HASTA")->Text("31/01/2025");
    escribir(*d, "ASIENTO_DESDE", "015");
    enter(*d, "ASIENTO_DESDE");
    escribir(*d, "ASIENTO_HASTA", "01-12");
    enter(*d, "ASIENTO_HASTA");
    EXPECT_EQ(d->Caja("ASIENTO_DESDE")->Text(), "01-0000005");
    EXPECT_EQ(d->Caja("ASIENTO_HASTA")->Text(), "01-0000012");
    vb::Currency debe, haber;
    QString leyenda;
    const std::vector<Asiento> asientos = Recorrer(ImprimirYLeer(*d), debe, haber, leyenda);
    EXPECT_EQ(d->chkExcProforma->Value(), ui::vbChecked);
    EXPECT_EQ(d->ultimoPedido().seleccion,
              "{RP_ASIENTOS.fecha} >= Date(2025,1,1)  AND {RP_ASIENTOS.fecha} <= Date(2025,1,31)  AND "
              "{RP_ASIENTOS.numero} >= 10000005  AND {RP_ASIENTOS.numero} <= 10000012  AND {RP_ASIENTOS.proforma} = 0");
    ASSERT_FALSE(asientos.empty());
    for (const Asiento& a : asientos) {
        SCOPED_TRACE(a.numero.toStdString());
        const int numero = a.numero.mid(3, 7).toInt();
        EXPECT_GE(numero, 5);
        EXPECT_LE(numero, 12);
        EXPECT_FALSE(a.comprobante.startsWith("FP ") || a.comprobante.startsWith("CBFP "));
    }
    const auto [d2, h2] = Sumas("FECHA >= '2025-01-01' AND FECHA <= '2025-01-31' AND [NUMERO ASIENTO] BETWEEN 5 AND 12 "
                                "AND MES_OPERATIVO = 1 AND TC NOT IN ('FP', 'CBFP')");
    EXPECT_EQ(debe, d2);
    EXPECT_EQ(haber, h2);
    EXPECT_TRUE(TextoDelEnvio("diario-rango", "RP_ASIENTOS-first-page")
                    .contains(QString::fromUtf8("Fechas: 01/01/2025 a 31/01/2025 — Asientos: 01-0000005 a 01-0000012 — "
                                                "Proformas excluidas")));

    // With the permission and the box unticked they are listed.
    data::gDB().gUsuario = QStringLiteral("ADMIN");
    d->chkExcProforma->Value(ui::vbUnchecked);
    d->Caja("ASIENTO_DESDE")->Text("");
    d->Caja("ASIENTO_HASTA")->Text("");
    bool conProformas = false;
    for (const Asiento& a : Recorrer(ImprimirYLeer(*d), debe, haber, leyenda))
        conProformas = conProformas || a.comprobante.startsWith("FP ");
    EXPECT_TRUE(conProformas);
}

struct Validacion {
    const char* campo;
    const char* tecleado;
    const char* mensaje;
    const char* queda;
};

TEST_F(Asientos, EnterValidaLosNumerosDeAsiento)
{
    const char* forma = "El número de asiento no es correcto: escríbalo como mes y número (03-0000125)";
    const Validacion casos[] = {
        {"ASIENTO_DESDE", "03125", "", "03-0000125"},
        {"ASIENTO_DESDE", "3-1", forma, "3-1"},
        {"ASIENTO_DESDE", "13-0000001", forma, "13-0000001"},
        {"ASIENTO_DESDE", "00-0000001", forma, "00-0000001"},
        {"ASIENTO_HASTA", "02-0000009", "Asiento desde mayor a Asiento Hasta", "02-0000009"},
        {"ASIENTO_HASTA", "0310", "", "03-0000010"},
    };
    for (const Validacion& c : casos) {
        SCOPED_TRACE(c.campo + std::string(" ") + c.tecleado);
        auto d = abrir<RP_ASIENTOS>();
        if (QByteArray(c.campo) == "ASIENTO_HASTA")
            d->Caja("ASIENTO_DESDE")->Text("03-0000001");
        escribir(*d, c.campo, QString::fromUtf8(c.tecleado));
        if (*c.mensaje)
            boxes.answer(ui::vbOK);
        enter(*d, c.campo);
        EXPECT_EQ(d->Caja(c.campo)->Text(), QString::fromUtf8(c.queda));
        EXPECT_EQ(d->datoInvalido(), *c.mensaje != 0);
        if (*c.mensaje) {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(cajaConFoco(*d), c.campo);
            // Printing stops at the same box.
            boxes.answer(ui::vbOK);
            pulsar(*d, "PANTALLA");
            EXPECT_EQ(report::openPreviewCount(), 0);
        } else {
            EXPECT_EQ(boxes.count(), 0);
        }
        boxes.clear();
    }
}

TEST_F(Asientos, CapturaDelDialogo)
{
    copiarRecursosDelPrograma();
    auto d = abrir<RP_ASIENTOS>();
    d->Caja("ASIENTO_DESDE")->Text("01-0000001");
    QApplication::processEvents();
    EXPECT_LE(d->BordeDerechoDeLaBarra(), d->ScaleWidth()) << "un botón de la barra queda cortado";
    const QImage imagen = d->grab().toImage();
    EXPECT_TRUE(imagen.save(testsupport::ScreenshotsFolder() + "/RP_ASIENTOS.png", "PNG"));
}

} // namespace
