#pragma once

#include "documents/receipts/IMP_Recibos.h"

#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "platform/ado/Faults.h"
#include "platform/ui/Program.h"
#include "support/db/ProgramDatabase.h"
#include "support/db/TestDatabase.h"
#include "support/Printers.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace recibotest {

// The chart of accounts of the tests: code, description, view kind, payment medium.
struct CuentaPrueba {
    const char* codigo;
    const char* descripcion;
    const char* tipoVista;
    const char* medio;
};

inline const std::vector<CuentaPrueba>& Plan()
{
    static const std::vector<CuentaPrueba> plan = {
        {"1110101001", "Caja en pesos", nullptr, "EF"},
        {"1110101002", "Caja en dólares", nullptr, "EF"},
        {"1110103001", "Cheques de terceros en cartera", nullptr, "CH"},
        {"1110103002", "Cupones de tarjetas a cobrar", nullptr, "TJ"},
        {"1110201001", "Banco de la Nación Argentina cta. cte.", "BC", "CH"},
        {"1110201002", "Banco de Galicia cta. cte.", "BC", "CH"},
        {"1110202001", "Banco de Galicia caja de ahorro", "BC", "DB"},
        {"1130101001", "Supermercados La Estrella S.A.", "CL", nullptr},
        {"1130101002", "Autoservicio Don Julio S.R.L.", "CL", nullptr},
        {"1130101003", "Distribuidora Patagónica S.A.", "CL", nullptr},
        {"1140102001", "Retenciones de IVA sufridas", nullptr, "RI"},
        {"1140102002", "Retenciones de Ganancias sufridas", nullptr, "RG"},
        {"1140102003", "Retenciones de Ingresos Brutos sufridas", nullptr, "RB"},
        {"2110101002", "Cervecería y Maltería del Sur S.A.", "PR", nullptr},
        {"2110102001", "Documentos a pagar", nullptr, "DC"},
        {"2130102001", "Retenciones de Ganancias a depositar", nullptr, "RG"},
        {"2130102002", "Retenciones de IVA a depositar", nullptr, "RI"},
        {"2130102003", "Retenciones de Ingresos Brutos a depositar", nullptr, "RB"},
        {"2130102004", "Retenciones SUSS a depositar", nullptr, "RO"},
        {"5220101003", "Descuentos otorgados", nullptr, nullptr},
    };
    return plan;
}

// The columns of a printed row the tests compare: TIPO, then COLUMNA1 to COLUMNA13; a Null is
// written "~".
using Fila = QStringList;
inline const QString N = QStringLiteral("~");

// The suite's schema, the tests' chart of accounts, banks and voucher types plus each test's
// rows; the program's connection open on it as ADMIN; station "ESTACION1|operador"; es-AR; a box
// responder that fails on any box the test did not expect.
class BaseRecibos : public testdb::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ui::resetProgramEnd();
        ado::faults::clear();
        AbrirBase(filas());
        app::gUsuarioAux = QStringLiteral("ESTACION1|operador");
    }
    void TearDown() override
    {
        CerrarBase();
        app::gUsuarioAux.clear();
        ui::resetProgramEnd();
    }
    // The rows of the database besides the schema.
    virtual QString filas() const { return DatosComunes() + extraSql(); }
    virtual QString extraSql() const { return {}; }

    static QString DatosComunes()
    {
        QString sql = QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, Administrador, ADMINCENTRAL, VerProforma) "
                                     "VALUES ('ADMIN', 1, 1, 1);\n");
        for (const CuentaPrueba& c : Plan()) {
            const auto lit = [](const char* v) {
                return v ? QStringLiteral("'") + QString::fromUtf8(v) + QStringLiteral("'") : QStringLiteral("NULL");
            };
            sql += QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, MedioDePago) VALUES (%1, %2, "
                                  "%3, %4);\n")
                       .arg(lit(c.codigo), lit(c.descripcion), lit(c.tipoVista), lit(c.medio));
        }
        sql += QStringLiteral(
            "INSERT INTO TA_BANCOS (IDBANCO, DESCRIPCION) VALUES ('007', 'Banco de Galicia'), "
            "('011', 'Banco de la Nación Argentina');\n"
            "INSERT INTO TA_COMPROBANTES (CODIGO, DESCRIPCION, SISTEMA) VALUES ('FC', 'Factura', 'VENTAS'), "
            "('NC', 'Nota de crédito', 'VENTAS'), ('FCC', 'Factura de compra', 'COMPRAS'), "
            "('CB', 'Cobranza', 'TESORERIA'), ('OPG', 'Orden de pago', 'TESORERIA');\n"
            "INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('INCLUIRCUITLIBRADOR', 'SI');\n"
            // The withholding and discount accounts of collections and payments; payments have no
            // discount account of their own and no setting names one.
            "INSERT INTO TA_CUENTASIVA (CB_RETIVA, CB_RETIB, CB_RETGAN, CB_DESCUENTO, PG_RETIVA, PG_RETIB, PG_RETGAN, "
            "PG_DESCUENTO) VALUES ('1140102001', '1140102003', '1140102002', '5220101003', '2130102002', "
            "'2130102003', '2130102001', NULL);\n");
        return sql;
    }

    // A journal line of a receipt or document: the columns given, the rest by default.
    static QString Linea(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                         const QString& cuenta, const QString& lado, const QString& importe, const QString& otras = {},
                         const QString& valores = {})
    {
        return QStringLiteral("INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, TC, SUCURSAL, "
                              "NUMERO, LETRA, CUENTA, [DEBE-HABER], IMPORTE%1) VALUES (1, 3, 50, '2024-03-10', '%2', "
                              "'%3', '%4', '%5', '%6', '%7', %8%9);\n")
            .arg(otras.isEmpty() ? QString() : QStringLiteral(", ") + otras, tc, sucursal, numero, letra, cuenta, lado,
                 importe, valores.isEmpty() ? QString() : QStringLiteral(", ") + valores);
    }

    // An application printed under a receipt.
    static QString Aplicacion(const QString& tc, const QString& id, const QString& cuenta, const QString& tcOrigen,
                              const QString& idOrigen, const QString& importe, const QString& tcPrint,
                              const QString& idPrint)
    {
        return QStringLiteral("INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, CUENTA, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, "
                              "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, TC_PRINT, IDCOMPROBANTE_PRINT) "
                              "VALUES ('%1', '%2', '%3', '%4', '%5', '%6', '%7', '%8', %9, '%10', '%11');\n")
            .arg(tc, id, cuenta, tcOrigen, idOrigen, idOrigen.left(4), idOrigen.mid(4, 8), idOrigen.mid(12, 1), importe)
            .arg(tcPrint, idPrint);
    }

    // A document header of sales (MV_CPTE) or purchases (C_MV_CPTE).
    static QString Cabecera(const QString& tabla, const QString& tc, const QString& id, const QString& fecha,
                            const QString& cuenta, const QString& importe)
    {
        return QStringLiteral("INSERT INTO %1 (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, IMPORTE) "
                              "VALUES ('%2', '%3', '%4', '%5', '%6', '%7', '%8', %9);\n")
            .arg(tabla, tc, id, id.left(4), id.mid(4, 8), id.mid(12, 1), fecha, cuenta, importe);
    }

    // The receipt built as the send dialog builds it; `formulas` starts with the caller's element 0.
    bool Generar(const QString& tc, const QString& id, const QString& cuenta = {}, qint32 copias = 1,
                 qint32 items = -1)
    {
        formulas = QStringList{QStringLiteral("elemento cero")};
        return receipts::GeneraAuxiliarRecibo_PagoCobranza(tc, id.left(4), id.mid(4, 8), id.mid(12, 1), cuenta,
                                                           formulas, copias, items);
    }

    // The station's printed rows of copy 1 (or of every copy) in print order.
    std::vector<Fila> FilasImpresas(bool todasLasCopias = false, const QString& usuario = QStringLiteral("ESTACION1|operador"))
    {
        QString sql = QStringLiteral("SELECT TIPO, COLUMNA1, COLUMNA2, COLUMNA3, COLUMNA4, COLUMNA5, COLUMNA6, COLUMNA7, "
                                     "COLUMNA8, COLUMNA9, COLUMNA10, COLUMNA11, COLUMNA12, COLUMNA13 FROM AUX_MV_CPTE "
                                     "WHERE USUARIO = '")
            + QString(usuario).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'')
            + (todasLasCopias ? QString() : QStringLiteral(" AND TIPO = '1'")) + QStringLiteral(" ORDER BY ID");
        std::vector<Fila> filas;
        for (const QVariantList& r : Filas(sql)) {
            Fila f;
            for (const QVariant& v : r)
                f << (v.isNull() ? N : v.toString());
            filas.push_back(f);
        }
        return filas;
    }

    int Contar(const QString& sql) { return base.scalar(sql).toInt(); }

    QStringList formulas;
};

} // namespace recibotest
