#pragma once

// The one small ledger every golden report page is printed from, and the fixture that prints a
// report dialog's report and compares its pages with their reference.

#include "Golden.h"

#include "reports/common/tests/DialogFixture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>

#include <functional>

namespace golden {

// A ledger that can be added up by hand: "Comercial Ejemplo S.R.L.", exercise 1 (2025), a chart of
// six levels (widths 1, 1, 1, 2, 2 and 3) with one postable account under each chapter (and a
// fixed-asset account with its accumulated depreciation), two business units, two cost centres, a
// second currency (dollars at 100 pesos, 90 on 15/01 and 125 on 20/01), the adjustment indices of
// 2025 (the first: 100 in January, 110 in February, 121 in March, then up by 5 a month; capital,
// sales and expenses are the accounts adjusted), a fixed asset with one improvement and its
// depreciation of the year, a cash-flow structure over the first quarter on the cash account, and
// the rows the sub-journal build leaves for ADMIN (and one of another user). The entries, all in 2025:
//   02/01 opening           Caja 10.000,00 D         Capital 10.000,00 H
//   10/01 purchase FCC      Rodados 6.000,00 D       Proveedor Beta 6.000,00 H
//   15/01 sale FC           Cliente Alfa 1.210,50 D  Ventas 1.210,50 H
//   20/01 expense           Gastos 300,25 D          Caja 300,25 H   (cost centres 1: 200,25, 2: 100,00)
//   31/01 summary entry     Caja 7.777,77 D          Ventas 7.777,77 H  (left out of every book and balance)
//   10/02 collection        Caja 1.000,00 D          Cliente Alfa 1.000,00 H
//   15/02 purchase FCC      Gastos 450,00 D          Proveedor Beta 450,00 H (cost centre 2)
//   28/02 proforma FP       Cliente Alfa 99,99 D     Ventas 99,99 H
//   01/03 improvement FCC   Rodados 1.000,00 D       Proveedor Beta 1.000,00 H
//   05/03 sale FC, unit 2   Caja 500,00 D            Ventas 500,00 H
//   30/12 depreciation      Amortizaciones 1.400,00 D  Amortización acumulada 1.400,00 H
//   31/12 closing           Ventas 1.810,49 D, Capital 339,76 D   Gastos 750,25 H, Amortizaciones 1.400,00 H
// Debits and credits of the year: 24.110,99 each (the summary entry left out); the loss of the
// year is 339,76.
inline QString LibroGolden()
{
    return QStringLiteral(R"SQL(
INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES
 ('NOMBRE', 'Comercial Ejemplo S.R.L.'), ('PERIODO', '1'),
 ('DIGITOS_CAPITULO', '1'), ('DIGITOS_SUBCAPITULO', '1'), ('DIGITOS_RUBRO', '1'),
 ('DIGITOS_SUBRUBRO', '2'), ('DIGITOS_CUENTA', '2'), ('DIGITOS_SUBCUENTA', '3'),
 ('USAMULTILESMONEDAS', 'SI'), ('USAFACTURAPROFORMA', 'SI'),
 ('NOMBRE_INDICE1', 'Índice FACPCE'), ('NOMBRE_INDICE2', 'Mayoristas'), ('NOMBRE_INDICE3', 'Consumidor'),
 ('NOMBRE_INDICE4', 'Construcción');
INSERT INTO TA_USUARIOS (NOMBRE, DESCRIPCION, Administrador, ADMINCENTRAL, VerProforma, UNegocio) VALUES
 ('ADMIN', 'Administrador', 1, 1, 1, '   1');
INSERT INTO MV_EJERCICIOS (PERIODO, DESCRIPCION, [FECHA DESDE], [FECHA HASTA], Cerrado, Cancelacion, Cierre) VALUES
 (1, 'Ejercicio 2025', '2025-01-01', '2025-12-31', 0, 0, 0);
INSERT INTO TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION) VALUES ('   1', 'Casa Central'), ('   2', 'Sucursal Norte');
INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('   1', 'Administración'), ('   2', 'Ventas');
INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('   1', 'Pesos'), ('   2', 'Dólares');
INSERT INTO TA_COTIZACION (ID, FECHA_HORA, MONEDA1, MONEDA2) VALUES
 (1, '2025-01-02 10:30:00', 1, 100), (2, '2025-01-15 10:00:00', 1, 90), (3, '2025-01-20 10:30:00', 1, 125),
 (4, '2025-02-10 10:30:00', 1, 100), (5, '2025-02-15 10:30:00', 1, 100), (6, '2025-02-28 10:30:00', 1, 100),
 (7, '2025-03-05 10:30:00', 1, 100), (8, '2025-12-31 10:30:00', 1, 100), (9, '2025-01-10 10:30:00', 1, 100),
 (10, '2025-03-01 10:30:00', 1, 100), (11, '2025-12-30 10:30:00', 1, 100);
INSERT INTO MA_INDAJUSTE (ANIO, MES, INDICE1, INDICE2, INDICE3, INDICE4) VALUES
 (2025, 1, 100, 100, 100, 100), (2025, 2, 110, 102, 101, 100.5), (2025, 3, 121, 104.04, 102.01, 101),
 (2025, 4, 125, 106, 103, 101.5), (2025, 5, 130, 108, 104, 102), (2025, 6, 135, 110, 105, 102.5),
 (2025, 7, 140, 112, 106, 103), (2025, 8, 145, 114, 107, 103.5), (2025, 9, 150, 116, 108, 104),
 (2025, 10, 155, 118, 109, 104.5), (2025, 11, 160, 120, 110, 105), (2025, 12, 165, 122, 111, 105.5);
INSERT INTO TA_COMPROBANTES (CODIGO, DESCRIPCION, SISTEMA) VALUES
 ('AS', 'Asiento manual', '1'), ('FC', 'Factura de venta', '2'), ('FCC', 'Factura de compra', '3'),
 ('FP', 'Factura proforma', '4'), ('CB', 'Cobranza', '5');
INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo, TIPOVISTA) VALUES
 ('1', 'ACTIVO', 1, NULL), ('11', 'ACTIVO CORRIENTE', 1, NULL), ('111', 'CAJA Y BANCOS', 1, NULL),
 ('11101', 'Caja', 1, NULL), ('1110101', 'Caja', 1, NULL), ('1110101001', 'Caja central', 0, NULL),
 ('113', 'CRÉDITOS POR VENTAS', 1, NULL), ('11301', 'Deudores por ventas', 1, NULL),
 ('1130101', 'Clientes', 1, NULL), ('1130101001', 'Cliente Alfa S.A.', 0, 'CL'),
 ('2', 'PASIVO', 1, NULL), ('21', 'PASIVO CORRIENTE', 1, NULL), ('211', 'DEUDAS COMERCIALES', 1, NULL),
 ('21101', 'Proveedores', 1, NULL), ('2110101', 'Proveedores', 1, NULL),
 ('2110101001', 'Proveedor Beta S.R.L.', 0, 'PR'),
 ('3', 'PATRIMONIO NETO', 1, NULL), ('31', 'APORTES DE LOS PROPIETARIOS', 1, NULL), ('311', 'CAPITAL', 1, NULL),
 ('31101', 'Capital', 1, NULL), ('3110101', 'Capital', 1, NULL), ('3110101001', 'Capital suscripto', 0, NULL),
 ('4', 'RESULTADOS POSITIVOS', 1, NULL), ('41', 'INGRESOS', 1, NULL), ('411', 'VENTAS', 1, NULL),
 ('41101', 'Ventas', 1, NULL), ('4110101', 'Ventas de mercaderías', 1, NULL), ('4110101001', 'Ventas', 0, NULL),
 ('5', 'RESULTADOS NEGATIVOS', 1, NULL), ('52', 'GASTOS', 1, NULL), ('521', 'GASTOS OPERATIVOS', 1, NULL),
 ('52101', 'Gastos generales', 1, NULL), ('5210101', 'Gastos de administración', 1, NULL),
 ('5210101001', 'Gastos varios', 0, NULL), ('5210101002', 'Amortizaciones de bienes de uso', 0, NULL),
 ('12', 'ACTIVO NO CORRIENTE', 1, NULL), ('121', 'BIENES DE USO', 1, NULL), ('12101', 'Rodados', 1, NULL),
 ('1210101', 'Rodados', 1, NULL), ('1210101001', 'Rodados - valor de origen', 0, 'BN'),
 ('1210101002', 'Rodados - amortización acumulada', 0, NULL);
UPDATE MA_CUENTAS SET BIENES = 1, CODIGO_DEPREC_ACUMULADA = '1210101002', CODIGO_DEPREC_EJERCICIO = '5210101002'
 WHERE CODIGO = '1210101001';
UPDATE MA_CUENTAS SET AJUSTE = 1 WHERE CODIGO IN ('3110101001', '4110101001', '5210101001');
INSERT INTO MV_ASIENTOS (ID, PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], IMPORTE, TC, LETRA,
                         SUCURSAL, NUMERO, DETALLE, UNEGOCIO, ESRESUMEN, ESCIERRE, ES_SALDO_APERTURA) VALUES
 (1, 1, 1, 1, '2025-01-02', '1110101001', 'D', 10000.00, 'AS', NULL, NULL, NULL, 'Aporte inicial', '   1', 0, 0, 1),
 (2, 1, 1, 1, '2025-01-02', '3110101001', 'H', 10000.00, 'AS', NULL, NULL, NULL, 'Aporte inicial', '   1', 0, 0, 1),
 (3, 1, 1, 2, '2025-01-15', '1130101001', 'D', 1210.50, 'FC', 'A', '0001', '00000001', 'Venta a Alfa', '   1', 0, 0, 0),
 (4, 1, 1, 2, '2025-01-15', '4110101001', 'H', 1210.50, 'FC', 'A', '0001', '00000001', 'Venta a Alfa', '   1', 0, 0, 0),
 (5, 1, 1, 3, '2025-01-20', '5210101001', 'D', 300.25, 'AS', NULL, NULL, NULL, 'Gastos de enero', '   1', 0, 0, 0),
 (6, 1, 1, 3, '2025-01-20', '1110101001', 'H', 300.25, 'AS', NULL, NULL, NULL, 'Gastos de enero', '   1', 0, 0, 0),
 (7, 1, 1, 4, '2025-01-31', '1110101001', 'D', 7777.77, 'ÿRS', NULL, NULL, NULL, 'Resumen de ventas', '   1', 1, 0, 0),
 (8, 1, 1, 4, '2025-01-31', '4110101001', 'H', 7777.77, 'ÿRS', NULL, NULL, NULL, 'Resumen de ventas', '   1', 1, 0, 0),
 (9, 1, 2, 1, '2025-02-10', '1110101001', 'D', 1000.00, 'CB', 'X', '0001', '00000001', 'Cobranza de Alfa', '   1', 0, 0, 0),
 (10, 1, 2, 1, '2025-02-10', '1130101001', 'H', 1000.00, 'CB', 'X', '0001', '00000001', 'Cobranza de Alfa', '   1', 0, 0, 0),
 (11, 1, 2, 2, '2025-02-15', '5210101001', 'D', 450.00, 'FCC', 'A', '0003', '00000120', 'Compra a Beta', '   1', 0, 0, 0),
 (12, 1, 2, 2, '2025-02-15', '2110101001', 'H', 450.00, 'FCC', 'A', '0003', '00000120', 'Compra a Beta', '   1', 0, 0, 0),
 (13, 1, 2, 3, '2025-02-28', '1130101001', 'D', 99.99, 'FP', 'X', '0001', '00000007', 'Proforma a Alfa', '   1', 0, 0, 0),
 (14, 1, 2, 3, '2025-02-28', '4110101001', 'H', 99.99, 'FP', 'X', '0001', '00000007', 'Proforma a Alfa', '   1', 0, 0, 0),
 (15, 1, 3, 1, '2025-03-05', '1110101001', 'D', 500.00, 'FC', 'B', '0002', '00000001', 'Venta de contado', '   2', 0, 0, 0),
 (16, 1, 3, 1, '2025-03-05', '4110101001', 'H', 500.00, 'FC', 'B', '0002', '00000001', 'Venta de contado', '   2', 0, 0, 0),
 (20, 1, 1, 5, '2025-01-10', '1210101001', 'D', 6000.00, 'FCC', 'A', '0003', '00000101', 'Compra de camioneta', '   1', 0, 0, 0),
 (21, 1, 1, 5, '2025-01-10', '2110101001', 'H', 6000.00, 'FCC', 'A', '0003', '00000101', 'Compra de camioneta', '   1', 0, 0, 0),
 (22, 1, 3, 2, '2025-03-01', '1210101001', 'D', 1000.00, 'FCC', 'A', '0003', '00000130', 'Caja térmica', '   1', 0, 0, 0),
 (23, 1, 3, 2, '2025-03-01', '2110101001', 'H', 1000.00, 'FCC', 'A', '0003', '00000130', 'Caja térmica', '   1', 0, 0, 0),
 (24, 1, 12, 1, '2025-12-30', '5210101002', 'D', 1400.00, 'AS', NULL, NULL, NULL, 'Amortizaciones', '   1', 0, 0, 0),
 (25, 1, 12, 1, '2025-12-30', '1210101002', 'H', 1400.00, 'AS', NULL, NULL, NULL, 'Amortizaciones', '   1', 0, 0, 0),
 (17, 1, 12, 2, '2025-12-31', '4110101001', 'D', 1810.49, 'AS', NULL, NULL, NULL, 'Cierre del ejercicio', '   1', 0, 1, 0),
 (18, 1, 12, 2, '2025-12-31', '5210101001', 'H', 750.25, 'AS', NULL, NULL, NULL, 'Cierre del ejercicio', '   1', 0, 1, 0),
 (26, 1, 12, 2, '2025-12-31', '5210101002', 'H', 1400.00, 'AS', NULL, NULL, NULL, 'Cierre del ejercicio', '   1', 0, 1, 0),
 (19, 1, 12, 2, '2025-12-31', '3110101001', 'D', 339.76, 'AS', NULL, NULL, NULL, 'Cierre del ejercicio', '   1', 0, 1, 0);
INSERT INTO MA_BIENES (CODIGO, DESCRIPCION, CUENTA_CONTABLE, FECHA_COMPRA, FECHA_BAJA, COSTO, PERIODO, VIDA_UTIL, CANTIDAD,
                       PROVEEDOR, COMPROBANTE, UNEGOCIO, CCOSTO, OBSERVACIONES) VALUES
 (1, 'Camioneta utilitaria', '1210101001', '2025-01-10', NULL, 6000.00, 1, 5, 1, '2110101001', 'FCC A 0003-00000101',
  '   1', '   2', 'Dominio AB123CD');
INSERT INTO MA_BIENES_NOVEDADES (CODIGO, ID, FECHA, DESCRIPCION, COSTO, PERIODO, VIDA_UTIL) VALUES
 (1, 1, '2025-03-01', 'Caja térmica', 1000.00, 1, 5);
INSERT INTO MV_CALCULO_BIENES (CUENTA, CODIGO, ID, PERIODO, COSTO, COEFICIENTE, CA_VC, DEP_AJUSTADA, DEP_EJERCICIO,
                               Dep_Acumulada, DIF_DEP_AJUSTADA, IDCONTROL) VALUES
 ('1210101001', 1, 0, 1, 6000.00, 1, 6000.00, 0, 1200.00, 1200.00, 0, 1),
 ('1210101001', 1, 1, 1, 1000.00, 1, 1000.00, 0, 200.00, 200.00, 0, 1);
INSERT INTO [MA_CASH-FLOW] (CODIGO, NOMBRE, [Periodo 1], [Periodo 2], [Periodo 3]) VALUES
 ('1', 'Flujo de caja 2025', '01/2025', '02/2025', '03/2025');
INSERT INTO MA_CASH_CTAS_PRINCIPALES (CODIGO_CASH, Cuenta) VALUES ('1', '1110101001');
INSERT INTO [MA_CASH-DETALLE] (CODIGO_CASH, NOMBRE_GRUPO, NOMBRE_SUBGRUPO, CUENTA) VALUES
 ('1', 'Cobranzas', 'Clientes', '1130101001'),
 ('1', 'Ventas de contado', 'Ventas', '4110101001'),
 ('1', '(-) Pagos', 'Gastos', '5210101001'),
 ('1', '(-) Pagos', 'Proveedores', '2110101001');
INSERT INTO MV_ASIENTOSCCOSTO (IDASIENTO, PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], CUENTA, [DEBE-HABER], CCOSTO,
                               PORCENTAJE, IMPORTE) VALUES
 (5, 1, 1, 3, '5210101001', 'D', '   1', 66.6944, 200.25),
 (5, 1, 1, 3, '5210101001', 'D', '   2', 33.3056, 100.00),
 (11, 1, 2, 2, '5210101001', 'D', '   2', 100, 450.00);
INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('VE', 'Ventas'), ('CO', 'Compras');
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (SUBDIARIO, TC) VALUES ('VE', 'FC'), ('VE', 'FP'), ('CO', 'FCC');
INSERT INTO AUX_SUBDIARIOS (Usuario, Periodo, Mes_Operativo, [numero asiento], fecha, TC, Sucursal, Numero, Letra,
                            Cabimporte, cuenta_D, descripcion_D, importe_D, concepto, cuenta_H, descripcion_H, importe_H) VALUES
 ('ADMIN', 1, 1, 2, '2025-01-15', 'FC', '0001', '00000001', 'A', 1210.50, '1130101001', 'Cliente Alfa S.A.', 1210.50,
  'Venta a Alfa', NULL, NULL, NULL),
 ('ADMIN', 1, 1, 2, '2025-01-15', 'FC', '0001', '00000001', 'A', 1210.50, NULL, NULL, NULL, 'Venta a Alfa',
  '4110101001', 'Ventas', 1210.50),
 ('ADMIN', 1, 2, 2, '2025-02-15', 'FCC', '0003', '00000120', 'A', 450.00, '5210101001', 'Gastos varios', 450.00,
  'Compra a Beta', NULL, NULL, NULL),
 ('ADMIN', 1, 2, 2, '2025-02-15', 'FCC', '0003', '00000120', 'A', 450.00, NULL, NULL, NULL, 'Compra a Beta',
  '2110101001', 'Proveedor Beta S.R.L.', 450.00),
 ('ADMIN', 1, 1, 5, '2025-01-10', 'FCC', '0003', '00000101', 'A', 6000.00, '1210101001', 'Rodados - valor de origen',
  6000.00, 'Compra de camioneta', NULL, NULL, NULL),
 ('ADMIN', 1, 1, 5, '2025-01-10', 'FCC', '0003', '00000101', 'A', 6000.00, NULL, NULL, NULL, 'Compra de camioneta',
  '2110101001', 'Proveedor Beta S.R.L.', 6000.00),
 ('ADMIN', 1, 3, 2, '2025-03-01', 'FCC', '0003', '00000130', 'A', 1000.00, '1210101001', 'Rodados - valor de origen',
  1000.00, 'Caja térmica', NULL, NULL, NULL),
 ('ADMIN', 1, 3, 2, '2025-03-01', 'FCC', '0003', '00000130', 'A', 1000.00, NULL, NULL, NULL, 'Caja térmica',
  '2110101001', 'Proveedor Beta S.R.L.', 1000.00),
 ('ADMIN', 1, 2, 3, '2025-02-28', 'FP', '0001', '00000007', 'X', 99.99, '1130101001', 'Cliente Alfa S.A.', 99.99,
  'Proforma a Alfa', NULL, NULL, NULL),
 ('ADMIN', 1, 2, 3, '2025-02-28', 'FP', '0001', '00000007', 'X', 99.99, NULL, NULL, NULL, 'Proforma a Alfa',
  '4110101001', 'Ventas', 99.99),
 ('ADMIN', 1, 3, 1, '2025-03-05', 'FC', '0002', '00000001', 'B', 500.00, '1110101001', 'Caja central', 500.00,
  'Venta de contado', NULL, NULL, NULL),
 ('ADMIN', 1, 3, 1, '2025-03-05', 'FC', '0002', '00000001', 'B', 500.00, NULL, NULL, NULL, 'Venta de contado',
  '4110101001', 'Ventas', 500.00),
 ('AUXILIAR', 1, 2, 9, '2025-02-03', 'FC', '0001', '00000099', 'A', 999.00, '1130101001', 'Ajeno', 999.00, 'ajeno',
  NULL, NULL, NULL);
)SQL");
}

// A report dialog of the program on the golden ledger, signed on as ADMIN, on 15/05/2025 10:30 (the
// "Emitido el" of every page), printing through "Mensaje" into the saved report the send dialog
// gets: the pages the runtime laid out, read back before the send returns.
class PaginasDeReporte : public reportstest::DialogoReporteTest {
protected:
    QString filas() const override { return LibroGolden(); }

    void SetUp() override
    {
        maquina.clock = QDateTime(QDate(2025, 5, 15), QTime(10, 30));
        DialogoReporteTest::SetUp();
        data::gDB().gUsuario = QStringLiteral("ADMIN");
        app::gPeriodo = QStringLiteral("1");
    }
    void TearDown() override
    {
        app::gPeriodo.clear();
        DialogoReporteTest::TearDown();
    }

    // The dialog's report printed with "Mensaje"; the text of its pages ("" when nothing was sent).
    QString Paginas(reports::ReportDialogFrame& d)
    {
        QString texto;
        envios.clear();
        alEnviar = [&](const reports::EnvioReporte& e) { texto = TextoDePaginas(e.archAdjunto); };
        pulsar(d, QStringLiteral("COMPARTIR"));
        alEnviar = nullptr;
        EXPECT_EQ(envios.size(), 1u) << "nothing was handed to the send dialog";
        EXPECT_EQ(boxes.count(), 0);
        return texto;
    }

    // The report printed and compared whole with the reference of that name.
    void Comparar(reports::ReportDialogFrame& d, const QString& referencia)
    {
        const QString texto = Paginas(d);
        ASSERT_FALSE(texto.isEmpty());
        CompararConReferencia(referencia, texto);
    }

    // A print that goes to the report runner's destination made a saved report in the program
    // folder (what the dialogs do for "Mensaje"); the text of its pages ("" when nothing was written).
    QString PaginasDeImpresion(const std::function<void()>& imprimir, const QString& nombre)
    {
        const QString archivo = archivoNuevo(nombre + QStringLiteral(".RPT"));
        report::DLL_Print& p = report::gDllPrint();
        p.setDestino(p.DestinoArchivo());
        p.AsignarPropiedad(QStringLiteral("PrintFileName"), archivo);
        p.AsignarPropiedad(QStringLiteral("PrintFileType"), 7);
        imprimir();
        p.setDestino(p.DestinoVentana());
        p.AsignarPropiedad(QStringLiteral("PrintFileName"), QString());
        EXPECT_EQ(boxes.count(), 0);
        if (!QFileInfo::exists(archivo)) {
            ADD_FAILURE() << "nothing was printed: " << p.ultimoMensaje().toStdString();
            return {};
        }
        return TextoDePaginas(archivo);
    }
};

} // namespace golden
