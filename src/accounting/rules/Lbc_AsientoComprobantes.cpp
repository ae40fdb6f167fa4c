// The voucher checks of Lbc_Asiento.
#include "accounting/rules/Lbc_Asiento.h"

#include "accounting/rules/NumerosAsiento.h"
#include "accounting/rules/ReglasContables.h"
#include "accounting/rules/SentenciasAsiento.h"

#include "app/Configuracion.h"
#include "app/Globals.h"
#include "app/Utilidades.h"
#include "data/DB_Dll.h"
#include "data/SqlLiterals.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"

namespace rules {

using namespace sentencias;

namespace {

QString Codigo4(const QString& codigo)
{
    return maker::gFunciones().CodigoParaConsulta(QVariant(codigo), 4);
}

QString Comillas(const QString& texto)
{
    return data::ComillasSQL(texto);
}

// A search of the voucher check that the operator chose not to go on with.
struct BusquedaAbandonada {};

void CerrarEnSilencio(ado::Recordset& rs)
{
    try {
        if (rs.State() != 0)
            rs.Close();
    } catch (...) {
    }
}

// The number that follows a voucher number, as wide as the number given: the stored numbers
// carry their leading zeros, so "00000100" is followed by "00000101", not by "101".
QString NumeroSiguiente(const QString& numero)
{
    QString siguiente = TextoDeNumero(vb::Val(numero) + 1.0);
    const qsizetype ancho = vb::Trim(numero).size();
    if (siguiente.size() < ancho && !siguiente.startsWith(QLatin1Char('-')))
        siguiente = siguiente.rightJustified(ancho, QLatin1Char('0'));
    return siguiente;
}

} // namespace

void Lbc_Asiento::DatosComprobante(QString TC, QString& Suc, QString& Nro, QString& L, const QString& Uneg)
{
    // Column names are built from the letter: only one of the seven letters gets that far.
    if (!EsLetraComprobante(L))
        return;
    const QString letra = vb::Trim(L);
    const QString tipo = Codigo4(vb::Trim(TC));
    const QString sinUnidad = QStringLiteral("SELECT * FROM V_TA_CPTE WHERE CODIGO = ") + Comillas(tipo)
                              + QStringLiteral(" ORDER BY TALONARIO ASC");
    ado::Recordset rs;
    bool hayFila = false;
    vb::RunSteps(Convencion(QStringLiteral("DatosComprobante")),
                 {[&] {
                      const bool abierto =
                          Uneg.isEmpty()
                              ? Abrir(sinUnidad, rs, cnn(), 2, 3)
                              : Abrir(QStringLiteral("SELECT * FROM V_TA_CPTE WHERE CODIGO = ") + Comillas(tipo)
                                          + QStringLiteral(" AND UNEGOCIO = ") + Comillas(Codigo4(Uneg))
                                          + QStringLiteral(" ORDER BY TALONARIO ASC"),
                                      rs, cnn(), 2, 3);
                      return abierto ? vb::StepResult::Next : vb::StepResult::Exit;
                  },
                  [&] {
                      if (rs.Eof() && !Uneg.isEmpty() && !Abrir(sinUnidad, rs, cnn(), 2, 3))
                          return vb::StepResult::Exit;
                      return vb::StepResult::Next;
                  },
                  [&] { hayFila = !rs.Eof(); },
                  [&] {
                      Suc = hayFila ? vb::Format(QVariant(vb::Val(TextoNoNulo(
                                                     rs.Fields(ColumnaLetra(letra, QStringLiteral("_SUC_DEFAULT"))).Value()))),
                                                 QStringLiteral("0000"))
                                    : QString();
                  },
                  [&] {
                      Nro = hayFila ? vb::Format(QVariant(vb::Val(TextoNoNulo(
                                                     rs.Fields(ColumnaLetra(letra, QStringLiteral("_ULTIMO_NRO"))).Value()))),
                                                 QStringLiteral("00000000"))
                                    : QString();
                  },
                  [&] { L = hayFila ? letra : QString(); },
                  [&] {
                      app::gTalonario = hayFila ? vb::CInt(QVariant(vb::Val(
                                                      TextoNoNulo(rs.Fields(QStringLiteral("talonario")).Value()))))
                                                : qint16(0);
                  }});
    CerrarEnSilencio(rs);
}

QString Lbc_Asiento::DeterminaLetra(const QString& COND_IVA_CLIEN)
{
    return LetraSegunCondiciones(app::Cfg(QStringLiteral("CONDIVA")), COND_IVA_CLIEN);
}

bool Lbc_Asiento::ValidaComprobante(QString TC, QString Sucursal, QString& Numero, QString Letra, QString& Mensaje,
                                    QString* MesOP, QString* NroAsiento, QString* FechaAsto, QString* Cuenta,
                                    QString* PeriodoModif)
{
    const QString numeroEntrada = Numero;
    const QString mensajeEntrada = Mensaje;
    try {
        // The first check narrows by date and account and hands back the entry of a duplicate;
        // the checks of offered numbers do neither.
        QString mes = MesOP ? *MesOP : QString();
        QString asiento = NroAsiento ? *NroAsiento : QString();
        QString fecha = FechaAsto ? *FechaAsto : QString();
        QString periodo = PeriodoModif ? *PeriodoModif : QString();
        const QString cuenta = Cuenta ? *Cuenta : QString();
        bool otraVez = false;
        bool resultado = validaComprobanteUnaVez(TC, Sucursal, Numero, Letra, Mensaje, mes, asiento, fecha, cuenta,
                                                 periodo, otraVez);
        if (!otraVez) {
            if (MesOP)
                *MesOP = mes;
            if (NroAsiento)
                *NroAsiento = asiento;
            if (FechaAsto)
                *FechaAsto = fecha;
            if (PeriodoModif)
                *PeriodoModif = periodo;
            return resultado;
        }
        while (otraVez) {
            QString m, a, f, p;
            resultado = validaComprobanteUnaVez(TC, Sucursal, Numero, Letra, Mensaje, m, a, f, QString(), p, otraVez);
        }
        return resultado;
    } catch (const vb::VbError& e) {
        Numero = numeroEntrada;
        Mensaje = mensajeEntrada;
        ui::MsgBox(e.Description, ui::vbOKOnly);
        return false;
    } catch (const BusquedaAbandonada&) {
        Numero = numeroEntrada;
        Mensaje = mensajeEntrada;
        return false;
    }
}

bool Lbc_Asiento::validaComprobanteUnaVez(const QString& TC, const QString& Sucursal, QString& Numero,
                                          const QString& Letra, QString& Mensaje, QString& MesOP, QString& NroAsiento,
                                          QString& FechaAsto, const QString& Cuenta, QString& PeriodoModif,
                                          bool& otraVez)
{
    otraVez = false;
    const QString numeroDeEstaVez = Numero;
    const QString condicionCuenta =
        vb::Trim(Cuenta).isEmpty() ? QString() : QStringLiteral(" AND CUENTA = ") + Comillas(Cuenta);
    const QString registro = vb::CStr(db().DatosTabla(QStringLiteral("MA_SUBDIARIOSCOMPROBANTES"), TC,
                                                      QStringLiteral("SUBDIARIO"), QStringLiteral("TC"), 8, QString(),
                                                      true, false));
    const QString tipo = Codigo4(vb::Trim(TC));
    const QString letra = vb::Trim(Letra);
    const QString comprobante = QStringLiteral(" AND SUCURSAL = ") + Comillas(Sucursal) + QStringLiteral(" AND NUMERO = ")
                                + Comillas(Numero) + QStringLiteral(" AND LETRA = ") + Comillas(letra);

    ado::Recordset rs;
    const auto buscar = [&](const QString& sentencia) {
        // The data layer already asked the operator about a search that failed.
        if (!Abrir(sentencia, rs, cnn(), 0, 1))
            throw BusquedaAbandonada{};
    };
    // Every journal line has a date, so without one the search by date could find nothing and
    // is not run.
    bool hallado = false;
    if (!vb::Trim(FechaAsto).isEmpty()) {
        buscar(QStringLiteral("SELECT TOP 1 *  FROM MV_ASIENTOS WHERE TIPO_REG = ") + Comillas(registro)
               + QStringLiteral(" AND  TC = ") + Comillas(tipo) + comprobante + QStringLiteral(" and Fecha = ")
               + FechaLiteral(vb::CDate(QVariant(FechaAsto))) + condicionCuenta);
        hallado = !rs.Eof();
    }
    if (!hallado) {
        buscar(QStringLiteral("SELECT TOP 1 *  FROM MV_ASIENTOS WHERE TIPO_REG = ") + Comillas(registro)
               + QStringLiteral(" AND TC = ") + Comillas(tipo) + comprobante + condicionCuenta);
        hallado = !rs.Eof();
    }
    if (!hallado)
        buscar(QStringLiteral("SELECT TOP 1 *  FROM MV_ASIENTOS WHERE TC = ") + Comillas(tipo) + comprobante
               + condicionCuenta);
    if (rs.Eof()) {
        db().CierraRecordset(rs);
        return true;
    }

    const QString numeracion = vb::CStr(db().DatosTabla(QStringLiteral("TA_COMPROBANTES"), TC,
                                                        QStringLiteral("ModificaNumeracion"), QStringLiteral("Codigo"), 8,
                                                        QString(), true, false));
    if (TextoDeFalso(QVariant(numeracion))) {
        db().CierraRecordset(rs);
        Numero = NumeroSiguiente(Numero);
        const int respuesta = ui::MsgBox(QStringLiteral("El Comprobante Duplicado, el nuevo numero es: ")
                                             + app::FmtNroComprobante(Sucursal, Numero, Letra),
                                         ui::vbYesNo + ui::vbExclamation, QStringLiteral("Atencion"));
        if (respuesta == ui::vbYes) {
            otraVez = true;
            return false;
        }
        Numero = numeroDeEstaVez;
        Mensaje = QStringLiteral("Comprobante duplicado");
        return false;
    }

    MesOP = TextoNoNulo(rs.Fields(QStringLiteral("Mes_Operativo")).Value());
    NroAsiento = TextoNoNulo(rs.Fields(QStringLiteral("NUMERO ASIENTO")).Value());
    PeriodoModif = TextoNoNulo(rs.Fields(QStringLiteral("PERIODO")).Value());
    FechaAsto = TextoNoNulo(rs.Fields(QStringLiteral("fecha")).Value());
    Mensaje = QStringLiteral("Comprobante registrado en el Asiento ") + MesOP + QLatin1Char('-') + NroAsiento;
    const QString registroFila = TextoNoNulo(rs.Fields(QStringLiteral("Tipo_Reg")).Value());
    if (!vb::Trim(registroFila).isEmpty())
        Mensaje += QStringLiteral("\r\n") + QStringLiteral(" Para el subdiario: ") + registroFila;
    db().CierraRecordset(rs);
    return false;
}

bool Lbc_Asiento::ComprobanteEntrada(const QString& TC)
{
    if (const std::optional<bool> fijo = EntradaPorTipoFijo(TC))
        return *fijo;
    bool resultado = false;
    ado::Recordset rs;
    QString letras;
    vb::RunSteps(Convencion(QStringLiteral("ComprobanteEntrada")),
                 {[&] {
                      return Abrir(QStringLiteral("SELECT * FROM TA_COMPROBANTES WHERE CODIGO = ")
                                       + Comillas(Codigo4(vb::Trim(TC))),
                                   rs, cnn(), 0, 1)
                                 ? vb::StepResult::Next
                                 : vb::StepResult::Exit;
                  },
                  [&]() -> vb::StepResult {
                      if (rs.Eof())
                          return vb::StepResult::Exit;
                      letras = vb::Trim(TextoNoNulo(rs.Fields(QStringLiteral("Letras")).Value()));
                      return letras.isEmpty() ? vb::StepResult::Exit : vb::StepResult::Next;
                  },
                  [&] {
                      // Each letter overwrites the answer: the last one decides.
                      for (QChar c : letras) {
                          const QString letra(c);
                          const double ultimo =
                              vb::Val(rs.Fields(ColumnaLetra(letra, QStringLiteral("_ULTIMO_NRO"))).Value());
                          const double desde =
                              vb::Val(rs.Fields(ColumnaLetra(letra, QStringLiteral("_NRO_DESDE"))).Value());
                          const double hasta =
                              vb::Val(rs.Fields(ColumnaLetra(letra, QStringLiteral("_NRO_HASTA"))).Value());
                          const bool numeraPropia = ultimo > 0 || desde > 0 || hasta > 0;
                          resultado = !numeraPropia;
                      }
                  },
                  [&] { db().CierraRecordset(rs); }});
    CerrarEnSilencio(rs);
    return resultado;
}

bool Lbc_Asiento::existeEnMVAsientos(const QString& rutina, const QString& sentencia, ado::Recordset* lrcsaux)
{
    bool resultado = false;
    ado::Recordset propio;
    ado::Recordset& rs = lrcsaux ? *lrcsaux : propio;
    vb::RunSteps(Convencion(rutina), {[&] { return Abrir(sentencia, rs, cnn(), 2, 3) ? vb::StepResult::Next
                                                                                    : vb::StepResult::Exit; },
                                      [&] { resultado = !rs.Eof(); }});
    if (!lrcsaux)
        CerrarEnSilencio(propio);
    return resultado;
}

bool Lbc_Asiento::ExisteEnMVAsientos(const QString& TC, const QString& Suc, const QString& Nro, const QString& L,
                                     const QVariant& Proveedor, ado::Recordset* lrcsaux)
{
    const QString comprobante = QStringLiteral("TC = ") + Comillas(vb::Trim(TC)) + QStringLiteral(" AND SUCURSAL = ")
                                + Comillas(Suc) + QStringLiteral(" AND NUMERO = ") + Comillas(Nro)
                                + QStringLiteral(" AND LETRA = ") + Comillas(vb::Trim(L));
    QString sentencia;
    bool armada = false;
    vb::RunSteps(Convencion(QStringLiteral("ExisteEnMVAsientos")),
                 {[&] {
                      if (!Proveedor.isValid())
                          sentencia = QStringLiteral("SELECT * FROM MV_ASIENTOS  WITH(NOLOCK) WHERE ") + comprobante;
                      else
                          sentencia = QStringLiteral("SELECT * FROM MV_ASIENTOS WITH(NOLOCK) WHERE ") + comprobante
                                      + QStringLiteral(" AND CABCUENTA = ") + Comillas(vb::Trim(vb::CStr(Proveedor)));
                      armada = true;
                  }});
    if (!armada)
        return false;
    return existeEnMVAsientos(QStringLiteral("ExisteEnMVAsientos"), sentencia, lrcsaux);
}

bool Lbc_Asiento::ExisteEnMVAsientos2(const QString& TC, const QString& Suc, const QString& Nro, const QString& L,
                                      const QVariant& TipoReg, const QString& NroAsiento, const QString& MesOP,
                                      const QString& Periodo, const QVariant& Proveedor, ado::Recordset* lrcsaux)
{
    Q_UNUSED(TipoReg);
    QString sentencia;
    bool armada = false;
    vb::RunSteps(Convencion(QStringLiteral("ExisteEnMVAsientos2")),
                 {[&] {
                      // Entry number, month and period stand unquoted: they must be numbers.
                      sentencia = QStringLiteral("SELECT * FROM MV_ASIENTOS WITH(NOLOCK) WHERE TC = ")
                                  + Comillas(vb::Trim(TC)) + QStringLiteral(" AND SUCURSAL = ") + Comillas(Suc)
                                  + QStringLiteral(" AND NUMERO = ") + Comillas(Nro) + QStringLiteral(" AND LETRA = ")
                                  + Comillas(vb::Trim(L)) + QStringLiteral(" AND [NUMERO ASIENTO] = ")
                                  + LiteralNumero(vb::Trim(NroAsiento));
                      if (!Proveedor.isValid())
                          sentencia += QStringLiteral("  AND MES_OPERATIVO = ") + LiteralNumero(vb::Trim(MesOP))
                                       + QStringLiteral(" AND (ESRESUMEN = 0)");
                      else
                          sentencia += QStringLiteral(" AND Periodo = ") + LiteralNumero(Periodo)
                                       + QStringLiteral(" AND MES_OPERATIVO = ") + LiteralNumero(vb::Trim(MesOP))
                                       + QStringLiteral("  AND (ESRESUMEN = 0)") + QStringLiteral(" AND CABCUENTA = ")
                                       + Comillas(vb::Trim(vb::CStr(Proveedor)));
                      armada = true;
                  }});
    if (!armada)
        return false;
    return existeEnMVAsientos(QStringLiteral("ExisteEnMVAsientos2"), sentencia, lrcsaux);
}

} // namespace rules
