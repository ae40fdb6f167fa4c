#include "AsientoFixture.h"

#include "platform/ado/Faults.h"
#include "platform/vb/VbDate.h"

#include <QDate>

using namespace asientotest;
using rules::Lbc_Asiento;

namespace {

const QString kSinEjercicios = QStringLiteral("No se han creado Ejercicios!!!") + QChar(13)
                               + QStringLiteral("Para crear un Ejercicio debe hacerlo desde la configuración del sistema");

class Ejercicios : public AsientoTest {};

TEST_F(Ejercicios, ElPeriodoActualSaleDeLaConfiguracion)
{
    EXPECT_EQ(Lbc_Asiento().PeriodoActual(), 3);
    exec("UPDATE TA_CONFIGURACION SET VALOR = '2,5' WHERE CLAVE = 'PERIODO'");
    EXPECT_EQ(Lbc_Asiento().PeriodoActual(), 2);   // halves to even
    exec("UPDATE TA_CONFIGURACION SET VALOR = ' 7 ' WHERE CLAVE = 'PERIODO'");
    EXPECT_EQ(Lbc_Asiento().PeriodoActual(), 7);
}

TEST_F(Ejercicios, SinPeriodoConfiguradoElErrorLoDice)
{
    exec("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'PERIODO'");
    try {
        Lbc_Asiento a;
        FAIL() << "se creó sin período";
    } catch (const vb::VbError& e) {
        EXPECT_NE(e.Number, vb::err::TypeMismatch);
        EXPECT_TRUE(e.Description.contains("PERIODO")) << e.Description.toStdString();
        EXPECT_TRUE(e.Description.contains("Período actual")) << e.Description.toStdString();
    }
    exec("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('PERIODO', 'dos')");
    try {
        Lbc_Asiento a;
        FAIL() << "se creó con un período que no es número";
    } catch (const vb::VbError& e) {
        EXPECT_TRUE(e.Description.contains("\"dos\"")) << e.Description.toStdString();
    }
    exec("UPDATE TA_CONFIGURACION SET VALOR = '40000' WHERE CLAVE = 'PERIODO'");
    EXPECT_EQ(vbErrorNumber([] { Lbc_Asiento a; }), vb::err::Overflow);
}

TEST_F(Ejercicios, LaInstanciaCompartidaSeCreaAlUsarlaYGuardaSuPeriodo)
{
    exec(CincoEjercicios());
    EXPECT_EQ(rules::gAsiento().PeriodoActual(), 3);
    // A later change of the setting does not reach the existing instance.
    exec("UPDATE TA_CONFIGURACION SET VALOR = '5' WHERE CLAVE = 'PERIODO'");
    EXPECT_EQ(rules::gAsiento().PeriodoActual(), 3);
    exec("UPDATE MV_EJERCICIOS SET Cerrado = 1 WHERE PERIODO = 3");
    QString mensaje;
    EXPECT_TRUE(rules::gAsiento().ValidaEstadoPeriodoActual(mensaje, nullptr, nullptr, nullptr, "4"));
    EXPECT_EQ(rules::gAsiento().PeriodoActual(), 4);
    QString desde, hasta;
    rules::gAsiento().EjercicioRango(desde, hasta);
    EXPECT_EQ(desde, "01/01/2024");
    EXPECT_EQ(hasta, "31/12/2024");
}

TEST_F(Ejercicios, LaInstanciaCompartidaQueNoSePudoCrearSeIntentaDeNuevo)
{
    exec("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'PERIODO'");
    EXPECT_THROW(rules::gAsiento(), vb::VbError);
    exec("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('PERIODO', '2')");
    EXPECT_EQ(rules::gAsiento().PeriodoActual(), 2);
}

TEST_F(Ejercicios, RangoDelPeriodoDadoODelActual)
{
    exec(CincoEjercicios());
    Lbc_Asiento a;
    QString desde = "x", hasta = "y";
    a.EjercicioRango(desde, hasta);
    EXPECT_EQ(desde, "01/01/2023");
    EXPECT_EQ(hasta, "31/12/2023");
    a.EjercicioRango(desde, hasta, QString("2"));
    EXPECT_EQ(desde, "01/01/2022");
    // The balance report passes the period before as a number.
    a.EjercicioRango(desde, hasta, 4.0 - 1.0);
    EXPECT_EQ(desde, "01/01/2023");
    EXPECT_EQ(hasta, "31/12/2023");
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(Ejercicios, RangoDeUnPeriodoQueNoExisteAvisaYDejaVacio)
{
    Lbc_Asiento a;
    cajas().answer(ui::vbOK);
    QString desde = "x", hasta = "y";
    a.EjercicioRango(desde, hasta, QString("9"));
    EXPECT_TRUE(desde.isEmpty());
    EXPECT_TRUE(hasta.isEmpty());
    ASSERT_EQ(cajas().count(), 1);
    // A carriage return alone between the two sentences.
    EXPECT_EQ(cajas().last().text, kSinEjercicios);
    EXPECT_EQ(cajas().last().buttons, ui::vbOKOnly);
}

TEST_F(Ejercicios, UnTiempoAgotadoAlLeerElRangoEsUnSoloCuadro)
{
    exec(CincoEjercicios());
    Lbc_Asiento a;
    cajas().answer(ui::vbAbort);
    data::gDB().gCnn.InjectFault(ado::Fault::Timeout);
    QString desde = "x", hasta = "y";
    a.EjercicioRango(desde, hasta, QString("2"));
    EXPECT_TRUE(desde.isEmpty());
    EXPECT_TRUE(hasta.isEmpty());
    ASSERT_EQ(cajas().count(), 1);
    EXPECT_TRUE(cajas().last().text.contains("Tiempo de espera")) << cajas().last().text.toStdString();
}

TEST_F(Ejercicios, RangoConUnPeriodoQueNoEsNumeroSeRechaza)
{
    exec(CincoEjercicios());
    Lbc_Asiento a;
    for (const QString& p : {QString("1 OR 1=1"), QString(""), QString("2; DELETE FROM MV_EJERCICIOS")}) {
        QString desde = "x", hasta = "y";
        EXPECT_EQ(vbErrorNumber([&] { a.EjercicioRango(desde, hasta, p); }), vb::err::TypeMismatch) << p.toStdString();
        EXPECT_TRUE(desde.isEmpty());
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MV_EJERCICIOS"), "5");
    EXPECT_EQ(cajas().count(), 0);
}

struct CasoEstado {
    const char* nombre;
    const char* sql;        // after the five open periods
    bool resultado;
    const char* mensaje;    // nullptr: untouched
};

class EstadoDelPeriodo : public AsientoTest, public ::testing::WithParamInterface<CasoEstado> {};

TEST_P(EstadoDelPeriodo, Mensaje)
{
    exec(CincoEjercicios());
    exec(GetParam().sql);
    Lbc_Asiento a;
    QString mensaje = "sin tocar";
    QVariant cierre, cancelacion, noCreado;
    EXPECT_EQ(a.ValidaEstadoPeriodoActual(mensaje, &cierre, &cancelacion, &noCreado), GetParam().resultado);
    EXPECT_EQ(mensaje, GetParam().mensaje ? QString::fromUtf8(GetParam().mensaje) : QString("sin tocar"));
    EXPECT_FALSE(noCreado.toBool());
    EXPECT_EQ(cajas().count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EstadoDelPeriodo,
    ::testing::Values(
        CasoEstado{"AnteriorAbierto", "SELECT 1", false, "El Periodo anterior (2) no tiene realizado el cierre"},
        CasoEstado{"AnteriorCerrado", "UPDATE MV_EJERCICIOS SET Cerrado = 1 WHERE PERIODO = 2", true, nullptr},
        // A flag nobody set is not a closing.
        CasoEstado{"AnteriorConCerradoNulo", "UPDATE MV_EJERCICIOS SET Cerrado = NULL WHERE PERIODO = 2", false,
                   "El Periodo anterior (2) no tiene realizado el cierre"},
        CasoEstado{"CerradoYCancelado",
                   "UPDATE MV_EJERCICIOS SET Cerrado = 1, Cancelacion = 1 WHERE PERIODO = 3", false,
                   "El Periodo tiene realizado el Cierre y la Cancelacion de saldos de cuentas de resultados"},
        CasoEstado{"Cerrado", "UPDATE MV_EJERCICIOS SET Cerrado = 1 WHERE PERIODO = 3", false,
                   "El Periodo tiene realizado el Cierre de libros contables "},
        CasoEstado{"Cancelado", "UPDATE MV_EJERCICIOS SET Cancelacion = 1 WHERE PERIODO = 3", false,
                   "El Periodo tiene realizada la Cancelacion de saldos de cuentas de resultados"},
        CasoEstado{"FlagsNulosDelActual",
                   "UPDATE MV_EJERCICIOS SET Cerrado = NULL, Cancelacion = NULL WHERE PERIODO = 3;"
                   "UPDATE MV_EJERCICIOS SET Cerrado = 1 WHERE PERIODO = 2",
                   true, nullptr},
        CasoEstado{"PrimeroDeLaLista", "DELETE FROM MV_EJERCICIOS WHERE PERIODO < 3", true, nullptr},
        CasoEstado{"SinFilaDelActual", "DELETE FROM MV_EJERCICIOS WHERE PERIODO = 3", true, nullptr}),
    [](const ::testing::TestParamInfo<CasoEstado>& info) { return std::string(info.param.nombre); });

TEST_F(Ejercicios, EstadoDevuelveLosFlagsDelPeriodo)
{
    exec(CincoEjercicios());
    exec("UPDATE MV_EJERCICIOS SET Cerrado = 1 WHERE PERIODO = 3");
    Lbc_Asiento a;
    QString mensaje;
    QVariant cierre, cancelacion;
    a.ValidaEstadoPeriodoActual(mensaje, &cierre, &cancelacion);
    EXPECT_TRUE(cierre.toBool());
    EXPECT_FALSE(cancelacion.toBool());
}

TEST_F(Ejercicios, EstadoSinEjercicios)
{
    Lbc_Asiento a;
    QString mensaje;
    QVariant noCreado;
    EXPECT_FALSE(a.ValidaEstadoPeriodoActual(mensaje, nullptr, nullptr, &noCreado));
    EXPECT_EQ(mensaje, kSinEjercicios);
    EXPECT_TRUE(noCreado.toBool());
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(Ejercicios, EstadoConUnPeriodoQueNoEsNumeroVaAlOperador)
{
    exec(CincoEjercicios());
    Lbc_Asiento a;
    cajas().answer(ui::vbAbort);
    QString mensaje;
    EXPECT_FALSE(a.ValidaEstadoPeriodoActual(mensaje, nullptr, nullptr, nullptr, "tres"));
    ASSERT_EQ(cajas().count(), 1);
    EXPECT_TRUE(cajas().last().title.contains("ValidaEstadoPeriodoActual")) << cajas().last().title.toStdString();
    EXPECT_EQ(a.PeriodoActual(), 3);
}

TEST_F(Ejercicios, UnErrorDeLaBaseSeReintentaOSeAbandona)
{
    exec(CincoEjercicios());
    exec("UPDATE MV_EJERCICIOS SET Cerrado = 1 WHERE PERIODO = 2");
    Lbc_Asiento a;
    QString mensaje;
    // Retry runs the failed statement again.
    data::gDB().gCnn.InjectFault(ado::Fault::Timeout);
    cajas().answer(ui::vbRetry);
    EXPECT_TRUE(a.ValidaEstadoPeriodoActual(mensaje));
    EXPECT_EQ(cajas().count(), 1);
    EXPECT_EQ(cajas().last().buttons, ui::vbAbortRetryIgnore);
    // Abort leaves with the result held: False.
    data::gDB().gCnn.InjectFault(ado::Fault::Timeout);
    cajas().answer(ui::vbAbort);
    EXPECT_FALSE(a.ValidaEstadoPeriodoActual(mensaje));
}

TEST_F(Ejercicios, FechaHastaDelUltimoPeriodo)
{
    Lbc_Asiento a;
    EXPECT_EQ(a.FechaHastaUltimoPeriodo(), vb::SerialToDate(0));
    exec(CincoEjercicios());
    EXPECT_EQ(a.FechaHastaUltimoPeriodo(), vb::ToVbDate(QDate(2025, 12, 31)));
}

struct CasoRango {
    const char* nombre;
    const char* desde;
    const char* hasta;
    QVariant periodo;
    bool resultado;
};

class RangoDeFechas : public AsientoTest, public ::testing::WithParamInterface<CasoRango> {
protected:
    QString filasIniciales() const override
    {
        // One period, 2023, and one that ends on the first day of 2024.
        return AsientoTest::filasIniciales()
               + "INSERT INTO MV_EJERCICIOS (PERIODO, [FECHA DESDE], [FECHA HASTA]) VALUES (1, '2023-01-01', "
                 "'2023-12-31');"
                 "INSERT INTO MV_EJERCICIOS (PERIODO, [FECHA DESDE], [FECHA HASTA]) VALUES (7, '2023-06-01', "
                 "'2024-01-01');"
                 "INSERT INTO MV_EJERCICIOS (PERIODO, [FECHA DESDE], [FECHA HASTA]) VALUES (8, NULL, NULL);";
    }
};

TEST_P(RangoDeFechas, Extremos)
{
    Lbc_Asiento a;
    EXPECT_EQ(a.ValidaRangoFechaEjercicio(GetParam().desde, GetParam().hasta, GetParam().periodo),
              GetParam().resultado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RangoDeFechas,
    ::testing::Values(CasoRango{"FueraDeTodo", "02/01/2024", "31/12/2024", QVariant(), true},
                      // The last day of a period counts.
                      CasoRango{"ElUltimoDiaCuenta", "01/01/2024", "31/12/2024", QVariant(), false},
                      CasoRango{"ElPropioPeriodoNoCuenta", "01/01/2024", "31/12/2024", QVariant(QString("7")), true},
                      CasoRango{"OtroPeriodoSiCuenta", "01/01/2024", "31/12/2024", QVariant(QString("1")), false},
                      CasoRango{"ElHastaTambien", "01/01/2020", "15/03/2023", QVariant(), false},
                      // Only the two ends are tested: a range around a period passes.
                      CasoRango{"EncierraUnPeriodo", "01/01/2020", "31/12/2030", QVariant(), true}),
    [](const ::testing::TestParamInfo<CasoRango>& info) { return std::string(info.param.nombre); });

TEST_F(Ejercicios, RangoSinEjerciciosYFechaQueNoEsFecha)
{
    Lbc_Asiento a;
    EXPECT_TRUE(a.ValidaRangoFechaEjercicio("01/01/2024", "31/12/2024"));
    exec(CincoEjercicios());
    EXPECT_EQ(vbErrorNumber([&] { a.ValidaRangoFechaEjercicio("31/02/2024", "31/12/2024"); }), vb::err::TypeMismatch);
}

TEST_F(Ejercicios, AnteriorCerradoDelActualConMenosUno)
{
    exec(CincoEjercicios());
    Lbc_Asiento a;
    QString ejercicio = "-1";
    EXPECT_FALSE(a.EjercicioAnteriorCerrado(ejercicio));
    EXPECT_EQ(ejercicio, "3");
    exec("UPDATE MV_EJERCICIOS SET Cierre = 1 WHERE PERIODO = 2");
    ejercicio = "-1";
    EXPECT_TRUE(a.EjercicioAnteriorCerrado(ejercicio));
    EXPECT_TRUE(a.EjercicioAnteriorCerrado());
}

TEST_F(Ejercicios, AnteriorCerradoPorCualquieraDeLosDosFlags)
{
    exec(CincoEjercicios());
    exec("UPDATE MV_EJERCICIOS SET Cerrado = 1 WHERE PERIODO = 3;"
         "UPDATE MV_EJERCICIOS SET Cierre = NULL, Cerrado = NULL WHERE PERIODO = 4;"
         "UPDATE MV_EJERCICIOS SET Cierre = 1, Cerrado = NULL WHERE PERIODO = 1");
    Lbc_Asiento a;
    QString ejercicio = "4";
    EXPECT_TRUE(a.EjercicioAnteriorCerrado(ejercicio));
    EXPECT_EQ(ejercicio, "4");
    // Both flags unset (NULL) is an open period, not an error.
    ejercicio = "5";
    EXPECT_FALSE(a.EjercicioAnteriorCerrado(ejercicio));
    // A NULL beside a set flag is closed.
    ejercicio = "2";
    EXPECT_TRUE(a.EjercicioAnteriorCerrado(ejercicio));
    // No earlier period.
    ejercicio = "1";
    EXPECT_TRUE(a.EjercicioAnteriorCerrado(ejercicio));
}

TEST_F(Ejercicios, AnteriorCerradoConUnTextoQueNoEsNumero)
{
    exec(CincoEjercicios());
    Lbc_Asiento a;
    for (const char* t : {"", "tres", "3 OR 1=1"}) {
        QString ejercicio = t;
        EXPECT_EQ(vbErrorNumber([&] { a.EjercicioAnteriorCerrado(ejercicio); }), vb::err::TypeMismatch) << t;
    }
}

class MovimientosFuera : public AsientoTest {
protected:
    void linea(int periodo, const QString& fecha)
    {
        exec(QStringLiteral("INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, "
                            "[DEBE-HABER], IMPORTE) VALUES (%1, 1, 1, '%2', '1.1.01', 'D', 10)")
                 .arg(periodo)
                 .arg(fecha));
    }
};

TEST_F(MovimientosFuera, LosDiasExtremosCuentanComoFuera)
{
    // Each line alone in period 3, against the range 01/01/2024 - 31/12/2024.
    const struct {
        const char* fecha;
        bool fuera;
    } casos[] = {
        {"2024-01-02", false},
        {"2024-06-30", false},
        {"2024-12-30 23:59:59", false},
        {"2024-01-01", true},            // the first day itself
        {"2024-01-01 10:15:00", true},   // same day, whatever the time
        {"2024-12-31", true},            // the last day itself
        {"2024-12-31 18:30:00", true},
        {"2023-12-31", true},
        {"2025-01-01", true},
    };
    for (const auto& caso : casos) {
        exec(QStringLiteral("DELETE FROM MV_ASIENTOS"));
        linea(3, caso.fecha);
        linea(2, "2023-05-01");   // another period never counts
        Lbc_Asiento a;
        EXPECT_EQ(a.ExistenMovFueraPeriodo("3", "01/01/2024", "31/12/2024"), caso.fuera) << caso.fecha;
    }
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(MovimientosFuera, SoloLasLineasDelPeriodoYUnRangoConHoraSeLeePorDia)
{
    Lbc_Asiento a;
    linea(3, "2024-06-30");
    linea(2, "2024-01-01");
    EXPECT_FALSE(a.ExistenMovFueraPeriodo(" 3 ", "01/01/2024", "31/12/2024"));
    EXPECT_TRUE(a.ExistenMovFueraPeriodo("2", "01/01/2024", "31/12/2024"));
    // A range given with times of day is read by its days.
    EXPECT_FALSE(a.ExistenMovFueraPeriodo("3", "01/01/2024 23:00:00", "31/12/2024 01:00:00"));
    EXPECT_TRUE(a.ExistenMovFueraPeriodo("3", "30/06/2024 08:00:00", "31/12/2024"));
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(MovimientosFuera, UnaFechaQueNoEsFechaVaAlOperador)
{
    Lbc_Asiento a;
    linea(3, "2025-01-01");
    cajas().answer(ui::vbAbort);
    EXPECT_FALSE(a.ExistenMovFueraPeriodo("3", "01/01/2024", "xx"));
    ASSERT_EQ(cajas().count(), 1);
    EXPECT_TRUE(cajas().last().title.contains("ExistenMovFueraPeriodo"));
}

class FechaOperativa : public AsientoTest {
protected:
    QString filasIniciales() const override
    {
        return AsientoTest::filasIniciales()
               + "INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('FECHAOPERDESDE', '01/03/2024');"
                 "INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('FECHAOPERHASTA', '31/03/2024');";
    }
};

TEST_F(FechaOperativa, Casos)
{
    Lbc_Asiento a;
    struct Caso {
        const char* campo;
        bool error;
        const char* mensaje;
    };
    for (const Caso& c : {Caso{"01/03/2024", false, ""}, Caso{"31/03/2024", false, ""}, Caso{"15/03/2024", false, ""},
                          Caso{"   ", true, "Debe ingresar una fecha"},
                          Caso{"31/02/2024", true, "La fecha ingresada no es correcta!!"},
                          Caso{"15/03/  ", true, "La fecha ingresada no es correcta!!"},
                          Caso{"3 /03/2024", true, "La fecha ingresada no es correcta!!"},
                          Caso{"29/02/2024", true, "La fecha ingresada No es una Fecha Operativa posible!"},
                          Caso{"01/04/2024", true, "La fecha ingresada No es una Fecha Operativa posible!"}}) {
        QString mensaje;
        bool hayError = false;
        const QVariant r = a.FechaValidada(c.campo, mensaje, hayError);
        EXPECT_FALSE(r.isValid());
        EXPECT_EQ(hayError, c.error) << c.campo;
        EXPECT_EQ(mensaje, QString::fromUtf8(c.mensaje)) << c.campo;
    }
}

TEST_F(FechaOperativa, UnErrorPrevioSaltaElRangoYNoSeBorra)
{
    Lbc_Asiento a;
    QString mensaje = "anterior";
    bool hayError = true;
    a.FechaValidada("01/01/2000", mensaje, hayError);
    EXPECT_TRUE(hayError);
    EXPECT_EQ(mensaje, "anterior");
}

TEST_F(FechaOperativa, UnLimiteQueNoEsFechaEsUnError)
{
    exec("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'FECHAOPERHASTA'");
    Lbc_Asiento a;
    QString mensaje;
    bool hayError = false;
    EXPECT_EQ(vbErrorNumber([&] { a.FechaValidada("15/03/2024", mensaje, hayError); }), vb::err::TypeMismatch);
}

TEST_F(Ejercicios, UltimoAjusteDelPeriodoActual)
{
    Lbc_Asiento a;
    QString fecha = "x", periodo = "y";
    QVariant numero = 99;
    a.UltimoAjuste(fecha, periodo, numero);
    EXPECT_TRUE(fecha.isEmpty());
    EXPECT_TRUE(periodo.isEmpty());
    EXPECT_EQ(numero.toInt(), 0);
    exec("INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], IMPORTE, "
         "EsAjuste, Ajuste_Hasta) VALUES (2, 12, 40, '2023-12-31', '1.1.01', 'D', 5, 1, '12/2023');"
         "INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], IMPORTE, "
         "EsAjuste, Ajuste_Hasta) VALUES (3, 6, 17, '2024-06-30', '1.1.01', 'D', 5, 1, '06/2024');"
         "INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], IMPORTE) "
         "VALUES (3, 6, 18, '2024-06-30', '1.1.01', 'D', 5)");
    a.UltimoAjuste(fecha, periodo, numero);
    EXPECT_EQ(fecha, "30/06/2024");
    EXPECT_EQ(periodo, "06/2024");
    EXPECT_EQ(numero.toInt(), 17);
    // How far it adjusts is a text: a NULL cannot be one.
    exec("UPDATE MV_ASIENTOS SET Ajuste_Hasta = NULL");
    EXPECT_EQ(vbErrorNumber([&] { a.UltimoAjuste(fecha, periodo, numero); }), vb::err::InvalidUseOfNull);
}

TEST_F(Ejercicios, UltimoDiaDelMes)
{
    Lbc_Asiento a;
    EXPECT_EQ(a.UltimoDiaMes("02", "2024"), 29);
    EXPECT_EQ(a.UltimoDiaMes("02", "2023"), 28);
    EXPECT_EQ(vbErrorNumber([&] { a.UltimoDiaMes("13", "2024"); }), vb::err::TypeMismatch);
}

} // namespace
