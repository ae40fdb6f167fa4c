// The two-column sub-journal work table of Lbc_Asiento.
#include "accounting/rules/Lbc_Asiento.h"

#include "accounting/rules/ReglasContables.h"
#include "accounting/rules/SentenciasAsiento.h"

#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "data/SqlLiterals.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/TransactionGuard.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/VentanaProgreso.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"

#include <cmath>
#include <functional>
#include <vector>

namespace rules {

using namespace sentencias;

namespace {

// The library's progress window and wait state.
class AvanceBiblioteca : public AvanceSubdiarios {
public:
    void Abrir(const QString& titulo) override { maker::gProgreso().Abrir(titulo, true); }
    bool Avanzar(bool& detener, const QString& leyenda, const QString& detalle) override
    {
        return maker::gProgreso().Avanzar(detener, leyenda, detalle);
    }
    void Mostrar(bool mostrar) override { maker::gProgreso().Mostrar(mostrar); }
    void Cerrar() override { maker::gProgreso().Cerrar(); }
    void ModoEspera(bool espera) override { maker::gFunciones().ModoEspera(espera); }
};

// One journal line of the register, with the name of its account.
struct Linea {
    QVariant periodo;
    QVariant mes;
    QVariant numero;
    QVariant fecha;
    QVariant tc;
    QVariant sucursal;
    QVariant numeroCpte;
    QVariant letra;
    QVariant cabimporte;
    QVariant cuenta;
    QVariant descripcion;
    QVariant importe;
    QVariant detalle;
    bool debe = true;
};

struct Clave {
    double periodo = 0;
    double mes = 0;
    double numero = 0;
    bool operator==(const Clave&) const = default;
};

// A number for a numeric column: whole numbers as integers.
QVariant NumeroDeColumna(double valor)
{
    if (valor == std::trunc(valor) && std::fabs(valor) < 9.0e15)
        return QVariant(static_cast<qlonglong>(valor));
    return QVariant(valor);
}

// A stored date stays a date; anything else (a date kept as text) is read as one.
QVariant FechaDeColumna(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return QVariant();
    return QVariant(vb::CDate(valor));
}

Linea LeerLinea(ado::Recordset& rs)
{
    Linea l;
    l.periodo = rs.Fields(QStringLiteral("PERIODO")).Value();
    l.mes = rs.Fields(QStringLiteral("MES_OPERATIVO")).Value();
    l.numero = rs.Fields(QStringLiteral("NUMERO ASIENTO")).Value();
    l.fecha = rs.Fields(QStringLiteral("FECHA")).Value();
    l.tc = rs.Fields(QStringLiteral("TC")).Value();
    l.sucursal = rs.Fields(QStringLiteral("SUCURSAL")).Value();
    l.numeroCpte = rs.Fields(QStringLiteral("NUMERO")).Value();
    l.letra = rs.Fields(QStringLiteral("LETRA")).Value();
    l.cabimporte = rs.Fields(QStringLiteral("CABIMPORTE")).Value();
    l.cuenta = rs.Fields(QStringLiteral("CUENTA")).Value();
    l.descripcion = rs.Fields(QStringLiteral("DESCRIPCION_CUENTA")).Value();
    l.importe = rs.Fields(QStringLiteral("IMPORTE")).Value();
    l.detalle = rs.Fields(QStringLiteral("DETALLE")).Value();
    l.debe = vb::Trim(TextoNoNulo(rs.Fields(QStringLiteral("DEBE-HABER")).Value())).toUpper() == QLatin1String("D");
    return l;
}

Clave ClaveDe(const Linea& l)
{
    return {vb::Val(TextoNoNulo(l.periodo)), vb::Val(TextoNoNulo(l.mes)), vb::Val(TextoNoNulo(l.numero))};
}

// The row of a pair: the entry's fields and the text come from the leading line.
void AgregarFila(ado::Connection& cn, const QString& usuario, const Linea& guia, const Linea* debe, const Linea* haber)
{
    QStringList columnas = {QStringLiteral("Usuario"),          QStringLiteral("Periodo"), QStringLiteral("Mes_Operativo"),
                            QStringLiteral("[numero asiento]"), QStringLiteral("fecha"),   QStringLiteral("TC"),
                            QStringLiteral("Sucursal"),         QStringLiteral("Numero"),  QStringLiteral("Letra"),
                            QStringLiteral("Cabimporte"),       QStringLiteral("concepto")};
    QVariantList valores = {usuario,
                            NumeroDeColumna(vb::Val(TextoNoNulo(guia.periodo))),
                            NumeroDeColumna(vb::Val(TextoNoNulo(guia.mes))),
                            guia.numero,
                            FechaDeColumna(guia.fecha),
                            TextoNoNulo(guia.tc),
                            TextoNoNulo(guia.sucursal),
                            TextoNoNulo(guia.numeroCpte),
                            TextoNoNulo(guia.letra),
                            guia.cabimporte,
                            TextoNoNulo(guia.detalle)};
    if (debe) {
        columnas << QStringLiteral("cuenta_D") << QStringLiteral("descripcion_D") << QStringLiteral("importe_D");
        valores << TextoNoNulo(debe->cuenta) << vb::Trim(TextoNoNulo(debe->descripcion)) << debe->importe;
    }
    if (haber) {
        columnas << QStringLiteral("cuenta_H") << QStringLiteral("descripcion_H") << QStringLiteral("importe_H");
        valores << TextoNoNulo(haber->cuenta) << vb::Trim(TextoNoNulo(haber->descripcion)) << haber->importe;
    }
    QStringList marcas;
    for (qsizetype i = 0; i < columnas.size(); ++i)
        marcas << QStringLiteral("?");
    cn.Execute(QStringLiteral("INSERT INTO AUX_SUBDIARIOS (") + columnas.join(QStringLiteral(", "))
                   + QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")"),
               valores, nullptr, long(ado::adCmdText) + long(ado::adExecuteNoRecords));
}

} // namespace

AvanceSubdiarios& Lbc_Asiento::avance()
{
    static AvanceBiblioteca biblioteca;
    return avance_ ? *avance_ : biblioteca;
}

void Lbc_Asiento::GeneraAuxiliarSubdiarios(QString& Fecha_Desde, const QString& Fecha_Hasta, const QString& TipoSub,
                                           const QVariant& EsArchivoLegal)
{
    ado::Connection& cn = db().gCnn;
    AvanceSubdiarios& av = avance();
    // One run of the fill, from its first statement.
    const auto llenar = [&] {
        // Whatever way the build ends, the progress window and the wait pointer go, and a
        // transaction that was not committed is rolled back.
        ado::TransactionGuard guarda(cn);
        struct Estado {
            AvanceSubdiarios& av;
            bool ventana = false;
            bool espera = false;
            ~Estado()
            {
                if (espera)
                    av.ModoEspera(false);
                if (ventana)
                    av.Cerrar();
            }
        } estado{av};
        // No statement runs again, nor goes on, once the transaction went with the connection.
        vb::StepRunner paso(Convencion(QStringLiteral("GeneraAuxiliarSubdiarios")));
        paso.BeforeGoingOn([&guarda] { guarda.RequireIntact(); });
        try {
            paso([&] { guarda.Begin(); });

            // Rows whose user differs only by blanks around it are this user's rows too.
            paso([&] {
                cn.Execute(QStringLiteral("DELETE AUX_SUBDIARIOS WHERE RTRIM(LTRIM(USUARIO)) = ?"),
                           QVariantList{vb::Trim(app::gUsuarioLogeado)}, nullptr,
                           long(ado::adCmdText) + long(ado::adExecuteNoRecords));
            });

            if (vb::Trim(Fecha_Desde).isEmpty())
                Fecha_Desde = QStringLiteral("01/01/1990");

            // Every line of the register of each entry that has a line of the register dated in the
            // range, in one pass: entries in the order of month and number, and within an entry the
            // debit lines, then the credit lines, each side in account order.
            ado::Recordset rs;
            paso([&] {
                const QString registro = data::ComillasSQL(vb::Trim(TipoSub));
                const QString sentencia =
                    QStringLiteral("SELECT L.PERIODO AS PERIODO, L.MES_OPERATIVO AS MES_OPERATIVO, "
                                   "L.[NUMERO ASIENTO] AS [NUMERO ASIENTO], L.[DEBE-HABER] AS [DEBE-HABER], "
                                   "L.CUENTA AS CUENTA, L.IMPORTE AS IMPORTE, L.DETALLE AS DETALLE, L.FECHA AS FECHA, "
                                   "L.TC AS TC, L.SUCURSAL AS SUCURSAL, L.NUMERO AS NUMERO, L.LETRA AS LETRA, "
                                   "L.CABIMPORTE AS CABIMPORTE, C.DESCRIPCION AS DESCRIPCION_CUENTA "
                                   "FROM MV_ASIENTOS L INNER JOIN (SELECT DISTINCT PERIODO, MES_OPERATIVO, [NUMERO ASIENTO] "
                                   "FROM MV_ASIENTOS WHERE RTRIM(LTRIM(TIPO_REG)) = ")
                    + registro + QStringLiteral(" AND FECHA >= ")
                    + maker::gFunciones().FechaSQL(QVariant(Fecha_Desde)) + QStringLiteral(" AND FECHA <= ")
                    + maker::gFunciones().FechaSQL(QVariant(Fecha_Hasta))
                    + QStringLiteral(") E ON E.PERIODO = L.PERIODO AND E.MES_OPERATIVO = L.MES_OPERATIVO "
                                     "AND E.[NUMERO ASIENTO] = L.[NUMERO ASIENTO] "
                                     "LEFT JOIN MA_CUENTAS C ON C.CODIGO = L.CUENTA "
                                     "WHERE RTRIM(LTRIM(L.TIPO_REG)) = ")
                    + registro
                    + QStringLiteral(" AND L.[DEBE-HABER] IN ('D', 'H') "
                                     "ORDER BY L.MES_OPERATIVO, L.[NUMERO ASIENTO], L.PERIODO, L.[DEBE-HABER], "
                                     "L.CUENTA, L.ID");
                db().AbrirRecordset(sentencia, rs, &cn, 0, 1, -1, true);
            });
            // The data layer asked the operator about a list that could not be read; he chose to stop
            // (or it reopened the connection under the fill, which then starts again).
            if (rs.State() == 0) {
                guarda.RequireIntact();
                return;
            }

            bool hayLinea = !rs.Eof();

            if (hayLinea) {
                const QString titulo = FlagVerdadero(EsArchivoLegal) ? QStringLiteral("Archivo Legal de Información")
                                                                     : QStringLiteral("Generando Reporte de Subdiarios");
                av.Abrir(titulo);
                estado.ventana = true;
                av.ModoEspera(true);
                estado.espera = true;

                const QString usuario = app::gUsuarioLogeado;
                bool detener = false;
                Linea actual;
                bool leida = false;
                paso([&] {
                    actual = LeerLinea(rs);
                    leida = true;
                });
                hayLinea = leida;

                while (hayLinea) {
                    const Clave clave = ClaveDe(actual);
                    const QString detalle = vb::Format(QVariant(clave.mes), QStringLiteral("0000")) + QLatin1Char('-')
                                            + vb::Format(QVariant(clave.numero), QStringLiteral("0000000"));
                    av.Avanzar(detener, QStringLiteral("Generando el Reporte"), detalle);
                    if (detener) {
                        av.Mostrar(false);
                        if (ui::MsgBox(QStringLiteral("¿Realmente desea abortar el proceso?"),
                                       ui::vbYesNo + ui::vbQuestion)
                            == ui::vbYes)
                            break;
                        detener = true;
                        av.Cerrar();
                        av.Abrir(titulo);
                        av.Avanzar(detener, QStringLiteral("Generando el Reporte "), detalle);
                        av.Mostrar(true);
                    }

                    std::vector<Linea> debe;
                    std::vector<Linea> haber;
                    while (hayLinea && ClaveDe(actual) == clave) {
                        (actual.debe ? debe : haber).push_back(actual);
                        bool leida = false;
                        paso([&] {
                            rs.MoveNext();
                            hayLinea = !rs.Eof();
                            if (hayLinea)
                                actual = LeerLinea(rs);
                            leida = true;
                        });
                        // A line the operator passed over ends the reading: the same line is never
                        // taken twice.
                        if (!leida)
                            hayLinea = false;
                    }

                    if (debe.size() >= haber.size()) {
                        for (size_t i = 0; i < debe.size(); ++i) {
                            const Linea* h = i < haber.size() ? &haber[i] : nullptr;
                            paso([&] { AgregarFila(cn, usuario, debe[i], &debe[i], h); });
                        }
                    } else {
                        for (size_t i = 0; i < haber.size(); ++i) {
                            const Linea* d = i < debe.size() ? &debe[i] : nullptr;
                            paso([&] { AgregarFila(cn, usuario, haber[i], d, &haber[i]); });
                        }
                    }
                }

                av.ModoEspera(false);
                estado.espera = false;
                av.Cerrar();
                estado.ventana = false;
            }

            try {
                if (rs.State() != 0)
                    rs.Close();
            } catch (const vb::VbError&) {
            }
            paso([&] { guarda.Commit(); });
        } catch (const vb::RoutineLeft&) {
            // The operator left the fill; the guard rolls back what it wrote.
        }
    };

    // A connection lost under the fill takes its transaction with it: the fill starts again
    // from its first statement on a reopened connection; after a few such runs the operator is
    // told, and the station's rows of the fill before stay.
    for (int vuelta = 1;; ++vuelta) {
        try {
            llenar();
            return;
        } catch (const ado::TransactionLost&) {
            if (vuelta >= 4 || !db().ReintentaConectar()) {
                ui::MsgBox(QStringLiteral("El subdiario no pudo terminar de armarse: la base de datos deshizo su "
                                          "transacción. No se pudo completar el reporte."),
                           ui::vbCritical, QStringLiteral("GeneraAuxiliarSubdiarios"));
                return;
            }
        }
    }
}

} // namespace rules
