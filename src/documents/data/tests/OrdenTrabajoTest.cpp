// Task rows of a work order, and the build of one task alone.

#include "ComprobantesFixture.h"

namespace {

class OrdenTrabajoTest : public doctest::Comprobantes {};

const QString kRtf = QStringLiteral("{\\rtf1\\ansi\\deff0 ");

TEST_F(OrdenTrabajoTest, TaskRowsUnderTheirHeading)
{
    ASSERT_TRUE(Construir(QStringLiteral("OT"), QStringLiteral("000100000007X")));
    const auto filas = FilasAux();
    EXPECT_EQ(Tipos(filas), (QStringList{"", "3", "M", "3", "TA", "TA"}));
    EXPECT_EQ(Texto(DeTipo(filas, QStringLiteral("M"))[0], "SECCION"), QStringLiteral("Detalles de Tareas a Realizar"));

    const auto tareas = DeTipo(filas, QStringLiteral("TA"));
    const auto& t1 = tareas[0];
    EXPECT_EQ(Texto(t1, "COLUMNA1"), QStringLiteral("T1"));
    // The additional text, apostrophe and rich text included, on a line of its own.
    EXPECT_EQ(Texto(t1, "COLUMNA2"),
              kRtf + QStringLiteral("Revisión general\r\n {\\b Cambiar} el filtro de D'Angelo"));
    EXPECT_EQ(Texto(t1, "COLUMNA3"), QStringLiteral(" "));
    EXPECT_EQ(Texto(t1, "COLUMNA4"), QStringLiteral("01:30"));
    EXPECT_EQ(Texto(t1, "COLUMNA5"), QStringLiteral("1000,00"));
    EXPECT_EQ(Texto(t1, "COLUMNA6"), QStringLiteral("1500,00"));
    EXPECT_EQ(Texto(t1, "COLUMNA7"), QStringLiteral("826,45"));
    for (const char* c : {"COLUMNA8", "SECCION", "PIEDEPAGINA"})
        EXPECT_TRUE(Nulo(t1, c)) << c;

    // An additional text of blanks only: the description alone.
    const auto& t2 = tareas[1];
    EXPECT_EQ(Texto(t2, "COLUMNA2"), QStringLiteral("Limpieza"));
    EXPECT_EQ(Texto(t2, "COLUMNA4"), QStringLiteral("00:30"));
    EXPECT_EQ(Texto(t2, "COLUMNA5"), QStringLiteral("750,50"));

    for (const auto& f : filas) {
        EXPECT_EQ(Texto(f, "ENCABEZADO"), QStringLiteral("."));
        EXPECT_EQ(Texto(f, "IMPORTEENLETRAS"),
                  QStringLiteral(" un mil ochocientos setenta y cinco Pesos con 50/100"));
    }
}

TEST_F(OrdenTrabajoTest, HiddenHoursOfWorkOrders)
{
    struct Caso {
        const char* valor;
        const char* tipo;
        const char* horas;
    } casos[] = {
        {"si", "OT", "      "},
        {"SI", "ot", "      "},
        {"NO", "OT", "01:30"},
        {"si", "PR", "01:30"},
    };
    base.exec(QStringLiteral("UPDATE MV_CPTE SET TC = 'PR' WHERE ID = 30; UPDATE MV_CPTETAREAS SET TC = 'PR';"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.valor);
        const QString tipo = QString::fromLatin1(c.tipo).toUpper();
        base.exec(QStringLiteral("UPDATE MV_CPTE SET TC = '%1' WHERE ID = 30; UPDATE MV_CPTETAREAS SET TC = '%1';")
                      .arg(tipo));
        Config(QStringLiteral("NoMostrarImportesEnOT"), QString::fromLatin1(c.valor));
        ASSERT_TRUE(Construir(QString::fromLatin1(c.tipo), QStringLiteral("000100000007X")));
        const auto tareas = DeTipo(FilasAux(), QStringLiteral("TA"));
        ASSERT_EQ(tareas.size(), 2);
        EXPECT_EQ(Texto(tareas[0], "COLUMNA4"), QString::fromLatin1(c.horas));
        EXPECT_EQ(Texto(tareas[0], "COLUMNA5"), QStringLiteral("1000,00"));
    }
}

TEST_F(OrdenTrabajoTest, TitleByDocumentType)
{
    base.exec(QStringLiteral("INSERT INTO MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, DESCRIPCION, HORAS) "
                             "VALUES ('FC', '000100000013A', 0, 'T1', 'Service', 60);"));
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000013A")));
    const auto titulos = DeTipo(FilasAux(), QStringLiteral("M"));
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_EQ(Texto(titulos[0], "SECCION"), QStringLiteral("Detalles de Tareas Realizadas"));
}

TEST_F(OrdenTrabajoTest, OneTaskAloneListsItsTimeLog)
{
    QString tc = QStringLiteral("OT");
    ASSERT_TRUE(docdata::GeneraAuxiliarComprobantes(tc, QStringLiteral("0001"), QStringLiteral("00000007"),
                                                    QStringLiteral("X"), QStringLiteral("0"), 3, {}, {}, {}, {}, {},
                                                    {}, QStringLiteral("T9")));
    const auto filas = FilasAux();
    // No header or footer row, no lines: the task's block alone.
    EXPECT_EQ(Tipos(filas), (QStringList{"3", "M", "3", "TA", "TA"}));
    const auto diario = DeTipo(filas, QStringLiteral("TA"));
    EXPECT_EQ(Texto(diario[0], "COLUMNA1"), QStringLiteral("T9"));
    EXPECT_EQ(Texto(diario[0], "COLUMNA2"), kRtf + QStringLiteral("Visita\r\n Sin novedad"));
    EXPECT_EQ(Texto(diario[0], "COLUMNA4"), QStringLiteral("00:45"));
    EXPECT_EQ(Texto(diario[1], "COLUMNA2"), QStringLiteral("Control"));
    for (const auto& t : diario)
        for (const char* c : {"COLUMNA5", "COLUMNA6", "COLUMNA7"})
            EXPECT_EQ(Texto(t, c), QStringLiteral("0")) << c;
    for (const auto& f : filas) {
        EXPECT_TRUE(Nulo(f, "ENCABEZADO"));
        EXPECT_EQ(Texto(f, "IMPORTEENLETRAS"), QStringLiteral(" un mil ochocientos setenta y cinco Pesos con 50/100"));
    }
}

TEST_F(OrdenTrabajoTest, OneTaskOfTheDocumentAndOneWithNothingLogged)
{
    QString tc = QStringLiteral("OT");
    ASSERT_TRUE(docdata::GeneraAuxiliarComprobantes(tc, QStringLiteral("0001"), QStringLiteral("00000007"),
                                                    QStringLiteral("X"), QStringLiteral("0"), 3, {}, {}, {}, {}, {},
                                                    {}, QStringLiteral("T2")));
    auto tareas = DeTipo(FilasAux(), QStringLiteral("TA"));
    ASSERT_EQ(tareas.size(), 1);
    EXPECT_EQ(Texto(tareas[0], "COLUMNA1"), QStringLiteral("T2"));

    ASSERT_TRUE(docdata::GeneraAuxiliarComprobantes(tc, QStringLiteral("0001"), QStringLiteral("00000007"),
                                                    QStringLiteral("X"), QStringLiteral("0"), 3, {}, {}, {}, {}, {},
                                                    {}, QStringLiteral("T7")));
    EXPECT_EQ(Tipos(FilasAux()), (QStringList{"3", "M", "3"}));
}

TEST_F(OrdenTrabajoTest, DocumentWithoutTasksGetsNoTaskBlock)
{
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000013A")));
    EXPECT_TRUE(DeTipo(FilasAux(), QStringLiteral("M")).isEmpty());
}

} // namespace
