// The frame of the document data builder: which documents, the station's rows, heading blocks,
// failures and cancellation.

#include "ComprobantesFixture.h"

#include "platform/ado/StatementLog.h"

namespace {

using doctest::kClave;

class ConstruccionTest : public doctest::Comprobantes {
protected:
    // The identifiers and complements whose header rows the station has, in print order.
    QStringList Documentos()
    {
        QStringList ids;
        for (const auto& f : FilasAux())
            if (Texto(f, "TIPO").isEmpty() && Nulo(f, "PIEDEPAGINA"))
                ids << Texto(f, "IDCOMPROBANTE") + u'/' + Texto(f, "IDCOMPLEMENTO");
        return ids;
    }
    bool ConstruirFC(const QString& sd, const QString& nd, const QString& ld, const QString& cd, const QString& sh,
                     const QString& nh, const QString& lh, const QString& ch, const QString& ids = {},
                     const QString& lista = {})
    {
        QString tc = QStringLiteral("FC");
        return docdata::GeneraAuxiliarComprobantes(tc, sd, nd, ld, cd, 3, sh, nh, lh, ch, ids, lista);
    }
    void FilaAjena(const QString& usuario)
    {
        base.exec(QStringLiteral("INSERT INTO AUX_MV_CPTE (USUARIO, TC, TIPO, IDCOMPROBANTE) VALUES ('%1', 'FC', 'X', "
                                 "'000100000099A'); INSERT INTO AUX_MV_CPTEQR (Usuario, TC, IdComprobante) VALUES "
                                 "('%1', 'FC', '000100000099A');")
                      .arg(usuario));
    }
};

TEST_F(ConstruccionTest, SelectionModes)
{
    struct Caso {
        const char* nombre;
        QStringList args; // sd nd ld cd sh nh lh ch ids lista
        QStringList documentos;
    } casos[] = {
        {"list of identifiers, ranges ignored",
         {"0001", "00000021", "A", "0", "", "", "", "", "10", "'000100000012A', '000100000013A'"},
         {"000100000012A/0", "000100000013A/0"}},
        {"list of IDs with blanks around it",
         {"0001", "00000021", "A", "0", "", "", "", "", " 5,7 ", ""},
         {"000100000012A/0", "000100000013A/0"}},
        {"range of identifiers and complements",
         {"0001", "00000010", "A", "0", "0001", "00000020", "A", "5", "", ""},
         {"000100000012A/0", "000100000013A/0", "000100000015A/5"}},
        {"one document, as the send dialog asks",
         {"0001", "00000015", "A", "0", "", "", "", "", "", ""},
         {}},
        {"every document of the type",
         {"", "", "", "0", "", "", "", "", "", ""},
         {"000100000012A/0", "000100000013A/0", "000100000015A/5", "000100000015A/6", "000100000021A/0"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QStringList& a = c.args;
        ASSERT_TRUE(ConstruirFC(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]));
        EXPECT_EQ(Documentos(), c.documentos);
    }
    // The send dialog's call bounds the complement by 0 and 0: a document of complement 5 alone
    // is not found that way, one of complement 0 is.
    ASSERT_TRUE(ConstruirFC(QStringLiteral("0001"), QStringLiteral("00000012"), QStringLiteral("A"), QStringLiteral("0"),
                            {}, {}, {}, {}));
    EXPECT_EQ(Documentos(), QStringList{QStringLiteral("000100000012A/0")});
}

TEST_F(ConstruccionTest, StationsRowsReplacedAndOtherStationsLeftAlone)
{
    FilaAjena(kClave);
    FilaAjena(QStringLiteral("ESTACION2|operador"));
    FilaAjena(QStringLiteral("ESTACION1|otro"));
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000013A")));
    EXPECT_EQ(Tipos(FilasAux()), QStringList{""});
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AUX_MV_CPTEQR WHERE Usuario = 'ESTACION1|operador'")).toInt(), 0);
    for (const char* otro : {"ESTACION2|operador", "ESTACION1|otro"}) {
        EXPECT_EQ(Tipos(FilasAux({}, QString::fromLatin1(otro))), QStringList{"X"}) << otro;
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AUX_MV_CPTEQR WHERE Usuario = '%1'").arg(QLatin1String(otro)))
                      .toInt(),
                  1);
    }
}

TEST_F(ConstruccionTest, KeptRowsAreFollowedByTheNewOnes)
{
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000013A")));
    QString tc = QStringLiteral("FC");
    ASSERT_TRUE(docdata::GeneraAuxiliarComprobantes(tc, QStringLiteral("0001"), QStringLiteral("00000021"),
                                                    QStringLiteral("A"), QStringLiteral("0"), 3, {}, {}, {}, {}, {}, {},
                                                    {}, QVariant(true)));
    EXPECT_EQ(Documentos(), (QStringList{"000100000013A/0", "000100000021A/0"}));
}

TEST_F(ConstruccionTest, EmptySelectionStillClearsTheStation)
{
    FilaAjena(kClave);
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000199999999A")));
    EXPECT_TRUE(FilasAux().isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AUX_MV_CPTEQR")).toInt(), 0);
}

TEST_F(ConstruccionTest, TypeComesBackNormalised)
{
    QString tc = QStringLiteral(" fc ");
    ASSERT_TRUE(docdata::GeneraAuxiliarComprobantes(tc, QStringLiteral("0001"), QStringLiteral("00000013"),
                                                    QStringLiteral("A"), QStringLiteral("0"), 3));
    EXPECT_EQ(tc, QStringLiteral("fc"));
    EXPECT_EQ(Documentos(), QStringList{QStringLiteral("000100000013A/0")});
}

TEST_F(ConstruccionTest, HeadingBlockSizes)
{
    struct Caso {
        qint16 filas;
        QStringList bloque;
    } casos[] = {
        {0, {"M"}}, {1, {"M"}}, {2, {"3", "M"}}, {3, {"3", "M", "3"}}, {4, {"3", "3", "M", "3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filas);
        ASSERT_TRUE(Construir(QStringLiteral("NC"), QStringLiteral("000100000003B"), c.filas));
        const QStringList esperado = QStringList{""} + c.bloque + QStringList{"IN", "IN", "ZZ"} + c.bloque
            + QStringList{"OC", ""};
        EXPECT_EQ(Tipos(FilasAux()), esperado);
    }
}

TEST_F(ConstruccionTest, LeavingOnAFailureKeepsThePreviousRows)
{
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000013A")));
    base.exec(QStringLiteral("CREATE TRIGGER falla_oc BEFORE INSERT ON AUX_MV_CPTE WHEN NEW.TIPO = 'OC' "
                             "BEGIN SELECT RAISE(ABORT, 'sin lugar para otros conceptos'); END;"));
    boxes.answer(ui::vbAbort);
    EXPECT_FALSE(Construir(QStringLiteral("FC"), QStringLiteral("000100000012A")));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("sin lugar para otros conceptos")));
    EXPECT_TRUE(boxes.last().title.contains(QStringLiteral("GeneraAuxiliarComprobantes")));
    // Nothing of the failed build stays: the earlier build's rows are there as they were.
    EXPECT_EQ(Documentos(), QStringList{QStringLiteral("000100000013A/0")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AUX_MV_CPTEQR")).toInt(), 0);

    // The program can build again right away: the transaction is gone.
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000021A")));
    EXPECT_EQ(Documentos(), QStringList{QStringLiteral("000100000021A/0")});
}

TEST_F(ConstruccionTest, IgnoringAFailureGoesOnWithoutTheRow)
{
    base.exec(QStringLiteral("CREATE TRIGGER falla_oc BEFORE INSERT ON AUX_MV_CPTE WHEN NEW.COLUMNA2 = 'Seguro' "
                             "BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END;"));
    boxes.answer(ui::vbIgnore);
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000012A")));
    EXPECT_EQ(boxes.count(), 1);
    const auto filas = FilasAux();
    EXPECT_EQ(Tipos(filas), (QStringList{"", "3", "M", "3", "IN", "IN", "ZZ", "3", "M", "3", "OC", ""}));
    EXPECT_EQ(Texto(filas.last(), "PIEDEPAGINA"), QStringLiteral("Gracias por su compra"));
}

TEST_F(ConstruccionTest, RetryRunsTheFailingStatementAgain)
{
    base.exec(QStringLiteral("CREATE TABLE intentos (n INTEGER); INSERT INTO intentos VALUES (0);"
                             "CREATE TRIGGER falla_una_vez BEFORE INSERT ON AUX_MV_CPTE WHEN NEW.TIPO = 'ZZ' "
                             "AND (SELECT n FROM intentos) = 0 "
                             "BEGIN UPDATE intentos SET n = 1; SELECT RAISE(ABORT, 'ocupado'); END;"));
    // The trigger's update is undone with the failing statement, so the flag is set from the
    // answer instead: the second try finds the table changed.
    boxes.answerWith([this](const ui::RecordedBox&) {
        data::gDB().gCnn.Execute(QStringLiteral("UPDATE intentos SET n = 1"));
        return ui::vbRetry;
    });
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000012A")));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(DeTipo(FilasAux(), QStringLiteral("ZZ")).size(), 1);
}

TEST_F(ConstruccionTest, CancellationAskedForDuringTheBuild)
{
    // The request arrives once while the build waits for the database, as a key press would.
    int pedidos = 0;
    maquina.onPump = [&pedidos] {
        if (pedidos++ == 2)
            docdata::SolicitarCancelacionComprobantes();
    };
    boxes.answerWith([](const ui::RecordedBox& b) {
        EXPECT_EQ(b.text, QStringLiteral("-Desea Cancelar el Proceso?"));
        EXPECT_EQ(b.title, QStringLiteral("Cancelado por el Usuario"));
        EXPECT_EQ(b.buttons, ui::vbYesNo);
        EXPECT_EQ(b.icon, ui::vbQuestion);
        return ui::vbNo;
    });
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000012A")));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(Tipos(FilasAux()).size(), 13);

    maquina.onPump = {};
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000013A")));
    pedidos = 0;
    maquina.onPump = [&pedidos] {
        if (pedidos++ == 2)
            docdata::SolicitarCancelacionComprobantes();
    };
    boxes.answer(ui::vbYes);
    EXPECT_FALSE(Construir(QStringLiteral("FC"), QStringLiteral("000100000012A")));
    EXPECT_EQ(boxes.count(), 2);
    maquina.onPump = {};
    EXPECT_EQ(Documentos(), QStringList{QStringLiteral("000100000013A/0")});
}

TEST_F(ConstruccionTest, ListsThatTryToWidenTheSelectionAreRefused)
{
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000013A")));
    struct Caso {
        const char* ids;
        const char* lista;
    } casos[] = {
        {"", "'000100000012A') OR ('1'='1"},
        {"", "'000100000012A'; DELETE FROM MV_CPTE; --"},
        {"5) OR (1=1", ""},
        {"5; DELETE FROM MV_CPTE", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ids) + c.lista);
        boxes.answer(ui::vbAbort);
        EXPECT_FALSE(ConstruirFC({}, {}, {}, QStringLiteral("0"), {}, {}, {}, {}, QString::fromLatin1(c.ids),
                                 QString::fromLatin1(c.lista)));
        EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error (13)")));
        EXPECT_EQ(Documentos(), QStringList{QStringLiteral("000100000013A/0")});
    }
    // Answered with ignore, a list that cannot be read selects nothing.
    boxes.answer(ui::vbIgnore);
    EXPECT_TRUE(ConstruirFC({}, {}, {}, QStringLiteral("0"), {}, {}, {}, {}, QStringLiteral("5 OR 1=1"), {}));
    EXPECT_TRUE(Documentos().isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM MV_CPTE")).toInt(), 9);
    // A quoted identifier may hold a doubled apostrophe; it stays inside its value.
    EXPECT_TRUE(ConstruirFC({}, {}, {}, QStringLiteral("0"), {}, {}, {}, {}, {},
                            QStringLiteral("'000100000012A'' OR ''1''=''1', '000100000013A'")));
    EXPECT_EQ(Documentos(), QStringList{QStringLiteral("000100000013A/0")});
    // A complement that is no number.
    boxes.answer(ui::vbAbort);
    EXPECT_FALSE(ConstruirFC(QStringLiteral("0001"), QStringLiteral("00000013"), QStringLiteral("A"),
                             QStringLiteral("0 OR 1=1"), {}, {}, {}, {}));
}

TEST_F(ConstruccionTest, TextsTravelAsValuesNeverAsStatementText)
{
    const QString ataque = QStringLiteral("x'); DELETE FROM MV_CPTE; --");
    base.exec(QStringLiteral("UPDATE MV_CPTE_OBSERV SET OBSERVACION = 'x''); DELETE FROM MV_CPTE; --' "
                             "WHERE TIPO_OBS = 'EN' AND OBSERVACION LIKE 'Sr.%';"
                             "UPDATE MV_CPTEINSUMOS SET IDARTICULO = 'A''1', NRO_LOTE = 'L''1', NRO_SERIE = '1' "
                             "WHERE IDARTICULO = ' A001 ';"
                             "UPDATE MV_CPTE_OBSERV SET NROVIAJE = '1''5' WHERE NROVIAJE = '15';"));
    ado::StatementRecorder grabadora;
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000012A")));
    const auto filas = FilasAux();
    ASSERT_EQ(filas.size(), 13);
    for (const auto& f : filas)
        EXPECT_EQ(Texto(f, "ENCABEZADO"), ataque);
    const auto lineas = DeTipo(filas, QStringLiteral("IN"));
    EXPECT_EQ(Texto(lineas[0], "COLUMNA1"), QStringLiteral("A'1"));
    EXPECT_EQ(Texto(lineas[0], "COLUMNA8"), QStringLiteral("L'1"));
    EXPECT_EQ(Texto(DeTipo(filas, QStringLiteral("ZZ"))[0], "SECCION"), QStringLiteral("L'1"));
    EXPECT_EQ(Texto(DeTipo(filas, QStringLiteral("OC"))[0], "COLUMNA13"), QStringLiteral("1'5"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM MV_CPTE")).toInt(), 9);
    for (const QString& sql : grabadora.texts())
        EXPECT_FALSE(sql.contains(QStringLiteral("DELETE FROM MV_CPTE"))) << sql.toStdString();
}

TEST_F(ConstruccionTest, AListOfIdentifiersIsReadAsSqlReadsIt)
{
    // A literal written with N, and a comment between the entries, as the server reads them.
    ASSERT_TRUE(ConstruirFC({}, {}, {}, QStringLiteral("0"), {}, {}, {}, {}, {},
                            QStringLiteral("N'000100000012A', -- y el otro\r\n'000100000013A'")));
    EXPECT_EQ(Documentos(), (QStringList{QStringLiteral("000100000012A/0"), QStringLiteral("000100000013A/0")}));
}

} // namespace
