#include "AppFixture.h"

#include "app/Configuracion.h"

#include "platform/vb/VbDate.h"

namespace {

class Configuracion : public apptest::ConBase {
protected:
    QString extraSql() const override
    {
        return QStringLiteral(
            "INSERT INTO TA_CONFIGURACION (CLAVE, VALOR, ValorAux, Grupo) VALUES "
            "('NOMBRE', 'Distribuidora  ', 'aux del nombre', 'EMPRESA'),"
            "('[FECHA DESDE]', '01/01/2025', NULL, 'CONTABILIDAD'),"
            "('PERIODO', '2', NULL, 'CONTABILIDAD'),"
            "('SS_CONFIDENCIALIDAD', 'si', NULL, 'SISTEMA'),"
            "('VACIA', NULL, NULL, NULL),"
            "('THEME', '  ', NULL, 'SISTEMA');");
    }
};

TEST_F(Configuracion, CfgLeeValorYAuxiliar)
{
    QString aux = QStringLiteral("previo");
    EXPECT_EQ(app::Cfg(QStringLiteral("  NOMBRE "), aux), QStringLiteral("Distribuidora  "));
    EXPECT_EQ(aux, QStringLiteral("aux del nombre"));
    EXPECT_EQ(app::Cfg(QStringLiteral("nombre")), QStringLiteral("Distribuidora  "));
    EXPECT_EQ(app::Cfg(QStringLiteral("VACIA"), aux), QString());
    EXPECT_EQ(aux, QString());
}

TEST_F(Configuracion, ClaveFaltanteEsUnBlanco)
{
    QString aux = QStringLiteral("previo");
    EXPECT_EQ(app::Cfg(QStringLiteral("NO_EXISTE"), aux), QStringLiteral(" "));
    EXPECT_EQ(aux, QString());
    EXPECT_TRUE(app::EsVerdadero(app::Cfg(QStringLiteral("NO_EXISTE"))));
    // A quote in a key is part of the key, not of the statement.
    EXPECT_EQ(app::Cfg(QStringLiteral("X' OR '1'='1")), QStringLiteral(" "));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Configuracion, ClavesDeFechaEnMinusculas)
{
    EXPECT_EQ(app::Cfg(QStringLiteral("[fecha desde]")), QStringLiteral("01/01/2025"));
}

TEST_F(Configuracion, LecturaFallidaAbandonadaDaTextoVacio)
{
    Ejecutar(QStringLiteral("DROP TABLE TA_CONFIGURACION"));
    // The open's own dialog, answered with abort, and no second box for the closed list.
    boxes.answer(ui::vbAbort);
    EXPECT_EQ(app::Cfg(QStringLiteral("NOMBRE")), QString());
    EXPECT_EQ(boxes.count(), 1);
    // The reader that tells a failed read from a value.
    boxes.answer(ui::vbAbort);
    EXPECT_FALSE(app::CfgLeida(QStringLiteral("NOMBRE")).has_value());
    EXPECT_EQ(boxes.count(), 2);
}

TEST_F(Configuracion, CfgQX)
{
    QString aux;
    EXPECT_EQ(app::CfgQX(QStringLiteral("NOMBRE"), aux), QStringLiteral("Distribuidora  "));
    EXPECT_EQ(aux, QStringLiteral("aux del nombre"));
    EXPECT_EQ(app::CfgQX(QStringLiteral("theme")), QStringLiteral("1"));
    Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'THEME'"));
    EXPECT_EQ(app::CfgQX(QStringLiteral("THEME")), QStringLiteral("1"));
    Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('THEME', '3')"));
    EXPECT_EQ(app::CfgQX(QStringLiteral("THEME")), QStringLiteral("3"));
    EXPECT_EQ(app::CfgQX(QStringLiteral("NO_EXISTE")), QStringLiteral(" "));
}

TEST_F(Configuracion, GrabaDfgAgregaYActualiza)
{
    app::GrabaDfg(QStringLiteral("nueva_clave "), QStringLiteral("  valor 1 "), QStringLiteral(" aux "), true,
                  QStringLiteral("GRUPO"));
    auto fila = Filas(QStringLiteral("SELECT CLAVE, VALOR, ValorAux, Grupo, PoliticaNegocio FROM TA_CONFIGURACION "
                                     "WHERE CLAVE = 'NUEVA_CLAVE'"));
    ASSERT_EQ(fila.size(), 1);
    EXPECT_EQ(fila[0][0].toString(), QStringLiteral("NUEVA_CLAVE"));
    EXPECT_EQ(fila[0][1].toString(), QStringLiteral("valor 1"));
    EXPECT_EQ(fila[0][2].toString(), QStringLiteral("aux"));
    EXPECT_EQ(fila[0][3].toString(), QStringLiteral("GRUPO"));
    EXPECT_TRUE(fila[0][4].toBool());

    // The same key again: the row is updated, the auxiliary value kept when none is given.
    app::GrabaDfg(QStringLiteral("NUEVA_CLAVE"), 42, QString(), false, QStringLiteral("OTRO"));
    fila = Filas(QStringLiteral("SELECT VALOR, ValorAux, Grupo, PoliticaNegocio FROM TA_CONFIGURACION "
                                "WHERE CLAVE = 'NUEVA_CLAVE'"));
    ASSERT_EQ(fila.size(), 1);
    EXPECT_EQ(fila[0][0].toString(), QStringLiteral("42"));
    EXPECT_EQ(fila[0][1].toString(), QStringLiteral("aux"));
    EXPECT_EQ(fila[0][2].toString(), QStringLiteral("OTRO"));
    EXPECT_FALSE(fila[0][3].toBool());
    EXPECT_EQ(app::Cfg(QStringLiteral("Nueva_Clave")), QStringLiteral("42"));

    // A date is stored as the program writes dates.
    app::GrabaDfg(QStringLiteral("FECHA_CIERRE"), vb::DateSerial(2025, 12, 31));
    EXPECT_EQ(app::Cfg(QStringLiteral("FECHA_CIERRE")), QStringLiteral("31/12/2025"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Configuracion, IniContable)
{
    app::IniContable();
    EXPECT_EQ(app::gPeriodo, QStringLiteral("2"));
    EXPECT_TRUE(app::gConfidencialidad);
    Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = ' SI' WHERE CLAVE = 'SS_CONFIDENCIALIDAD'"));
    Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'PERIODO'"));
    app::IniContable();
    EXPECT_EQ(app::gPeriodo, QStringLiteral(" "));
    EXPECT_FALSE(app::gConfidencialidad);
}

TEST(EsVerdadero, Textos)
{
    for (const char* falso : {"FALSE", "false", "Falso", "0"})
        EXPECT_FALSE(app::EsVerdadero(QString::fromUtf8(falso))) << falso;
    for (const char* cierto : {"", " ", "no", "1", "SI", " 0", "True"})
        EXPECT_TRUE(app::EsVerdadero(QString::fromUtf8(cierto))) << cierto;
}

TEST_F(Configuracion, FechaServidorSinFracciones)
{
    maquina.clock = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2, 750));
    const QDateTime servidor = Valor(QStringLiteral("SELECT GETDATE()")).toDateTime();
    const QDateTime f = app::FechaServidor();
    EXPECT_EQ(f.date(), servidor.date());
    EXPECT_EQ(f.time().msec(), 0);
    EXPECT_LE(qAbs(f.secsTo(servidor)), 1);
}

} // namespace
