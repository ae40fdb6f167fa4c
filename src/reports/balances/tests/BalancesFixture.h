#pragma once

// What the tests of the balance dialogs stand on besides the shared dialog fixture: a small ledger
// of the tests' own, and a recorder in place of the dialog's report control.

#include "reports/balances/Reporte.h"
#include "reports/common/tests/DialogFixture.h"

#include "platform/vb/VbError.h"

#include <QMap>
#include <QMetaType>

namespace balancestest {

using reportstest::Renglon;

// A small ledger that can be added up by hand: exercise 1 (2025), a chart of six levels (widths
// 1, 1, 1, 2, 2 and 3) with one postable account under each chapter, two business units and two
// cost centres. The entries, all in 2025:
//   02/01 opening           Caja 10.000,00 D         Capital 10.000,00 H
//   15/01 sale FC           Cliente Alfa 1.210,50 D  Ventas 1.210,50 H
//   20/01 expense           Gastos 300,25 D          Caja 300,25 H   (cost centres 1: 200,25, 2: 100,00)
//   31/01 summary entry     Caja 7.777,77 D          Ventas 7.777,77 H  (left out of every balance)
//   10/02 collection        Caja 1.000,00 D          Cliente Alfa 1.000,00 H
//   15/02 purchase          Gastos 450,00 D          Proveedor Beta 450,00 H (cost centre 2)
//   28/02 proforma FP       Cliente Alfa 99,99 D     Ventas 99,99 H
//   05/03 sale, unit 2      Caja 500,00 D            Ventas 500,00 H
//   31/12 closing           Ventas 1.810,49 D        Gastos 750,25 H, Capital 1.060,24 H
// Debits and credits of the year: 15.371,23 each.
inline QString LibroChico()
{
    return QStringLiteral(R"SQL(
INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES
 ('NOMBRE', 'Comercial Ejemplo S.R.L.'), ('PERIODO', '1'),
 ('DIGITOS_CAPITULO', '1'), ('DIGITOS_SUBCAPITULO', '1'), ('DIGITOS_RUBRO', '1'),
 ('DIGITOS_SUBRUBRO', '2'), ('DIGITOS_CUENTA', '2'), ('DIGITOS_SUBCUENTA', '3'),
 ('USAMULTILESMONEDAS', 'NO'), ('USAFACTURAPROFORMA', 'SI');
INSERT INTO TA_USUARIOS (NOMBRE, DESCRIPCION, Administrador, ADMINCENTRAL, VerProforma, UNegocio) VALUES
 ('ADMIN', 'Administrador', 1, 1, 1, '   1');
INSERT INTO MV_EJERCICIOS (PERIODO, DESCRIPCION, [FECHA DESDE], [FECHA HASTA], Cerrado, Cancelacion, Cierre) VALUES
 (1, 'Ejercicio 2025', '2025-01-01', '2025-12-31', 0, 0, 0);
INSERT INTO TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION) VALUES ('   1', 'Casa Central'), ('   2', 'Sucursal Norte');
INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('   1', 'Administración'), ('   2', 'Ventas');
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
 ('5210101001', 'Gastos varios', 0, NULL);
INSERT INTO MV_ASIENTOS (ID, PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], IMPORTE, TC, UNEGOCIO,
                         ESRESUMEN, ESCIERRE, ES_SALDO_APERTURA) VALUES
 (1, 1, 1, 1, '2025-01-02', '1110101001', 'D', 10000.00, 'AS', '   1', 0, 0, 1),
 (2, 1, 1, 1, '2025-01-02', '3110101001', 'H', 10000.00, 'AS', '   1', 0, 0, 1),
 (3, 1, 1, 2, '2025-01-15', '1130101001', 'D', 1210.50, 'FC', '   1', 0, 0, 0),
 (4, 1, 1, 2, '2025-01-15', '4110101001', 'H', 1210.50, 'FC', '   1', 0, 0, 0),
 (5, 1, 1, 3, '2025-01-20', '5210101001', 'D', 300.25, 'AS', '   1', 0, 0, 0),
 (6, 1, 1, 3, '2025-01-20', '1110101001', 'H', 300.25, 'AS', '   1', 0, 0, 0),
 (7, 1, 1, 4, '2025-01-31', '1110101001', 'D', 7777.77, 'ÿRS', '   1', 1, 0, 0),
 (8, 1, 1, 4, '2025-01-31', '4110101001', 'H', 7777.77, 'ÿRS', '   1', 1, 0, 0),
 (9, 1, 2, 1, '2025-02-10', '1110101001', 'D', 1000.00, 'CB', '   1', 0, 0, 0),
 (10, 1, 2, 1, '2025-02-10', '1130101001', 'H', 1000.00, 'CB', '   1', 0, 0, 0),
 (11, 1, 2, 2, '2025-02-15', '5210101001', 'D', 450.00, 'FCC', '   1', 0, 0, 0),
 (12, 1, 2, 2, '2025-02-15', '2110101001', 'H', 450.00, 'FCC', '   1', 0, 0, 0),
 (13, 1, 2, 3, '2025-02-28', '1130101001', 'D', 99.99, 'FP', '   1', 0, 0, 0),
 (14, 1, 2, 3, '2025-02-28', '4110101001', 'H', 99.99, 'FP', '   1', 0, 0, 0),
 (15, 1, 3, 1, '2025-03-05', '1110101001', 'D', 500.00, 'FC', '   2', 0, 0, 0),
 (16, 1, 3, 1, '2025-03-05', '4110101001', 'H', 500.00, 'FC', '   2', 0, 0, 0),
 (17, 1, 12, 1, '2025-12-31', '4110101001', 'D', 1810.49, 'AS', '   1', 0, 1, 0),
 (18, 1, 12, 1, '2025-12-31', '5210101001', 'H', 750.25, 'AS', '   1', 0, 1, 0),
 (19, 1, 12, 1, '2025-12-31', '3110101001', 'H', 1060.24, 'AS', '   1', 0, 1, 0);
INSERT INTO MV_ASIENTOSCCOSTO (IDASIENTO, PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], CUENTA, [DEBE-HABER], CCOSTO,
                               PORCENTAJE, IMPORTE) VALUES
 (5, 1, 1, 3, '5210101001', 'D', '   1', 66.6944, 200.25),
 (5, 1, 1, 3, '5210101001', 'D', '   2', 33.3056, 100.00),
 (11, 1, 2, 2, '5210101001', 'D', '   2', 100, 450.00);
)SQL");
}


// What the print routines set on the report control, as a recorder in its place sees it.
namespace control {

using Crystal = report::CrystalReport;

// One call on the control: P a property, I an indexed property, M a method.
struct Llamada {
    char tipo = 'P';
    int id = 0;
    int indice = -1;
    QVariant valor;

    bool operator==(const Llamada& o) const
    {
        return tipo == o.tipo && id == o.id && indice == o.indice && valor.metaType() == o.valor.metaType()
               && valor == o.valor;
    }
};

inline void PrintTo(const Llamada& l, std::ostream* os)
{
    *os << l.tipo << l.id;
    if (l.indice >= 0)
        *os << '(' << l.indice << ')';
    *os << " = " << l.valor.metaType().name() << ' ' << l.valor.toString().toStdString();
}

inline QVariant Str(const char* s) { return QVariant(QString::fromUtf8(s)); }
inline QVariant Int(qint16 v) { return QVariant::fromValue<qint16>(v); }
inline QVariant Lng(qint32 v) { return QVariant::fromValue<qint32>(v); }
inline Llamada P(int id, const QVariant& v) { return {'P', id, -1, v}; }
inline Llamada I(int id, int i, const QVariant& v) { return {'I', id, i, v}; }
inline Llamada M(int id) { return {'M', id, -1, QVariant()}; }

// The clean-up after a run, in its order.
inline std::vector<Llamada> Limpieza()
{
    return {P(Crystal::OutputSetting48, Str("")), P(Crystal::OutputSetting47, Str("")),
            P(Crystal::OutputSetting49, Str("")), P(Crystal::CopiesToPrinter, Int(1)),
            P(Crystal::OutputSetting12, Str("")), P(Crystal::OutputSetting25, Lng(0)),
            P(Crystal::OutputSetting53, Str("")), P(Crystal::OutputSetting52, Str("")),
            P(Crystal::OutputSetting38, Str("")), P(Crystal::OutputSetting35, Str("")),
            P(Crystal::OutputSetting37, Str("")), P(Crystal::OutputSetting36, Str(""))};
}

inline std::vector<Llamada> operator+(std::vector<Llamada> a, const std::vector<Llamada>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Records what the routines set; a number may be told to fail a given number of times.
class Grabador : public balances::ControlReporte {
public:
    void setProperty(int id, const QVariant& value) override { registrar({'P', id, -1, value}); }
    void setIndexed(int id, int index, const QVariant& value) override { registrar({'I', id, index, value}); }
    void invoke(int id) override { registrar({'M', id, -1, QVariant()}); }

    void fallar(int id, long numero, int veces = 1) { fallas_[id] = {numero, veces}; }

    std::vector<Llamada> llamadas;

private:
    void registrar(const Llamada& l)
    {
        auto it = fallas_.find(l.id);
        if (it != fallas_.end() && it->veces > 0) {
            --it->veces;
            throw vb::VbError(it->numero, QStringLiteral("Falla del control"), QStringLiteral("Control"));
        }
        llamadas.push_back(l);
    }
    struct Falla {
        long numero;
        int veces;
    };
    QMap<int, Falla> fallas_;
};

} // namespace control

// The demo company.
using Base = reportstest::DialogoReporteTest;

// The small ledger of LibroChico in place of the demo company.
class LibroChicoBase : public Base {
protected:
    QString filas() const override { return LibroChico(); }
};

} // namespace balancestest
