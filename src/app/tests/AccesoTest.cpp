#include "AppFixture.h"

#include "app/Acceso.h"

namespace {

class Acceso : public apptest::ConBase {
protected:
    void SetUp() override
    {
        ConBase::SetUp();
        data::hooks().nombrePrograma = [this] { return programa; };
    }
    void TearDown() override
    {
        data::hooks().nombrePrograma = nullptr;
        ConBase::TearDown();
    }
    QString extraSql() const override
    {
        return QStringLiteral(
            "INSERT INTO TA_USUARIOS (NOMBRE, Administrador, ADMINCENTRAL) VALUES ('AUXILIAR', 0, 0), ('O''HARA', 0, 0),"
            " ('TEXTO', 0, NULL);"
            "INSERT INTO TA_MENU (Clave, Nombre, Proceso) VALUES ('CT01', 'Contabilidad - Reportes contables', 'REPORTES.EXE'),"
            " ('VT01', 'Ventas', 'HV720.EXE;REPORTES.EXE');"
            "INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('ADMIN', 'CT01'), ('O''HARA', 'VT01');");
    }
    QList<QVariantList> Registros()
    {
        return Filas(QStringLiteral("SELECT id, Maquina, Usuario, Formulario, Tarea, Ingreso, EGRESO, NombreUsuario "
                                    "FROM CONTROL_ACCESO ORDER BY id"));
    }
    QString programa = QStringLiteral("reportes");
};

TEST_F(Acceso, FilaDeIngresoYLuegoElEgreso)
{
    app::gUsuarioLogeado = QStringLiteral("ADMIN");
    app::ValidarAcceso(QStringLiteral("Reporte de Bienes de Uso - Ficha Kardex"), false);
    auto filas = Registros();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(app::gIdControlAcceso, filas[0][0].toString());
    EXPECT_EQ(filas[0][1].toString(), QStringLiteral("ESTACION1"));
    EXPECT_EQ(filas[0][2].toString(), QStringLiteral("OPERADOR"));
    EXPECT_EQ(filas[0][3].toString(), QStringLiteral("REPORTE DE BIENES DE USO - FICHA KARDEX"));
    EXPECT_EQ(filas[0][4].toString(), QStringLiteral("CONTABILIDAD - REPORTES CONTABLES"));
    // dd/mm/yy hh:mm: the minute of the entry.
    EXPECT_EQ(filas[0][5].toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(9, 7)));
    EXPECT_TRUE(filas[0][6].isNull());
    EXPECT_EQ(filas[0][7].toString(), QStringLiteral("ADMIN"));

    maquina.advance(3 * 60 * 1000);
    app::RegistrarEgreso();
    filas = Registros();
    EXPECT_EQ(filas[0][6].toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(9, 10)));

    // A second call stamps nothing new.
    maquina.advance(10 * 60 * 1000);
    app::RegistrarEgreso();
    EXPECT_EQ(Registros()[0][6].toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(9, 10)));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Acceso, SinTareaDejaTareaVaciaSinMensaje)
{
    app::gUsuarioLogeado = QStringLiteral("AUXILIAR");
    app::ValidarAcceso(QString(), false);
    const auto filas = Registros();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0][4].toString(), QString());
    EXPECT_EQ(filas[0][3].toString(), QStringLiteral("REPORTES"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Acceso, SinTareaConNegacionTerminaElPrograma)
{
    app::gUsuarioLogeado = QStringLiteral("AUXILIAR");
    boxes.answer(ui::vbOK);
    EXPECT_THROW(app::ValidarAcceso(QStringLiteral("Balance"), true), ui::ProgramEnd);
    EXPECT_TRUE(ui::ProgramEnding());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("NO TIENE ACCESO A ESTE PROCESO, UTILICE EL MENU CORRESPONDIENTE!!!"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("ATENCION!"));
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_TRUE(Registros().isEmpty());
}

TEST_F(Acceso, MenuPrincipalNoNecesitaTarea)
{
    programa = QStringLiteral("hv700pr");
    app::gUsuarioLogeado = QStringLiteral("AUXILIAR");
    app::ValidarAcceso(QStringLiteral("Menu"), true);
    EXPECT_EQ(Registros()[0][4].toString(), QStringLiteral("MENU PRINCIPAL"));
}

TEST_F(Acceso, SinUsuarioLogeadoUsaElDeLaBase)
{
    Ejecutar(QStringLiteral("INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('sa', 'CT01')"));
    app::ValidarAcceso(QStringLiteral("Plan de Cuentas"), false);
    EXPECT_EQ(app::gUsuarioLogeado, QStringLiteral("sa"));
    const auto filas = Registros();
    EXPECT_EQ(filas[0][7].toString(), QStringLiteral("sa"));
    EXPECT_EQ(filas[0][4].toString(), QStringLiteral("CONTABILIDAD - REPORTES CONTABLES"));
}

TEST_F(Acceso, UnaComillaEnElUsuarioEsParteDelNombre)
{
    app::gUsuarioLogeado = QStringLiteral("O'HARA");
    app::ValidarAcceso(QStringLiteral("Ventas"), false);
    const auto filas = Registros();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0][4].toString(), QStringLiteral("VENTAS"));
    EXPECT_EQ(filas[0][7].toString(), QStringLiteral("O'HARA"));
}

TEST_F(Acceso, EgresoSinIngresoNoEjecutaNada)
{
    Ejecutar(QStringLiteral("INSERT INTO CONTROL_ACCESO (Maquina, Ingreso) VALUES ('OTRA', '2024-03-01 10:00:00')"));
    app::gIdControlAcceso.clear();
    app::RegistrarEgreso();
    app::gIdControlAcceso = QStringLiteral("1 OR 1=1");
    app::RegistrarEgreso();
    EXPECT_TRUE(Valor(QStringLiteral("SELECT EGRESO FROM CONTROL_ACCESO")).isNull());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Acceso, InsercionFallidaNoMuestraNadaYConservaElId)
{
    app::gIdControlAcceso = QStringLiteral("77");
    Ejecutar(QStringLiteral("DROP TABLE CONTROL_ACCESO"));
    boxes.acceptAll();
    app::gUsuarioLogeado = QStringLiteral("ADMIN");
    app::ValidarAcceso(QStringLiteral("Mayor"), false);
    EXPECT_EQ(app::gIdControlAcceso, QStringLiteral("77"));
}

TEST_F(Acceso, EsAdminCentral)
{
    EXPECT_TRUE(app::EsAdminCentral(QStringLiteral("ADMIN")));
    EXPECT_FALSE(app::EsAdminCentral(QStringLiteral("AUXILIAR")));
    EXPECT_FALSE(app::EsAdminCentral(QStringLiteral("TEXTO")));
    EXPECT_FALSE(app::EsAdminCentral(QStringLiteral("NADIE")));
    EXPECT_FALSE(app::EsAdminCentral(QStringLiteral("X' OR '1'='1")));
}

TEST(FormatosDeAcceso, Textos)
{
    EXPECT_EQ(app::FormatoFecha(), QStringLiteral("dd/mm/yy"));
    EXPECT_EQ(app::FormatoHora(), QStringLiteral("hh:mm"));
    EXPECT_EQ(app::MomentoAcceso(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 59))), QDateTime(QDate(2024, 1, 2), QTime(3, 4)));
}

} // namespace
