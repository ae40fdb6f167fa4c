#include "accounting/rules/Lbc_Asiento.h"

#include "accounting/rules/NumerosAsiento.h"
#include "accounting/rules/ReglasContables.h"
#include "accounting/rules/SentenciasAsiento.h"

#include "app/Configuracion.h"
#include "data/DB_Dll.h"
#include "data/SqlLiterals.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"
#include "platform/vb/VbVariant.h"


namespace rules {

using namespace sentencias;

namespace {

const QString kSinEjercicios = QStringLiteral("No se han creado Ejercicios!!!") + QChar(13)
                               + QStringLiteral("Para crear un Ejercicio debe hacerlo desde la configuración del sistema");

std::unique_ptr<Lbc_Asiento>& compartido()
{
    static std::unique_ptr<Lbc_Asiento> instancia;
    return instancia;
}

// Closes a recordset of an operation however the operation ends.
class CierreAlSalir {
public:
    explicit CierreAlSalir(ado::Recordset& rs) : rs_(rs) {}
    ~CierreAlSalir()
    {
        try {
            if (rs_.State() != 0)
                rs_.Close();
        } catch (...) {
        }
    }
    CierreAlSalir(const CierreAlSalir&) = delete;
    CierreAlSalir& operator=(const CierreAlSalir&) = delete;

private:
    ado::Recordset& rs_;
};

} // namespace

qint16 PeriodoConfigurado()
{
    const QString valor = app::Cfg(QStringLiteral("PERIODO"));
    const QString fuente = QStringLiteral("Lbc_Asiento");
    if (vb::Trim(valor).isEmpty())
        throw vb::VbError(vb::err::InvalidProcedureCall,
                          QStringLiteral("No está configurado el Período actual (clave \"PERIODO\" de la configuración)."),
                          fuente);
    try {
        return vb::CInt(QVariant(valor));
    } catch (const vb::VbError& e) {
        throw vb::VbError(e.Number,
                          QStringLiteral("El Período actual de la configuración (clave \"PERIODO\") no es un número "
                                         "válido: \"%1\".")
                              .arg(vb::Trim(valor)),
                          fuente);
    }
}

Lbc_Asiento& gAsiento()
{
    auto& instancia = compartido();
    if (!instancia)
        instancia = std::make_unique<Lbc_Asiento>();
    return *instancia;
}

namespace testing {
void ReiniciarAsientoCompartido()
{
    compartido().reset();
}
} // namespace testing

Lbc_Asiento::Lbc_Asiento() : periodoActual_(PeriodoConfigurado()) {}

Lbc_Asiento::~Lbc_Asiento() = default;

// ------------------------------------------------------------------------------------------------
// Fiscal periods
// ------------------------------------------------------------------------------------------------

void Lbc_Asiento::UltimoAjuste(QString& fecha, QString& Periodo, QVariant& NroAsiento)
{
    fecha.clear();
    Periodo.clear();
    NroAsiento = 0;
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    db().AbrirRecordset(QStringLiteral("SELECT top 1  * FROM MV_ASIENTOS WHERE PERIODO = ")
                            + QString::number(periodoActual_) + QStringLiteral(" AND EsAjuste = 1"),
                        rs, cnn(), 2, 3, -1, true);
    if (!rs.Eof()) {
        fecha = vb::Format(rs.Fields(QStringLiteral("fecha")).Value(), QStringLiteral("dd/mm/yyyy"));
        Periodo = vb::CStr(rs.Fields(QStringLiteral("Ajuste_Hasta")).Value());
        NroAsiento = rs.Fields(QStringLiteral("numero asiento")).Value();
    }
    db().CierraRecordset(rs);
}

void Lbc_Asiento::EjercicioRango(QString& FhDesde, QString& FhHasta, const QVariant& Periodo)
{
    const QVariant periodo = Periodo.isValid() ? Periodo : QVariant(periodoActual_);
    FhDesde.clear();
    FhHasta.clear();
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    db().AbrirRecordset(QStringLiteral("SELECT * FROM MV_EJERCICIOS WHERE PERIODO = ") + LiteralNumero(periodo), rs,
                        cnn(), 2, 3, -1, true);
    // The data layer showed why the list could not be read and the operator left: the range
    // stays empty, with no second box.
    if (rs.State() == 0)
        return;
    if (rs.Eof()) {
        ui::MsgBox(kSinEjercicios, ui::vbOKOnly);
        return;
    }
    FhDesde = vb::Format(rs.Fields(QStringLiteral("Fecha Desde")).Value(), QStringLiteral("dd/mm/yyyy"));
    FhHasta = vb::Format(rs.Fields(QStringLiteral("fecha hasta")).Value(), QStringLiteral("dd/mm/yyyy"));
}

bool Lbc_Asiento::ValidaEstadoPeriodoActual(QString& Mensaje, QVariant* lCierre, QVariant* lCancelacion,
                                            QVariant* lNoCreado, const QString& Periodo)
{
    bool resultado = false;
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    vb::RunSteps(Convencion(QStringLiteral("ValidaEstadoPeriodoActual")),
                 {[&] {
                      if (!Periodo.isEmpty())
                          periodoActual_ = vb::CInt(QVariant(Periodo));
                  },
                  [&] {
                      return Abrir(QStringLiteral("SELECT * FROM MV_EJERCICIOS ORDER BY PERIODO"), rs, cnn(), 2, 3)
                                 ? vb::StepResult::Next
                                 : vb::StepResult::Exit;
                  },
                  [&] {
                      if (rs.Eof()) {
                          Mensaje = kSinEjercicios;
                          if (lNoCreado)
                              *lNoCreado = true;
                          resultado = false;
                          return;
                      }
                      bool hayAnterior = false;
                      bool anteriorCerrado = false;
                      QVariant anteriorPeriodo;
                      while (!rs.Eof()) {
                          const QVariant periodo = rs.Fields(QStringLiteral("PERIODO")).Value();
                          const bool cerrado = FlagVerdadero(rs.Fields(QStringLiteral("Cerrado")).Value());
                          const bool cancelacion = FlagVerdadero(rs.Fields(QStringLiteral("Cancelacion")).Value());
                          if (vb::Val(TextoNoNulo(periodo)) == static_cast<double>(periodoActual_)) {
                              if (lCierre)
                                  *lCierre = cerrado;
                              if (lCancelacion)
                                  *lCancelacion = cancelacion;
                              if (cancelacion && cerrado) {
                                  Mensaje = QStringLiteral("El Periodo tiene realizado el Cierre y la Cancelacion de "
                                                           "saldos de cuentas de resultados");
                                  resultado = false;
                              } else if (cerrado) {
                                  Mensaje = QStringLiteral("El Periodo tiene realizado el Cierre de libros contables ");
                                  resultado = false;
                              } else if (cancelacion) {
                                  Mensaje = QStringLiteral("El Periodo tiene realizada la Cancelacion de saldos de "
                                                           "cuentas de resultados");
                                  resultado = false;
                              } else if (!hayAnterior || anteriorCerrado) {
                                  resultado = true;
                              } else {
                                  Mensaje = QStringLiteral("El Periodo anterior (") + TextoNoNulo(anteriorPeriodo)
                                            + QStringLiteral(") no tiene realizado el cierre");
                                  resultado = false;
                              }
                              return;
                          }
                          hayAnterior = true;
                          anteriorCerrado = cerrado;
                          anteriorPeriodo = periodo;
                          rs.MoveNext();
                      }
                      resultado = true;
                  }});
    return resultado;
}

QDateTime Lbc_Asiento::FechaHastaUltimoPeriodo()
{
    QDateTime resultado = vb::SerialToDate(0);
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    vb::RunSteps(Convencion(QStringLiteral("FechaHastaUltimoPeriodo")),
                 {[&]() -> vb::StepResult {
                      return Abrir(QStringLiteral("SELECT * FROM MV_EJERCICIOS ORDER BY PERIODO"), rs, cnn(), 2, 3)
                                 ? vb::StepResult::Next
                                 : vb::StepResult::Exit;
                  },
                  [&]() -> vb::StepResult {
                      if (rs.Eof())
                          return vb::StepResult::Exit;
                      rs.MoveLast();
                      return vb::StepResult::Next;
                  },
                  [&] { resultado = vb::CDate(rs.Fields(QStringLiteral("fecha hasta")).Value()); }});
    return resultado;
}

bool Lbc_Asiento::ValidaRangoFechaEjercicio(QString Fecha_Desde, QString Fecha_Hasta, const QVariant& lPeriodo)
{
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    db().AbrirRecordset(QStringLiteral("SELECT * FROM MV_EJERCICIOS ORDER BY PERIODO"), rs, cnn(), 2, 3, -1, true);
    if (rs.Eof())
        return true;
    const bool conPeriodo = lPeriodo.isValid();
    const double periodoPropio = conPeriodo ? vb::Val(lPeriodo) : 0.0;
    while (!rs.Eof()) {
        const QVariant desde = rs.Fields(QStringLiteral("Fecha Desde")).Value();
        const QVariant hasta = rs.Fields(QStringLiteral("fecha hasta")).Value();
        const auto dentro = [&](const QString& texto) {
            const QDateTime fecha = vb::CDate(QVariant(texto));
            if (vb::IsNull(desde) || vb::IsNull(hasta) || !desde.isValid() || !hasta.isValid())
                return false;
            return fecha >= vb::CDate(desde) && fecha <= vb::CDate(hasta);
        };
        for (const QString* fecha : {&Fecha_Desde, &Fecha_Hasta}) {
            if (dentro(*fecha)) {
                if (!conPeriodo)
                    return false;
                const double periodoFila = vb::Val(TextoNoNulo(rs.Fields(QStringLiteral("PERIODO")).Value()));
                if (periodoFila != periodoPropio)
                    return false;
            }
        }
        rs.MoveNext();
    }
    return true;
}

bool Lbc_Asiento::EjercicioAnteriorCerrado()
{
    QString actual = QStringLiteral("-1");
    return EjercicioAnteriorCerrado(actual);
}

bool Lbc_Asiento::EjercicioAnteriorCerrado(QString& QueEjercicio)
{
    if (vb::CDbl(QVariant(QueEjercicio)) == -1.0)
        QueEjercicio = QString::number(periodoActual_);
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    db().AbrirRecordset(QStringLiteral("SELECT * FROM MV_EJERCICIOS WHERE PERIODO < ")
                            + LiteralNumero(vb::Val(QueEjercicio)) + QStringLiteral(" ORDER BY PERIODO"),
                        rs, cnn(), 2, 3, -1, true);
    if (rs.Eof())
        return true;
    rs.MoveLast();
    return FlagVerdadero(rs.Fields(QStringLiteral("Cierre")).Value())
           || FlagVerdadero(rs.Fields(QStringLiteral("Cerrado")).Value());
}

bool Lbc_Asiento::ExistenMovFueraPeriodo(const QString& Periodo, QString NFecha_Desde, QString NFecha_Hasta)
{
    bool resultado = false;
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    QString sentencia;
    vb::RunSteps(Convencion(QStringLiteral("ExistenMovFueraPeriodo")),
                 {[&] {
                      // Both given days count as outside, by date: a line stamped with a time of day
                      // on the first day is still that day, so the first bound is the next midnight.
                      const QDateTime siguienteAlDesde =
                          vb::DateAdd(QStringLiteral("d"), 1, vb::DateValue(QVariant(NFecha_Desde)));
                      const QDateTime hasta = vb::DateValue(QVariant(NFecha_Hasta));
                      sentencia = QStringLiteral("SELECT TOP 1 * FROM MV_ASIENTOS WHERE PERIODO = ")
                                  + LiteralNumero(vb::Val(Periodo)) + QStringLiteral(" AND (FECHA < ")
                                  + FechaLiteral(siguienteAlDesde) + QStringLiteral(" OR FECHA >= ")
                                  + FechaLiteral(hasta) + QStringLiteral(" )");
                  },
                  [&] { return Abrir(sentencia, rs, cnn(), 2, 3) ? vb::StepResult::Next : vb::StepResult::Exit; },
                  [&] { resultado = !rs.Eof(); },
                  [&] { db().CierraRecordset(rs); }});
    return resultado;
}

QVariant Lbc_Asiento::FechaValidada(const QString& Campo, QString& Mensaje, bool& lhayError)
{
    if (vb::Trim(Campo).isEmpty()) {
        lhayError = true;
        Mensaje = QStringLiteral("Debe ingresar una fecha");
    } else if (!vb::ParseCompleteDate(Campo)) {
        lhayError = true;
        Mensaje = QStringLiteral("La fecha ingresada no es correcta!!");
    }
    if (!lhayError) {
        const QDateTime desde = vb::CDate(QVariant(app::Cfg(QStringLiteral("FECHAOPERDESDE"))));
        const QDateTime hasta = vb::CDate(QVariant(app::Cfg(QStringLiteral("FECHAOPERHASTA"))));
        const QDateTime fecha = vb::CDate(QVariant(Campo));
        if (fecha < desde || fecha > hasta) {
            Mensaje = QStringLiteral("La fecha ingresada No es una Fecha Operativa posible!");
            lhayError = true;
        }
    }
    return QVariant();
}

qint16 Lbc_Asiento::UltimoDiaMes(const QString& Mes, const QString& Anio)
{
    return rules::UltimoDiaMes(Mes, Anio);
}

// ------------------------------------------------------------------------------------------------
// Journal-entry numbers
// ------------------------------------------------------------------------------------------------

qint32 Lbc_Asiento::UltimoNumeroAsiento(const QVariant& Mes, const QVariant& Tipo_Reg, const QVariant& Periodo)
{
    qint32 resultado = 0;
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    QString sentencia;
    vb::RunSteps(Convencion(QStringLiteral("UltimoNumeroAsiento")),
                 {[&] {
                      const QString mes = LiteralNumero(Mes);
                      const QString periodo = Periodo.isValid() ? LiteralNumero(vb::Val(Periodo))
                                                                : QString::number(periodoActual_);
                      const QString registro = Tipo_Reg.isValid() ? vb::Trim(vb::CStr(Tipo_Reg)) : QString();
                      sentencia = QStringLiteral("SELECT MAX([NUMERO ASIENTO]) AS [NRO_ASIENTO] FROM @ADMIN_MV_ASIENTOS "
                                                 "WHERE MES_OPERATIVO = ")
                                  + mes + QStringLiteral(" AND PERIODO = ") + data::ComillasSQL(periodo);
                      if (registro.isEmpty())
                          sentencia += QStringLiteral(" AND (TIPO_REG = ") + data::ComillasSQL(MarcaResumen())
                                       + QStringLiteral(" OR TIPO_REG = '') ");
                      else
                          sentencia += QStringLiteral(" AND TIPO_REG = ") + data::ComillasSQL(registro)
                                       + QStringLiteral(" ");
                  },
                  [&] { return Abrir(sentencia, rs, nullptr, 0, 1) ? vb::StepResult::Next : vb::StepResult::Exit; },
                  [&] {
                      const QVariant maximo = rs.Eof() ? QVariant() : rs.Fields(QStringLiteral("NRO_ASIENTO")).Value();
                      if (!maximo.isValid() || maximo.isNull())
                          resultado = 1;
                      else
                          resultado = vb::CLng(QVariant(vb::CDbl(maximo) + 1.0));
                  }});
    return resultado;
}

QString Lbc_Asiento::FormatDisplayNroAsiento(const QVariant& NroAsiento, const QVariant& fecha)
{
    return rules::FormatDisplayNroAsiento(NroAsiento, fecha);
}

QString Lbc_Asiento::FormatNroAsiento(const QString& Nro_Con_Formato)
{
    return rules::FormatNroAsiento(Nro_Con_Formato);
}

QString Lbc_Asiento::FMTNroAsiento(const QString& NroAsiento)
{
    return rules::FMTNroAsiento(NroAsiento);
}

QVariant Lbc_Asiento::EliminaCarNroAsiento(const QString& QueAsiento, const QVariant& Tipo, const QVariant& CHar)
{
    return rules::EliminaCarNroAsiento(QueAsiento, Tipo, CHar);
}

// ------------------------------------------------------------------------------------------------
// Sub-journal checks
// ------------------------------------------------------------------------------------------------

bool Lbc_Asiento::ValidaFechaSubdiario(const QString& fecha, const QString& Subdiario)
{
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    db().AbrirRecordset(QStringLiteral("SELECT * FROM MV_CONTROL_AS_RES WHERE RTRIM(LTRIM(SUBDIARIO)) = ")
                            + data::ComillasSQL(vb::Trim(Subdiario)) + QStringLiteral(" AND PERIODO = ")
                            + QString::number(periodoActual_),
                        rs, cnn(), 2, 3, -1, true);
    if (rs.Eof())
        return true;
    const QDateTime dia = vb::CDate(QVariant(fecha));
    while (!rs.Eof()) {
        const QVariant desde = rs.Fields(QStringLiteral("Fecha_Desde")).Value();
        const QVariant hasta = rs.Fields(QStringLiteral("Fecha_Hasta")).Value();
        const bool anulado = FlagVerdadero(rs.Fields(QStringLiteral("Anulado")).Value());
        if (desde.isValid() && !desde.isNull() && hasta.isValid() && !hasta.isNull() && !anulado
            && vb::CDate(desde) <= dia && dia <= vb::CDate(hasta))
            return false;
        rs.MoveNext();
    }
    return true;
}

bool Lbc_Asiento::ValidaSubdiarioTC(const QString& Subdiario, const QString& TC)
{
    bool resultado = false;
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    vb::RunSteps(Convencion(QStringLiteral("ValidaSubdiarioTC")),
                 {[&] {
                      return Abrir(QStringLiteral("SELECT * FROM MA_SUBDIARIOSCOMPROBANTES WHERE RTRIM(LTRIM(SUBDIARIO)) = ")
                                       + data::ComillasSQL(vb::Trim(Subdiario)),
                                   rs, cnn(), 2, 3)
                                 ? vb::StepResult::Next
                                 : vb::StepResult::Exit;
                  },
                  [&] {
                      const QString buscado = vb::Trim(TC);
                      while (!rs.Eof()) {
                          if (vb::Trim(TextoNoNulo(rs.Fields(QStringLiteral("TC")).Value()))
                                  .compare(buscado, Qt::CaseInsensitive)
                              == 0) {
                              resultado = true;
                              return;
                          }
                          rs.MoveNext();
                      }
                  }});
    return resultado;
}

bool Lbc_Asiento::AsientoResumenAnulado(const QString& Subdiario, const QString& NroAsiento_ConFomato)
{
    bool resultado = false;
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    QString sentencia;
    vb::RunSteps(Convencion(QStringLiteral("AsientoResumenAnulado")),
                 {[&] {
                      const qsizetype p = NroAsiento_ConFomato.indexOf(QLatin1Char('-'));
                      if (p < 0)
                          vb::Raise(vb::err::InvalidProcedureCall);
                      const QString mes = NroAsiento_ConFomato.left(p);
                      const QString numero = NroAsiento_ConFomato.mid(p + 1);
                      sentencia = QStringLiteral("SELECT * FROM MV_CONTROL_AS_RES WHERE SUBDIARIO=")
                                  + data::ComillasSQL(vb::Trim(Subdiario)) + QStringLiteral(" AND ID=")
                                  + LiteralNumero(numero) + QStringLiteral(" AND MONTH(FECHA_DESDE) = ")
                                  + LiteralNumero(mes) + QStringLiteral(" AND PERIODO = ")
                                  + QString::number(periodoActual_);
                  },
                  [&] { return Abrir(sentencia, rs, cnn(), 2, 3) ? vb::StepResult::Next : vb::StepResult::Exit; },
                  [&]() -> vb::StepResult {
                      if (rs.Eof() || !FlagVerdadero(rs.Fields(QStringLiteral("Anulado")).Value()))
                          return vb::StepResult::Exit;
                      return vb::StepResult::Next;
                  },
                  [&] { ui::MsgBox(QStringLiteral("Este Asiento Resumen ya fue Contrasentado!!!"),
                                   ui::vbCritical + ui::vbOKOnly); },
                  [&] { resultado = true; }});
    return resultado;
}

bool Lbc_Asiento::ValidaTCRegistraciones(const QString& Tipo)
{
    bool resultado = false;
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    vb::RunSteps(Convencion(QStringLiteral("ValidaTCRegistraciones")),
                 {[&] {
                      return Abrir(QStringLiteral("SELECT TC FROM MA_SUBDIARIOSCOMPROBANTES WHERE TC=")
                                       + data::ComillasSQL(vb::Trim(Tipo)),
                                   rs, nullptr, 0, 1)
                                 ? vb::StepResult::Next
                                 : vb::StepResult::Exit;
                  },
                  [&] { resultado = !rs.Eof(); }});
    return resultado;
}

// ------------------------------------------------------------------------------------------------
// Accounts and fixed assets
// ------------------------------------------------------------------------------------------------

bool Lbc_Asiento::CuentaImputable(const QString& Cuenta)
{
    bool resultado = false;
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    vb::RunSteps(Convencion(QStringLiteral("CuentaImputable")),
                 {[&] {
                      const QString codigo = maker::gFunciones().QuitarTexto(vb::Trim(Cuenta), QString(QChar(0)));
                      return Abrir(QStringLiteral("SELECT * FROM MA_CUENTAS WHERE CODIGO =") + data::ComillasSQL(codigo)
                                       + QStringLiteral(" AND DADA_DE_BAJA=0 AND BLOQUEO = 0"),
                                   rs, cnn(), 0, 1)
                                 ? vb::StepResult::Next
                                 : vb::StepResult::Exit;
                  },
                  [&] {
                      if (rs.Eof())
                          resultado = false;
                      else
                          resultado = !FlagVerdadero(rs.Fields(QStringLiteral("Titulo")).Value());
                  },
                  [&] { db().CierraRecordset(rs); }});
    return resultado;
}

bool Lbc_Asiento::ExisteCuentas(const QString& Valor_Buscado, QVariant* Tipo, QVariant* NombreLeido,
                                QVariant* BiendeUso, QVariant* Ajustable)
{
    bool resultado = false;
    // No account code holds a NUL, and a statement cannot carry one.
    if (Valor_Buscado.contains(QChar(0)))
        return false;
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    const auto esUno = [](const QVariant& v) {
        return v.isValid() && !v.isNull() && vb::IsNumeric(v) && vb::CDbl(v) == 1.0;
    };
    vb::RunSteps(Convencion(QStringLiteral("ExisteCuentas")),
                 {[&] {
                      return Abrir(QStringLiteral("SELECT * FROM MA_CUENTAS WHERE Codigo = ")
                                       + data::ComillasSQL(vb::Trim(Valor_Buscado)),
                                   rs, cnn(), 0, 1)
                                 ? vb::StepResult::Next
                                 : vb::StepResult::Exit;
                  },
                  [&]() -> vb::StepResult {
                      if (rs.Eof())
                          return vb::StepResult::Exit;
                      resultado = true;
                      if (esUno(rs.Fields(QStringLiteral("DADA_DE_BAJA")).Value())
                          || esUno(rs.Fields(QStringLiteral("BLOQUEO")).Value())) {
                          resultado = false;
                          return vb::StepResult::Exit;
                      }
                      return vb::StepResult::Next;
                  },
                  [&] {
                      if (Tipo)
                          *Tipo = rs.Fields(QStringLiteral("Titulo")).Value();
                  },
                  [&] {
                      if (NombreLeido)
                          *NombreLeido = rs.Fields(QStringLiteral("Descripcion")).Value();
                  },
                  [&] {
                      if (BiendeUso)
                          *BiendeUso = rs.Fields(QStringLiteral("BIENES")).Value();
                  },
                  [&] {
                      if (Ajustable)
                          *Ajustable = rs.Fields(QStringLiteral("Ajuste")).Value();
                  },
                  [&] { db().CierraRecordset(rs); }});
    return resultado;
}

bool Lbc_Asiento::ExisteDatosAdicionales(const QString& Valor_Buscado, ado::Recordset& LRsTmp)
{
    bool resultado = false;
    vb::RunSteps(Convencion(QStringLiteral("ExisteDatosAdicionales")),
                 {[&] { db().CierraRecordset(LRsTmp); },
                  [&] {
                      return Abrir(QStringLiteral("SELECT * FROM MA_CUENTASADIC WHERE Codigo = ")
                                       + data::ComillasSQL(vb::Trim(Valor_Buscado)),
                                   LRsTmp, cnn(), 0, 1)
                                 ? vb::StepResult::Next
                                 : vb::StepResult::Exit;
                  },
                  [&] { resultado = !LRsTmp.Eof(); },
                  [&] { db().CierraRecordset(LRsTmp); }});
    // Whatever the operator answered, the caller gets its recordset back closed.
    try {
        if (LRsTmp.State() != 0)
            LRsTmp.Close();
    } catch (const vb::VbError&) {
    }
    return resultado;
}

qint16 Lbc_Asiento::CalculoDV(const QVariant& Cuenta)
{
    return rules::CalculoDV(Cuenta);
}

QString Lbc_Asiento::UltimoIDBienDeUso()
{
    QString resultado;
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    vb::RunSteps(Convencion(QStringLiteral("UltimoIdBienDeUso")),
                 {[&] {
                      return Abrir(QStringLiteral("SELECT MAX(CODIGO) AS [ELCODIGO] FROM MA_BIENES"), rs, cnn(), 0, 1)
                                 ? vb::StepResult::Next
                                 : vb::StepResult::Exit;
                  },
                  [&] { resultado = SiguienteDe(rs.Eof() ? QVariant() : rs.Fields(0L).Value()); },
                  [&] { db().CierraRecordset(rs); }});
    return resultado;
}

QString Lbc_Asiento::UltimoIDNovedadBienDeUso(const QString& CodigoBien)
{
    QString resultado;
    ado::Recordset rs;
    CierreAlSalir cierre(rs);
    vb::RunSteps(Convencion(QStringLiteral("UltimoIdNovedadBienDeUso")),
                 {[&] {
                      return Abrir(QStringLiteral("SELECT MAX(ID) AS [ELID] FROM MA_BIENES_novedades WHERE CODIGO = ")
                                       + LiteralNumero(vb::Trim(CodigoBien)),
                                   rs, cnn(), 0, 1)
                                 ? vb::StepResult::Next
                                 : vb::StepResult::Exit;
                  },
                  [&] { resultado = SiguienteDe(rs.Eof() ? QVariant() : rs.Fields(QStringLiteral("ELID")).Value()); },
                  [&] { db().CierraRecordset(rs); }});
    return resultado;
}

void Lbc_Asiento::setAvance(AvanceSubdiarios* avance)
{
    avance_ = avance;
}

} // namespace rules
