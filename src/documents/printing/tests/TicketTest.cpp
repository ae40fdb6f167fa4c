#include "documents/printing/Comanderas.h"
#include "documents/printing/FrmMvVentas.h"
#include "documents/printing/ImprimirComprobante.h"
#include "documents/printing/ModImprimeEnComandera.h"
#include "documents/printing/tests/PrintingFixture.h"

#include "platform/serial/MSComm.h"
#include "support/servers/PseudoTerminal.h"
#include "platform/vb/Cp1252.h"

namespace {

const QString kPedido = QStringLiteral("000100000045X");

// The printer's commands, written out here as the printer's manual gives them.
QByteArray Modo(char m, char j) { return QByteArray("\x1b!") + m + QByteArray("\r\x1b" "a") + j; }
const QByteArray kCorte("\x1dV\x00", 3);
QByteArray Ln(const QString& texto) { return vb::EncodeCp1252(texto) + '\n'; }

// The bytes one line per line feed, control bytes and those above 126 as <n>, so that a
// difference shows where it is.
std::string Legible(const QByteArray& bytes)
{
    std::string s;
    for (char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u == '\n')
            s += "<10>\n";
        else if (u < 32 || u > 126)
            s += "<" + std::to_string(u) + ">";
        else
            s += c;
    }
    return s;
}

class TicketTest : public printingtest::PrintingTest {
protected:
    QString extraSql() const override
    {
        return printingtest::ConfiguracionEmpresa()
               + QStringLiteral(
                   "INSERT INTO TA_VENDEDORES (IdVendedor, NOMBRE) VALUES ('   3', 'Juan Pérez');"
                   "INSERT INTO MV_CPTE (TC, IDCOMPROBANTE, TRANSPORTE, IDVENDEDOR, NOMBRE, IMPORTE) VALUES "
                   "('PE', '000100000045X', ' 12 ', '3', ' Mesa doce ', 5350);"
                   "INSERT INTO MA_ARTICULOS (IDARTICULO, DESCRIPCION, PESABLE, TALLEDEFAULT) VALUES "
                   "('P1', 'Parrillada', 0, 'C'), ('B1', 'Cerveza', 0, 'b'), ('E1', 'Pan', 0, NULL),"
                   "('P2', 'Ensalada', 0, 'C'), ('K1', 'Queso', 1, 'C');"
                   "INSERT INTO MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, DESCRIPCION, CANTIDAD, CANTIDADPREPARADA, "
                   "CANTIDADAFACTURAR, IMPORTE) VALUES "
                   "('PE', '000100000045X', 'P1', "
                   "'Parrillada completa para dos con achuras, chorizo, morcilla y ensalada mixta de la casa ok', 2, 1, 0, 4500),"
                   "('PE', '000100000045X', 'B1', 'Cerveza tirada pinta rubia 1', 3, 0, 1, 800),"
                   "('PE', '000100000045X', 'E1', 'Pan', 1, 0, 0, 0),"
                   "('PE', '000100000045X', 'P2', 'Ensalada', 1, 1, 0, 1200),"
                   "('PE', '000100000045X', 'K1', 'Queso', 1, 0, 0, 1.125),"
                   "('PE', '000100000046X', 'P1', 'De otro pedido', 1, 0, 0, 1);"
                   "INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, DestinoDefault) VALUES ('PEBA', 'X', 'Comandera : Barra');");
    }

    void SetUp() override
    {
        printingtest::PrintingTest::SetUp();
        ASSERT_TRUE(pty.ok());
        serial::QuitarDispositivosAsignados();
        serial::AsignarDispositivo(3, pty.path());
        printing::ArchivoComanderas a;
        a.registros.push_back(Registro(QStringLiteral("Cocina"), QStringLiteral("COM3"), QStringLiteral("N")));
        a.registros.push_back(Registro(QStringLiteral("Barra"), QStringLiteral("COM3"), QStringLiteral("S")));
        printing::GrabarComanderas(printing::RutaComanderas(), a);
    }

    void TearDown() override
    {
        serial::QuitarDispositivosAsignados();
        printingtest::PrintingTest::TearDown();
    }

    static printing::RegistroComandera Registro(const QString& nombre, const QString& puerto, const QString& precioAparte)
    {
        printing::RegistroComandera r = printing::RegistroComandera::Nuevo();
        r.ClaveEstacion = printingtest::kEstacion;
        r.NombreComandera = nombre;
        r.PuertoSerie = puerto;
        r.ImprimeTitulo = QStringLiteral("S");
        r.ImprimeDireccion = QStringLiteral("s");
        r.ImprimeTipoNumero = QStringLiteral("S");
        r.ImprimeCliente = QStringLiteral("S");
        r.ImprimePie = QStringLiteral("S");
        r.TextoPie = QStringLiteral("Gracias por su visita");
        r.PrecioAparte = precioAparte;
        return r;
    }

    // Everything up to the items, as the station's switches ask for it.
    static QByteArray Encabezado()
    {
        return Modo(32, 1) + Ln(QStringLiteral("Distribuidora del Plata S.A.")) + Modo(0, 1)
               + Ln(QStringLiteral("Av. Belgrano 1452 - Ciudad Autónoma de Buenos Aires")) + Modo(0, 2) + Ln({})
               + Ln(QStringLiteral("05/03/24 09:07")) + Ln(QStringLiteral("MESA:12  Mozo:Juan Pérez")) + Modo(0, 2)
               + Ln(QStringLiteral("PE 000100000045X")) + Modo(0, 0) + Ln(QStringLiteral("Mesa doce")) + Ln({}) + Ln({});
    }

    testservers::PseudoTerminal pty;
};

TEST_F(TicketTest, AKitchenTicketListsThePendingKitchenItemsWithoutPrices)
{
    printing::ImprimeEnComandera(QStringLiteral("PE"), kPedido, QStringLiteral("Comandera : cocina"), true, false);
    const QByteArray esperado = Encabezado()
                                + Ln(QStringLiteral("1,00  Parrillada completa para do"))
                                + Ln(QStringLiteral("      s con achuras, chorizo, mor"))
                                + Ln(QStringLiteral("      cilla y ensalada mixta de l"))
                                // A weighed article keeps the quantity the order carries.
                                + Ln(QStringLiteral("1,00  Queso"))
                                + Ln({}) + Ln({}) + Modo(32, 2) + Ln({})
                                + Ln({}) + Ln(QStringLiteral("** COCINA **")) + Ln({}) + Ln({})
                                + Ln({}) + Ln({}) + Ln({}) + kCorte;
    EXPECT_EQ(Legible(pty.readAll()), Legible(esperado));
    EXPECT_FALSE(printing::frmMvVentas().MSComm1.PortOpen());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(TicketTest, ABarOrderFromThePrintJobGoesToTheBarPrinter)
{
    // The print job sends an order of the bar to the printer its settings name.
    printingtest::Archivo(QStringLiteral("COMANDA_BAR.rpt"));
    QStringList orden;
    QString formula;
    int destino = -1;
    bool contable = false;
    printing::ImprimirComprobante(QStringLiteral("PEBA"), kPedido, QStringLiteral("0"), QStringLiteral("PEBA"), orden,
                                  formula, {}, destino, false, QString(), QString(), contable, false);
    const QByteArray esperado = Encabezado()
                                + Modo(0, 0) + Ln(QStringLiteral("2,00  Cerveza tirada pinta rubia "))
                                + Ln(QStringLiteral("      1"))
                                + Ln({}) + Ln({}) + Modo(32, 2) + Ln({})
                                + Ln({}) + Ln(QStringLiteral("** BARRA **")) + Ln({}) + Ln({})
                                + Ln({}) + Ln({}) + Ln({}) + kCorte;
    EXPECT_EQ(Legible(pty.readAll()), Legible(esperado));
    EXPECT_TRUE(grabador.impresiones.empty());
    EXPECT_EQ(grabador.fines, std::vector<int>{30});
}

TEST_F(TicketTest, TheWholeOrderCarriesPricesTotalAndFooter)
{
    printing::ImprimeEnComandera(QStringLiteral("PE"), kPedido, QStringLiteral("Comandera :"), false, false);
    const QByteArray esperado = Encabezado()
                                + Ln(QStringLiteral("[2,00 X $ 4500,00] Parri$ 9000,00"))
                                + Ln(QStringLiteral("[3,00 X $ 800,00] Cervez$ 2400,00"))
                                + Ln(QStringLiteral("[1,00 X $ 0,00] Pan     $    0,00"))
                                + Ln(QStringLiteral("[1,00 X $ 1200,00] Ensal$ 1200,00"))
                                + Ln(QStringLiteral("[1,00 X $ 1,13] Queso   $    1,12"))
                                + Ln({}) + Ln({}) + Modo(32, 2) + Ln(QStringLiteral("TOTAL $  5350,00"))
                                + Ln({}) + Ln({}) + Ln({})
                                + Modo(0, 1) + Ln(QStringLiteral("Gracias por su visita"))
                                + Ln({}) + Ln({}) + Ln({}) + kCorte;
    EXPECT_EQ(Legible(pty.readAll()), Legible(esperado));

    // With the price apart, the bracket has a line of its own after a left-aligned mode.
    printing::ImprimeEnComandera(QStringLiteral("PE"), kPedido, QStringLiteral("Comandera :Barra"), false, false);
    const QByteArray barra = pty.readAll();
    EXPECT_TRUE(barra.contains(Modo(0, 0) + Ln(QStringLiteral("[2,00 X $ 4500,00]"))
                               + Ln(QStringLiteral("Parrillada completa para$ 9000,00"))));
}

TEST_F(TicketTest, LineAmountsRoundToTheEvenCent)
{
    const struct {
        const char* precio;
        const char* texto;
        const char* linea;
    } casos[] = {
        {"1,125", "Uno", "Uno                     $    1,12"},
        {"1,135", "Dos", "Dos                     $    1,14"},
        {"12,5", "Un texto de más de veinticuatro", "Un texto de más de veint$   12,50"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.precio);
        const vb::Currency importe = (vb::Currency::parse(QString::fromLatin1(c.precio)) * vb::Currency::fromInteger(1)).rounded(2);
        EXPECT_EQ(printing::LineaConImporte(QString::fromUtf8(c.texto), importe, 33), QString::fromUtf8(c.linea));
    }
}

TEST_F(TicketTest, WithoutAPrinterOrAPortNothingIsPrinted)
{
    // No printer of that name for this station.
    boxes.answer(ui::vbOK);
    printing::ImprimeEnComandera(QStringLiteral("PE"), kPedido, QStringLiteral("Comandera"), false, false);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("No se ha configurado una comandera en este equipo, verifiquelo y vuelva a intentarlo!!!"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Aviso al operador!!! - 7"));
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);

    // A port whose device is no serial line: told with the port as the file holds it.
    printing::ArchivoComanderas a = printing::LeerComanderas(printing::RutaComanderas());
    a.registros[0].PuertoSerie = QStringLiteral("COM7 ");
    a.registros[1].PuertoSerie = QStringLiteral("COM  ");
    printing::GrabarComanderas(printing::RutaComanderas(), a);
    serial::AsignarDispositivo(7, QStringLiteral("/dev/null"));
    boxes.answer(ui::vbOK);
    printing::ImprimeEnComandera(QStringLiteral("PE"), kPedido, QStringLiteral("Comandera : Cocina"), true, false);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Error de Comunicacion con el Puerto seleccionado (COM7 ) verifiquelo y "
                                                "vuelva a intentarlo. EL COMPROBANTE NO SE HA IMPRESO"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Aviso al operador!!"));

    // A port without a number fails before opening: the central error dialog; leaving prints nothing.
    boxes.answer(ui::vbAbort);
    printing::ImprimeEnComandera(QStringLiteral("PE"), kPedido, QStringLiteral("Comandera : Barra"), false, true);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error (13)")));
    EXPECT_TRUE(boxes.last().title.contains(QStringLiteral("ImprimeEnComandera")));
    EXPECT_EQ(pty.readAll(), QByteArray());
    EXPECT_FALSE(printing::frmMvVentas().MSComm1.PortOpen());
}

} // namespace
