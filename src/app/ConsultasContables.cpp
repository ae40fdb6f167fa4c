#include "app/ConsultasContables.h"

#include "app/Configuracion.h"

#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "data/SqlLiterals.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"
#include "platform/vb/VbVariant.h"

#include <array>

namespace app {

namespace {

const std::array<QString, 6>& ClavesNiveles()
{
    static const std::array<QString, 6> claves = {
        QStringLiteral("DIGITOS_CAPITULO"), QStringLiteral("DIGITOS_SUBCAPITULO"), QStringLiteral("DIGITOS_RUBRO"),
        QStringLiteral("DIGITOS_SUBRUBRO"),  QStringLiteral("DIGITOS_CUENTA"),      QStringLiteral("DIGITOS_SUBCUENTA"),
    };
    return claves;
}

qint16 Ancho(const QString& clave)
{
    // A width that could not be read is no width of 0: what is built from it would be wrong.
    return vb::CInt(QVariant(vb::Val(CfgRequerida(clave))));
}

qint16 Sumar(qint16 a, qint16 b)
{
    const int s = int(a) + int(b);
    if (s > 32767 || s < -32768)
        vb::Raise(vb::err::Overflow);
    return qint16(s);
}

QString Texto(const QVariant& v)
{
    return v.metaType().id() == QMetaType::QString ? v.toString() : vb::CStr(v);
}

const QString kSinProformas = QStringLiteral(
    "NOT (CODIGO = 'FP' OR CODIGO = 'NCFP'  OR CODIGO = 'NDFP'  OR CODIGO = 'CBFP'  OR CODIGO = 'FPC'  OR CODIGO = 'NCCP'  OR CODIGO = 'PGFP')");

} // namespace

void CargarDigitosNiveles()
{
    std::array<qint16*, 6> destinos = {&gDigitosCapitulo, &gDigitosSubcapitulo, &gDigitosRubro,
                                       &gDigitosSubrubro, &gDigitosCuenta,      &gDigitosSubcuenta};
    for (size_t i = 0; i < destinos.size(); ++i)
        *destinos[i] = Ancho(ClavesNiveles()[i]);
    qint16 total = 0;
    for (qint16* d : destinos)
        total = Sumar(total, *d);
    gDigitosTotal = total;
}

void CargarLargosNiveles()
{
    std::array<qint16*, 6> destinos = {&gLargoCapitulo, &gLargoSubcapitulo, &gLargoRubro,
                                       &gLargoSubrubro, &gLargoCuenta,      &gLargoSubcuenta};
    qint16 largo = 0;
    for (size_t i = 0; i < destinos.size(); ++i) {
        largo = Sumar(largo, Ancho(ClavesNiveles()[i]));
        *destinos[i] = largo;
    }
    gLargoTotal = largo;
}

void CargarCptes(const std::function<void()>& vaciar, const std::function<void(const QString&)>& agregar,
                 QString& filtro)
{
    data::DB_Dll& db = data::gDB();
    const QVariant ver = db.DatosTabla(QStringLiteral("TA_USUARIOS"), db.gUsuario, QStringLiteral("VerProforma"),
                                       QStringLiteral("nombre"), 8, QString(), true, false);
    const bool proformas = EsVerdadero(vb::Trim(Texto(maker::gFunciones().ValorNoNulo(ver))));

    ado::Recordset rs;
    QString sql;
    vb::RunIgnoringErrors({
        [&] { vaciar(); },
        [&] {
            if (filtro.isEmpty())
                filtro = QStringLiteral(" IS NULL");
            else if (filtro != QLatin1String("*"))
                filtro = QStringLiteral(" = ") + data::ComillasSQL(filtro);
        },
        [&] {
            const QString marca = QStringLiteral("(CODIGO <> ") + data::ComillasSQL(QString(QChar(0xFF)) + QStringLiteral("RS")) + QLatin1Char(')');
            if (filtro == QLatin1String("*")) {
                const QString cola = proformas ? marca + QStringLiteral(" ORDER BY SISTEMA ")
                                               : marca + QStringLiteral(" and ") + kSinProformas + QStringLiteral(" ORDER BY SISTEMA ");
                sql = QStringLiteral(" SELECT * ") + QStringLiteral("FROM VT_TA_CPTE ") + QStringLiteral("WHERE ") + cola;
            } else {
                const QString medio = proformas ? QLatin1Char(' ') + marca + QStringLiteral(" AND ")
                                                : QLatin1Char(' ') + marca + QStringLiteral(" AND ") + kSinProformas + QStringLiteral("  AND ");
                sql = QStringLiteral("SELECT VT_TA_CPTE.*, ") + QStringLiteral("MA_SUBDIARIOSCOMPROBANTES.TC AS SUBDIARIO ")
                    + QStringLiteral("FROM VT_TA_CPTE LEFT OUTER JOIN  ") + QStringLiteral("MA_SUBDIARIOSCOMPROBANTES ON  ")
                    + QStringLiteral("VT_TA_CPTE.CODIGO = MA_SUBDIARIOSCOMPROBANTES.TC") + QStringLiteral(" WHERE ") + medio
                    + QStringLiteral("(MA_SUBDIARIOSCOMPROBANTES.Subdiario ") + filtro + QStringLiteral(") ORDER BY SISTEMA,CODIGO");
            }
        },
        [&] { db.AbrirRecordset(sql, rs, nullptr, 0, 1, -1, true); },
        [&] {
            const maker::Funciones& f = maker::gFunciones();
            while (!rs.Eof()) {
                agregar(Texto(f.ValorNoNulo(rs.Fields(QStringLiteral("Descripcion")).Value())) + QStringLiteral(" (")
                        + Texto(f.ValorNoNulo(rs.Fields(QStringLiteral("CODIGO")).Value())) + QLatin1Char(')'));
                rs.MoveNext();
            }
        },
        [&] { db.CierraRecordset(rs); },
    });
}

long PeriodoDeFecha(const QVariant& fecha)
{
    data::DB_Dll& db = data::gDB();
    const QDateTime cuando = vb::CDate(fecha);
    ado::Recordset rs;
    auto fin = [&](long valor) {
        try {
            if (rs.State() != 0)
                db.CierraRecordset(rs);
        } catch (const vb::VbError&) {
        }
        return valor;
    };
    // 4 repeats the failing statement, 5 goes on; any other answer ends with 0.
    vb::StepRunner paso([](const vb::VbError& e, int, const QString&) { return data::DialogoError(e, QString()); });
    try {
        paso([&] { db.AbrirRecordset(QStringLiteral("SELECT * FROM MV_EJERCICIOS ORDER BY PERIODO "), rs, &db.gCnn, 0, 1, -1, true); });
        bool vacio = false;
        paso([&] { vacio = rs.Eof(); });
        if (vacio)
            return fin(-1);
        for (;;) {
            bool eof = false;
            paso([&] { eof = rs.Eof(); });
            if (eof)
                break;
            bool encontrado = false;
            long resultado = 0;
            paso([&] {
                const QVariant d = rs.Fields(QStringLiteral("Fecha Desde")).Value();
                const QVariant h = rs.Fields(QStringLiteral("fecha hasta")).Value();
                if (vb::IsNull(d) || vb::IsNull(h) || vb::IsEmpty(d) || vb::IsEmpty(h))
                    return;
                if (vb::CDate(d) <= cuando && vb::CDate(h) >= cuando) {
                    resultado = vb::CLng(rs.Fields(QStringLiteral("PERIODO")).Value());
                    encontrado = true;
                }
            });
            if (encontrado)
                return fin(resultado);
            paso([&] { rs.MoveNext(); });
        }
    } catch (const vb::RoutineLeft&) {
        return fin(0);
    }
    // Every row was read.
    return fin(-1);
}

bool BuscarCuenta(QString& codigo, ado::Recordset& rs, bool soloLectura, bool& porAlternativo)
{
    data::DB_Dll& db = data::gDB();
    const long cursor = soloLectura ? 0 : 2;
    const long bloqueo = soloLectura ? 1 : 3;
    auto buscar = [&](bool alternativo) {
        const QString sql = (alternativo ? QStringLiteral("SELECT * FROM MA_CUENTAS WHERE CodigoOpcional =  ")
                                         : QStringLiteral("SELECT * FROM MA_CUENTAS WHERE Codigo =  "))
            + data::ComillasSQL(codigo);
        rs = ado::Recordset();
        db.AbrirRecordset(sql, rs, nullptr, cursor, bloqueo, -1, true);
        return rs.State() != 0 && !rs.Eof();
    };
    const QString codigoDe = QStringLiteral("Codigo");
    if (buscar(porAlternativo)) {
        if (porAlternativo)
            codigo = Texto(rs.Fields(codigoDe).Value());
        return true;
    }
    if (!porAlternativo) {
        if (buscar(true)) {
            porAlternativo = true;
            codigo = Texto(rs.Fields(codigoDe).Value());
            return true;
        }
        return false;
    }
    return buscar(false);
}

} // namespace app
