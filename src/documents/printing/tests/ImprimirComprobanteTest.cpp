#include "documents/printing/ImprimirComprobante.h"
#include "documents/printing/tests/DemoFixture.h"

namespace {

using printingtest::Archivo;
using printingtest::CarpetaPrograma;
using printingtest::Impresion;

const QString kFactura = QStringLiteral("000100000012A");

class ImprimirComprobanteTest : public printingtest::PrintingTest {
protected:
    QString extraSql() const override
    {
        return printingtest::ConfiguracionEmpresa()
               + QStringLiteral(
                   "INSERT INTO TA_COMPROBANTES (CODIGO, DESCRIPCION, SISTEMA) VALUES "
                   "('FC', 'Factura', 'VENTAS'), ('AS', 'Asiento', 'CONTABLE'), ('AJ', 'Ajuste de stock', 'STOCK');"
                   "INSERT INTO TA_UNIDADNEGOCIO (CODIGO, RAZON_SOCIAL, CUIT, PDV) VALUES "
                   "('   1', 'Casa Central SA', '30-11111111-1', '0001');"
                   "INSERT INTO MV_CPTE (TC, IDCOMPROBANTE, UNEGOCIO, IMPORTE) VALUES ('FC', '000100000012A', '   1', 230.25);"
                   "INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, impresora, CantCopias, CantLineas, DestinoDefault) "
                   "VALUES ('FC', 'A', NULL, '', '2', '0', 'Pantalla');"
                   "INSERT INTO TA_REPORTES (NOMBRE, Archivo, Archivo2, Archivo3, Archivo4) VALUES "
                   "('FC-A', 'FC-A1.rpt', 'FC-A2.rpt', 'FC-A3.rpt', 'FC-A4.rpt');"
                   "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MedioDePago) VALUES ('1110101001', 'Caja', 'EF'),"
                   "('1110301001', 'Visa', 'TJ');"
                   "INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
                   "LETRA_ORIGEN) VALUES ('CBCT', '000100000090X', '0001', '00000090', 'X', '0001', '00000012', 'A');"
                   "INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], IMPORTE, "
                   "TC, SUCURSAL, NUMERO, LETRA) VALUES "
                   "(2, 3, 50, '2025-03-10', '1110101001', 'D', 150, 'CBCT', '0001', '00000090', 'X'),"
                   "(2, 3, 50, '2025-03-10', '1110301001', 'D', 80.25, 'CBCT', '0001', '00000090', 'X'),"
                   "(2, 4, 7, '2025-04-02', '1110101001', 'D', 10, 'RN', '0001', '00000003', 'X'),"
                   "(2, 4, 7, '2025-04-02', '1110301001', 'H', 10, 'RN', '0001', '00000003', 'X');");
    }

    void SetUp() override
    {
        PrintingTest::SetUp();
        for (int i = 1; i <= 4; ++i)
            formularios << Archivo(QStringLiteral("FC-A%1.rpt").arg(i));
    }

    // One job as the send dialog starts it; what it wrote back stays in the members.
    void Imprimir(const QString& tc, const QString& id, const QString& clave = {}, int destinoPedido = -1,
                  bool sinFiltro = false, const QString& archivoFormulario = {}, bool unaCopia = false,
                  const QStringList& formulasDocumento = {})
    {
        destino = destinoPedido;
        esContable = false;
        printing::ImprimirComprobante(tc, id, QStringLiteral("0"), clave.isEmpty() ? tc : clave, orden, formula,
                                      formulasDocumento, destino, sinFiltro, fecha, archivoFormulario, esContable,
                                      unaCopia);
    }

    void Configurar(const QString& impresora, const QString& copias, const QString& destinoDefault)
    {
        Ejecutar(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET impresora = '%1', CantCopias = '%2', DestinoDefault = '%3'")
                     .arg(impresora, copias, destinoDefault));
    }

    QStringList etiquetas(int lugar) const
    {
        QStringList r;
        for (const Impresion& i : grabador.impresiones)
            r << i.formulas.value(lugar);
        return r;
    }

    QStringList formularios;
    QStringList orden;
    QString formula;
    QString fecha;
    int destino = -1;
    bool esContable = false;
};

TEST_F(ImprimirComprobanteTest, AnInvoicePrintsItsCopiesWithTheHeaderFormulasAndThePaymentFooter)
{
    Imprimir(QStringLiteral("FC"), kFactura, {}, -1, false, {}, false,
             {QStringLiteral("Prm_Uno = 'uno'"), QStringLiteral("Prm_Dos = 'dos'")});

    ASSERT_EQ(grabador.asignaciones.size(), 1u);
    EXPECT_EQ(grabador.asignaciones[0],
              (QStringList{QStringLiteral("NombreEmpresa = 'Casa Central SA'"),
                           QStringLiteral("Direccion = 'Av. Belgrano 1452  3 B'"),
                           QStringLiteral("Localidad= 'Ciudad Autónoma de Buenos Aires'"),
                           QStringLiteral("CodigoPostal= 'C1093AAR'"), QStringLiteral("Telefono= 'Telefono:(011) 4383-5520'"),
                           QStringLiteral("Condicion IVA= 'IVA:Responsable Inscripto'"),
                           QStringLiteral("CUIT= 'CUIT:30-11111111-1'"), QStringLiteral("Prm_Uno = 'uno'"),
                           QStringLiteral("Prm_Dos = 'dos'"), QStringLiteral("PieDePagina = 'Su pago: Caja 150 Visa 80,25'"),
                           QString()}));
    EXPECT_EQ(formula, QStringLiteral(" {V_MV_CPTE.TC} = 'FC' AND {V_MV_CPTE.IDCOMPROBANTE} = '000100000012A' AND "
                                      "{V_MV_CPTE.IDCOMPLEMENTO} = 0 AND {Aux_MV_CPte.USUARIO} = 'ESTACION1|operador'"));
    EXPECT_EQ(destino, 0);
    EXPECT_FALSE(esContable);
    EXPECT_EQ(grabador.reportes(), (QStringList{formularios[0], formularios[1]}));
    EXPECT_EQ(etiquetas(3), (QStringList{QStringLiteral("Encabezado = 'ORIGINAL'"), QStringLiteral("Encabezado = 'DUPLICADO'")}));
    for (const Impresion& i : grabador.impresiones) {
        EXPECT_EQ(i.seleccion, formula);
        EXPECT_EQ(i.conexion, app::gConexionReportes);
        EXPECT_EQ(i.formulas.value(0), QStringLiteral("-"));
        EXPECT_EQ(i.subreportes, (QStringList{QString(), QString(), QString()}));
    }
    EXPECT_EQ(grabador.sucesos, (QStringList{QStringLiteral("Asignar"), QStringLiteral("Destino=0"), QStringLiteral("Imprimir"),
                                             QStringLiteral("Imprimir"), QStringLiteral("Fin=30")}));

    // A caller's selection comes first; without the document filter only the type is joined.
    formula = QStringLiteral("{V_MV_CPTE.FECHA} >= Date(2025,1,1)");
    Imprimir(QStringLiteral("FC"), kFactura, {}, -1, true);
    EXPECT_EQ(formula, QStringLiteral("{V_MV_CPTE.FECHA} >= Date(2025,1,1) AND  {V_MV_CPTE.TC} = 'FC'"));
}

TEST_F(ImprimirComprobanteTest, AccountingVouchersShowTheirJournalEntriesInstead)
{
    fecha = QStringLiteral("02/04/2025");
    Imprimir(QStringLiteral("RN"), QStringLiteral("000100000003X"));
    EXPECT_TRUE(esContable);
    EXPECT_TRUE(grabador.asignaciones.empty());
    EXPECT_EQ(grabador.reportes(), QStringList{QStringLiteral("Asientos")});
    EXPECT_EQ(grabador.fines, std::vector<int>{10});

    grabador.impresiones.clear();
    Imprimir(QStringLiteral("RN"), QStringLiteral("000100000003X"), {}, -1, false, QStringLiteral("asientos con centro de costo"));
    EXPECT_EQ(grabador.reportes(), QStringList{QStringLiteral("AsientoCCosto")});

    // A type the table marks as an accounting one.
    grabador.impresiones.clear();
    Imprimir(QStringLiteral("AS"), QStringLiteral("000100000099X"));
    EXPECT_TRUE(esContable);
    EXPECT_TRUE(grabador.impresiones.empty());
    EXPECT_TRUE(grabador.asignaciones.empty());
}

TEST_F(ImprimirComprobanteTest, HeaderAndTaxFormulasByType)
{
    // Report files are not what this is about.
    boxes.acceptAll();
    // "IR" gets neither; a stock document none at all; the key "RMC" leaves the tax ones out.
    Imprimir(QStringLiteral("IR"), QStringLiteral("000100000001X"));
    EXPECT_EQ(grabador.asignaciones.back(), QStringList{QString()});
    formula.clear();
    Imprimir(QStringLiteral("AJ"), QStringLiteral("000100000001X"), {}, -1, false, {}, false, {QStringLiteral("Prm = '1'")});
    EXPECT_EQ(grabador.asignaciones.back(), QStringList{QString()});
    EXPECT_EQ(formula, QStringLiteral(" {V_MV_STOCK.TC} = 'AJ' AND {V_MV_STOCK.IDCOMPROBANTE} = '000100000001X' "));
    Imprimir(QStringLiteral("RM"), QStringLiteral("000100000001X"), QStringLiteral("RMC"));
    EXPECT_EQ(grabador.asignaciones.back().size(), 6);
    EXPECT_TRUE(grabador.asignaciones.back()[4].startsWith(QStringLiteral("Telefono=")));

    // Missing settings put a single blank in their places.
    Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE IN ('PISO', 'DEPARTAMENTO', 'TELEFONO')"));
    Imprimir(QStringLiteral("T3"), QStringLiteral("000100000001X"));
    EXPECT_EQ(grabador.asignaciones.back().mid(1, 4),
              (QStringList{QStringLiteral("Direccion = 'Av. Belgrano 1452") + QString(5, QLatin1Char(' ')) + QStringLiteral("'"),
                           QStringLiteral("Localidad= 'Ciudad Autónoma de Buenos Aires'"),
                           QStringLiteral("CodigoPostal= 'C1093AAR'"), QStringLiteral("Telefono= 'Telefono:'")}));
    EXPECT_EQ(grabador.asignaciones.back().size(), 6);  // no tax formulas for "T3"
}

TEST_F(ImprimirComprobanteTest, ElectronicInvoicesCarryTheirCopyLabelInThePostalCodePlace)
{
    Ejecutar(QStringLiteral("INSERT INTO MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE, CAE) VALUES ('FC', '000100000012A', "
                            "'75123456789012');"
                            "INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('copias_efactura', '3')"));
    Imprimir(QStringLiteral("FC"), kFactura);
    ASSERT_EQ(grabador.impresiones.size(), 3u);
    EXPECT_EQ(grabador.reportes(), formularios.mid(0, 3));
    EXPECT_EQ(grabador.impresiones[0].formulas,
              (QStringList{QStringLiteral("NombreEmpresa='Casa Central SA'"),
                           QStringLiteral("Localidad='Ingresos Brutos: 901-548213-7'"),
                           QStringLiteral("Direccion='Inicio de Actividades: 01/03/2009'"),
                           QStringLiteral("Encabezado='Av. Belgrano 1452 (C1093AAR) Ciudad Autónoma de Buenos Aires - Buenos "
                                          "Aires Tel:(011) 4383-5520'"),
                           QStringLiteral("CodigoPostal='ORIGINAL'")}));
    EXPECT_EQ(etiquetas(4), (QStringList{QStringLiteral("CodigoPostal='ORIGINAL'"), QStringLiteral("CodigoPostal='DUPLICADO'"),
                                         QStringLiteral("CodigoPostal='TRIPLICADO'")}));

    grabador.impresiones.clear();
    Imprimir(QStringLiteral("FC"), kFactura, {}, -1, false, {}, true);
    EXPECT_EQ(grabador.impresiones.size(), 1u);

    // Without the setting, one copy.
    Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'copias_efactura'"));
    grabador.impresiones.clear();
    Imprimir(QStringLiteral("FC"), kFactura);
    EXPECT_EQ(grabador.impresiones.size(), 1u);
}

TEST_F(ImprimirComprobanteTest, TheDefaultDestination)
{
    const struct {
        const char* destinoDefault;
        int destino;
        int impresiones;
    } casos[] = {
        {"Pantalla", 0, 2},           {"Ninguno", 0, 2}, {"", 0, 2}, {"E-M@ail", 3, 2}, {"impresora", 1, 2},
        {"Selectivo", 0, 0},          {"Controlador Fiscal:", 0, 0},
        {"Controlador Fiscal: 1", 0, 2},  // more text after it is no "no print" case
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.destinoDefault);
        Configurar(QString(), QStringLiteral("2"), QString::fromLatin1(c.destinoDefault));
        grabador.impresiones.clear();
        grabador.asignaciones.clear();
        grabador.fines.clear();
        Imprimir(QStringLiteral("FC"), kFactura);
        EXPECT_EQ(destino, c.destino);
        EXPECT_EQ(int(grabador.impresiones.size()), c.impresiones);
        EXPECT_EQ(grabador.asignaciones.size(), 1u);
        EXPECT_EQ(grabador.fines, std::vector<int>{30});
    }
    // A destination asked for is kept.
    Configurar(QString(), QStringLiteral("1"), QStringLiteral("Pantalla"));
    Imprimir(QStringLiteral("FC"), kFactura, {}, 1);
    EXPECT_EQ(destino, 1);
}

TEST_F(ImprimirComprobanteTest, ThePrinterIsChosenAgainBeforeEachCopy)
{
    Configurar(QStringLiteral(" HP LaserJet | LPT1: "), QStringLiteral("2"), QStringLiteral("Impresora"));
    Imprimir(QStringLiteral("FC"), kFactura);
    const QStringList eleccion{QStringLiteral("Controlador=HP LaserJet"), QStringLiteral("Nombre=HP LaserJet"),
                               QStringLiteral("Puerto=LPT1:")};
    const QStringList esperados = QStringList{QStringLiteral("Asignar"), QStringLiteral("Destino=1")} + eleccion + eleccion
                                  + QStringList{QStringLiteral("Imprimir")} + eleccion
                                  + QStringList{QStringLiteral("Imprimir"), QStringLiteral("Fin=30")};
    EXPECT_EQ(grabador.sucesos, esperados);

    // A printer named without its port.
    grabador.sucesos.clear();
    Configurar(QStringLiteral("Epson"), QStringLiteral("1"), QStringLiteral("Impresora"));
    Imprimir(QStringLiteral("FC"), kFactura);
    EXPECT_EQ(grabador.sucesos.mid(2, 3), (QStringList{QStringLiteral("Controlador=Epson"), QStringLiteral("Nombre=Epson"),
                                                       QStringLiteral("Puerto=")}));
}

TEST_F(ImprimirComprobanteTest, CopiesTakeTheirOwnFormsAndLabels)
{
    Configurar(QString(), QStringLiteral("5"), QStringLiteral("Impresora"));
    Imprimir(QStringLiteral("FC"), kFactura);
    EXPECT_EQ(grabador.reportes(), formularios + QStringList{formularios[3]});
    EXPECT_EQ(etiquetas(3), (QStringList{QStringLiteral("Encabezado = 'ORIGINAL'"), QStringLiteral("Encabezado = 'DUPLICADO'"),
                                         QStringLiteral("Encabezado = 'TRIPLICADO'"), QStringLiteral("Encabezado = 'TRIPLICADO'"),
                                         QStringLiteral("Encabezado = 'TRIPLICADO'")}));

    // The preview shows each run of equal forms once.
    Configurar(QString(), QStringLiteral("3"), QStringLiteral("Pantalla"));
    Ejecutar(QStringLiteral("UPDATE TA_REPORTES SET Archivo2 = 'FC-A1.rpt', Archivo3 = 'FC-A1.rpt'"));
    grabador.impresiones.clear();
    Imprimir(QStringLiteral("FC"), kFactura);
    EXPECT_EQ(grabador.reportes(), QStringList{formularios[0]});
    Ejecutar(QStringLiteral("UPDATE TA_REPORTES SET Archivo2 = 'FC-A2.rpt', Archivo3 = 'FC-A1.rpt'"));
    grabador.impresiones.clear();
    Imprimir(QStringLiteral("FC"), kFactura);
    EXPECT_EQ(grabador.reportes(), (QStringList{formularios[0], formularios[1], formularios[0]}));

    // A copy whose form has gone is told and skipped; the others print.
    QFile::remove(formularios[1]);
    grabador.impresiones.clear();
    boxes.answer(ui::vbOK).answer(ui::vbOK);
    Imprimir(QStringLiteral("FC"), kFactura);
    // The choice announces the missing file and takes the document's own, which is missing too.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.boxes()[1].text, QStringLiteral("No se encuentra el Formulario ") + CarpetaPrograma()
                                         + QStringLiteral("FC-A.rpt"));
    EXPECT_EQ(boxes.boxes()[1].title, QStringLiteral("Atención"));
    EXPECT_EQ(boxes.boxes()[1].icon, ui::vbInformation);
    EXPECT_EQ(grabador.reportes(), (QStringList{formularios[0], formularios[0]}));
    EXPECT_EQ(etiquetas(3), (QStringList{QStringLiteral("Encabezado = 'ORIGINAL'"), QStringLiteral("Encabezado = 'TRIPLICADO'")}));
}

TEST_F(ImprimirComprobanteTest, OneNamedFileIsPrintedOnceWhateverTheCopies)
{
    Configurar(QString(), QStringLiteral("3"), QStringLiteral("Pantalla"));
    const QString otro = Archivo(QStringLiteral("Especial.rpt"));
    Imprimir(QStringLiteral("FC"), kFactura, {}, -1, false, otro);
    ASSERT_EQ(grabador.impresiones.size(), 1u);
    // The working key, which the type's choice made its first form.
    EXPECT_EQ(grabador.impresiones[0].reporte, formularios[0]);
    EXPECT_EQ(grabador.impresiones[0].formulas, (QStringList(5, QStringLiteral("-"))));

    grabador.impresiones.clear();
    boxes.answer(ui::vbOK);
    Imprimir(QStringLiteral("FC"), kFactura, {}, -1, false, QStringLiteral("NoEsta.rpt"));
    EXPECT_TRUE(grabador.impresiones.empty());
    EXPECT_EQ(boxes.last().text, QStringLiteral("No se encuentra el Formulario NoEsta.rpt"));
}

TEST_F(ImprimirComprobanteTest, SelectionSortAndReportByType)
{
    for (const char* n : {"OP-X", "ParteConsumoPE", "IR-OC", "COMANDA", "COMANDA_BAR", "RP_MV_3ros", "RP_Liq_Com",
                          "OPG-X", "LiqOPG", "CB-X", "AutOT", "FCC-A", "OT-X", "OT-X2"})
        Archivo(QLatin1String(n) + QStringLiteral(".rpt"));
    const QString id = QStringLiteral("000100000001X");
    const QString ida = QStringLiteral("000100000001A");
    const QString f = QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '000100000001X'");
    const QString k = QStringLiteral("'ESTACION1|operador'");
    const QString previa = QStringLiteral("{X.Y} = 1");
    struct Caso {
        QString tc, id, clave;
        bool sinFiltro;
        QString formula;  // after the job
        QStringList orden;
        QString reporte;  // the first print
        QStringList subreportes = {QString(), QString(), QString()};
    };
    const QString carpeta = CarpetaPrograma();
    const Caso casos[] = {
        {"OP", id, "OP", false, previa + " AND  {V_MV_CPTE.TC} = 'OP' AND " + f + " ", {"+{V_Mv_CpteInsumos.Id}", "+{b}"},
         carpeta + "OP-X.rpt", {"opSub", "", ""}},
        {"PE", id, "PE", false, previa, {"", "+{b}"}, carpeta + "ParteConsumoPE.rpt"},
        {"IR", id, "IR", false, previa + " AND  {V_MV_STOCK.TC} = 'IR' AND {V_MV_STOCK.IDCOMPROBANTE} = '000100000001X' ",
         {"", "+{b}"}, carpeta + "IR-OC.rpt"},
        {"PEBA", id, "PEBA", true, previa + " AND " + f + " AND {V_MV_CPTE.TC} = 'PE'", {"+{a}", "+{b}"},
         carpeta + "COMANDA_BAR.rpt"},
        {"T3", id, "T3", false, "({v_mv_cpte.tc} = 'OT') and (" + f + " )", {"+{a}", "+{b}"}, carpeta + "RP_MV_3ros.rpt"},
        {"T3", id, "T3", true, previa, {"+{a}", "+{b}"}, carpeta + "RP_MV_3ros.rpt"},
        {"LQ", id, "LQ", true, f + " AND {V_MV_CPTE.TC} = 'OT'", {"+{a}", "+{b}"}, carpeta + "RP_Liq_Com.rpt"},
        {"OPG", id, "LiqOPG", false, "{V_MV_CPTE.TC} = 'OPG' AND  " + f, {"+{a}", "+{b}"}, carpeta + "OPG-X.rpt"},
        {"PG", id, "RETIGAN", false,
         "{AUX_MV_CPTE.TC} = 'PG' AND {AUX_MV_CPTE.USUARIO} = " + k
             + " AND  {AUX_MV_CPTE.IDCOMPROBANTE} = '000100000001X' AND {AUX_MV_CPTE.IDCOMPLEMENTO} = 0",
         {"+{a}", "+{b}"}, carpeta + "LiqOPG.rpt"},
        {"CB", id, "CB", true,
         previa + " AND  {AUX_MV_CPTE.TC} = 'CB' AND  {AUX_MV_CPTE.IDCOMPROBANTE} = '000100000001X' AND "
                  "{AUX_MV_CPTE.IDCOMPLEMENTO} = 0 AND  {AUX_MV_CPTE.USUARIO} = " + k,
         {""}, carpeta + "CB-X.rpt"},
        {"AutOt", id, "AutOt", false,
         previa + " AND  {V_MV_CPTE.TC} = 'OT' AND " + f + " AND {V_MV_CPTE.IDCOMPLEMENTO} = 0 AND {Aux_MV_CPte.USUARIO} = " + k,
         {"+{Aux_Mv_Cpte.ID}", "+{b}"}, carpeta + "AutOT.rpt"},
        {"FCC", ida, "FCC", true,
         previa + " AND {C_MV_CPTE.IDCOMPROBANTE} = '000100000001A' AND {C_MV_CPTE.TC} = 'FCC'", {"+{a}", "+{b}"},
         carpeta + "FCC-A.rpt", {"RP_CPTESER", "", "RP_CpteObs"}},
        {"OT", id, "OT2", true, previa + " AND  {V_MV_CPTE.TC} = 'OT'", {"+{a}", "+{b}"}, carpeta + "OT-X2.rpt"},
        {"OT", id, "OT", true, previa + " AND  {V_MV_CPTE.TC} = 'OT'", {"+{a}", "+{b}"}, carpeta + "OT-X.rpt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.tc + " " + c.clave).toStdString());
        formula = previa;
        orden = QStringList{QStringLiteral("+{a}"), QStringLiteral("+{b}")};
        grabador.impresiones.clear();
        Imprimir(c.tc, c.id, c.clave, 0, c.sinFiltro);
        EXPECT_EQ(formula, c.formula);
        EXPECT_EQ(orden, c.orden);
        ASSERT_FALSE(grabador.impresiones.empty());
        EXPECT_EQ(grabador.impresiones[0].reporte, c.reporte);
        EXPECT_EQ(grabador.impresiones[0].orden, c.orden);
        EXPECT_EQ(grabador.impresiones[0].subreportes, c.subreportes);
    }
    EXPECT_EQ(boxes.count(), 0);

    // A type of no case changes nothing, and with no form to print says so.
    formula = previa;
    orden = QStringList{QStringLiteral("+{a}")};
    grabador.impresiones.clear();
    boxes.answer(ui::vbOK);
    Imprimir(QStringLiteral("XX"), id);
    EXPECT_EQ(formula, previa);
    EXPECT_EQ(orden, QStringList{QStringLiteral("+{a}")});
    EXPECT_TRUE(grabador.impresiones.empty());
    EXPECT_EQ(boxes.last().text, QStringLiteral("No se encuentra el Formulario "));
}

TEST_F(ImprimirComprobanteTest, TextsInTheSelectionCannotEndTheirQuotes)
{
    Archivo(QStringLiteral("FC.RPT"));
    Imprimir(QStringLiteral("FC"), QStringLiteral("0001' OR 'x'='x"), {}, 0);
    EXPECT_TRUE(formula.contains(QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '0001'' OR ''x''=''x'")));
    // The complement goes in unquoted, so it must be a number; the job reports it and leaves.
    formula.clear();
    grabador.fines.clear();
    boxes.answer(ui::vbAbort);
    destino = -1;
    printing::ImprimirComprobante(QStringLiteral("FC"), kFactura, QStringLiteral("0 OR 1=1"), QStringLiteral("FC"), orden,
                                  formula, {}, destino, false, fecha, QString(), esContable, false);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error (13)")));
    EXPECT_EQ(formula, QStringLiteral(" {V_MV_CPTE.TC} = 'FC'"));
    EXPECT_TRUE(grabador.fines.empty());

    // Ignoring it leaves that one condition out and goes on to print.
    formula.clear();
    grabador.impresiones.clear();
    boxes.answer(ui::vbIgnore);
    printing::ImprimirComprobante(QStringLiteral("FC"), kFactura, QStringLiteral("0 OR 1=1"), QStringLiteral("FC"), orden,
                                  formula, {}, destino, false, fecha, QString(), esContable, true);
    EXPECT_EQ(formula, QStringLiteral(" {V_MV_CPTE.TC} = 'FC'"));
    EXPECT_EQ(grabador.impresiones.size(), 1u);
    EXPECT_EQ(grabador.fines, std::vector<int>{30});
}

TEST_F(ImprimirComprobanteTest, TheInvoiceReachesAPdfWithItsLines)
{
    printingtest::CopiarReportes();
    Ejecutar(QStringLiteral(
        "UPDATE TA_REPORTES SET Archivo = 'FC-A.rpt', Archivo2 = NULL, Archivo3 = NULL, Archivo4 = NULL;"
        "INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION, SIMBOLO) VALUES ('   1', 'Pesos', '$');"
        "UPDATE MV_CPTE SET SUCURSAL = '0001', NUMERO = '00000012', LETRA = 'A', CODCPTEAFIP = 1, FECHA = '2025-03-10', "
        "NOMBRE = 'Supermercados del Sur SA', DIRECCION = 'Mitre 250', "
        "DOCUMENTONUMERO = '30-70000001-5', IMPORTE_S_IVA = 190.29, IVA = 39.96, IMPORTE = 230.25;"
        "INSERT INTO MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE, CAE) VALUES ('FC', '000100000012A', '75123456789012');"
        "INSERT INTO AUX_MV_CPTE (TC, USUARIO, TIPO, IDCOMPROBANTE, IDCOMPLEMENTO, COLUMNA1, COLUMNA2, COLUMNA4, COLUMNA5, "
        "COLUMNA6, IMPORTEENLETRAS) VALUES "
        "('FC', 'ESTACION1|operador', '', '000100000012A', 0, NULL, NULL, NULL, NULL, NULL, ' doscientos treinta'),"
        "('FC', 'ESTACION1|operador', 'IN', '000100000012A', 0, 'A-002', 'Yerba mate 1 kg', '2', '45,10', '90,20', "
        "' doscientos treinta'),"
        "('FC', 'ESTACION1|operador', 'IN', '000100000012A', 0, 'A-001', 'Aceite de girasol 900 ml', '3', '33,36', "
        "'100,09', ' doscientos treinta'),"
        "('FC', 'OTRA|persona', 'IN', '000100000012A', 0, 'Z-999', 'De otra estación', '1', '1', '1', ' uno')"));
    const QString pdf = CarpetaPrograma() + QStringLiteral("factura.pdf");
    QFile::remove(pdf);
    report::gDllPrint().AsignarPropiedad(QStringLiteral("PrintFileName"), pdf);
    report::gDllPrint().AsignarPropiedad(QStringLiteral("PrintFileType"), 31);
    grabador.reenviar = true;
    Imprimir(QStringLiteral("FC"), kFactura, {}, report::gDllPrint().DestinoArchivo(), false, {}, true);
    ASSERT_TRUE(QFileInfo::exists(pdf)) << report::gDllPrint().ultimoMensaje().toStdString();
    const QString texto = printingtest::Compacto(testsupport::PdfText(pdf));
    for (const char* esperado : {"Casa Central SA", "FACTURA", "ORIGINAL", "COD. 01", "CUIT:30-11111111-1",
                                 "Inicio de Actividades: 01/03/2009", "Ingresos Brutos: 901-548213-7",
                                 "IVA:Responsable Inscripto", "Nº 0001-00000012", "Fecha de emisión: 10/03/2025",
                                 "Señor(es): Supermercados del Sur SA", "Domicilio: Mitre 250", "CAE Nº 75123456789012",
                                 "Son: doscientos treinta", "Su pago: Caja 150 Visa 80,25", "Importe neto $ 190,29",
                                 "IVA $ 39,96", "TOTAL $ 230,25"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // The lines in the order they were written, this station's only.
    const qsizetype yerba = texto.indexOf(QStringLiteral("Yerba mate 1 kg"));
    const qsizetype aceite = texto.indexOf(QStringLiteral("Aceite de girasol 900 ml"));
    EXPECT_GE(yerba, 0);
    EXPECT_GT(aceite, yerba);
    EXPECT_FALSE(texto.contains(QStringLiteral("De otra estación")));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("A-002\\s+Yerba mate 1 kg\\s+2,00\\s+45,10\\s+90,20"))))
        << texto.toStdString();
}

// A runner whose next prints fail, as a printer that stops answering does.
class GrabadorQueFalla : public printingtest::Grabador {
public:
    int fallas = 0;
    bool Imprimir(const QString& reporte, const QStringList& orden, const QString& seleccion, const QString& conexion,
                  const QVariantList& formulas, const QString& s1, const QString& s2, const QString& s3) override
    {
        if (fallas > 0) {
            --fallas;
            throw vb::VbError(20540, QStringLiteral("La impresora no responde"), QStringLiteral("Reporte"));
        }
        return Grabador::Imprimir(reporte, orden, seleccion, conexion, formulas, s1, s2, s3);
    }
};

TEST_F(ImprimirComprobanteTest, AJobLeftOnAnErrorTakesItsFormulasWithIt)
{
    Archivo(QStringLiteral("FORMULAS.rpt"),
            "source table V_MV_CPTE\njoin left AUX_MV_CPTE on AUX_MV_CPTE.TC = V_MV_CPTE.TC\n"
            "title \"Pago: [{@Prm_ImporteMP}] Empresa: [{@NombreEmpresa}]\"\ncolumn {V_MV_CPTE.TC} width 80\n");
    Ejecutar(QStringLiteral("UPDATE TA_REPORTES SET Archivo = 'FORMULAS.rpt', Archivo2 = NULL, Archivo3 = NULL, Archivo4 = NULL"));
    GrabadorQueFalla impresora;
    impresora.reenviar = true;
    printing::InstalarEjecutor(&impresora);

    // The first job is left when its print fails: its formulas were already with the runner.
    impresora.fallas = 1;
    boxes.answer(ui::vbAbort);
    Imprimir(QStringLiteral("FC"), kFactura, {}, report::gDllPrint().DestinoArchivo(), false, {}, true,
             {QStringLiteral("Prm_ImporteMP = '999,00'")});
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("La impresora no responde")));
    EXPECT_EQ(impresora.fines, std::vector<int>{30});

    // The next print of the process shows its own formulas only.
    const QString pdf = CarpetaPrograma() + QStringLiteral("siguiente.pdf");
    QFile::remove(pdf);
    report::gDllPrint().AsignarPropiedad(QStringLiteral("PrintFileName"), pdf);
    report::gDllPrint().AsignarPropiedad(QStringLiteral("PrintFileType"), 31);
    Imprimir(QStringLiteral("FC"), kFactura, {}, report::gDllPrint().DestinoArchivo(), false, {}, true);
    ASSERT_TRUE(QFileInfo::exists(pdf)) << report::gDllPrint().ultimoMensaje().toStdString();
    const QString texto = testsupport::PdfText(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Pago: [] Empresa: [Casa Central SA]"))) << texto.toStdString();
    EXPECT_EQ(impresora.fines, (std::vector<int>{30, 30}));
}

} // namespace
