// The suite's database as built from db/: the schema, the demo company and the tools that make
// them. The demo database is built once with build-demo and opened read-only by most tests; tests
// that write do so inside a transaction they roll back.

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kSource = QStringLiteral(DB_SOURCE_DIR);

struct Outcome {
    int exitCode = -1;
    QString output;
};

Outcome runTool(const QString& program, const QStringList& args, int timeoutMs = 120000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return {-1, QStringLiteral("cannot start ") + program};
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {-1, QStringLiteral("timed out: ") + program};
    }
    Outcome r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = QString::fromUtf8(p.readAll());
    return r;
}

QSqlDatabase open(const QString& path, const QString& name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    if (!db.open())
        ADD_FAILURE() << "cannot open " << path.toStdString() << ": " << db.lastError().text().toStdString();
    return db;
}

QVariant scalar(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        ADD_FAILURE() << sql.toStdString() << "\n" << q.lastError().text().toStdString();
        return {};
    }
    return q.next() ? q.value(0) : QVariant();
}

qint64 count(const QSqlDatabase& db, const QString& sql)
{
    return scalar(db, sql).toLongLong();
}

QList<QStringList> rows(const QSqlDatabase& db, const QString& sql)
{
    QList<QStringList> out;
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        ADD_FAILURE() << sql.toStdString() << "\n" << q.lastError().text().toStdString();
        return out;
    }
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < q.record().count(); ++i)
            r << q.value(i).toString();
        out << r;
    }
    return out;
}

QStringList columnNames(const QSqlDatabase& db, const QString& object)
{
    QStringList names;
    for (const QStringList& r : rows(db, QStringLiteral("PRAGMA table_info([%1])").arg(object)))
        names << r.value(1).toUpper();
    return names;
}

bool cuitIsValid(const QString& text)
{
    static const int weights[10] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    static const QRegularExpression form(QStringLiteral("^\\d{2}-\\d{8}-\\d$"));
    if (!form.match(text).hasMatch())
        return false;
    QString digits = text;
    digits.remove(QLatin1Char('-'));
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += digits.at(i).digitValue() * weights[i];
    int check = 11 - sum % 11;
    if (check == 11)
        check = 0;
    return check != 10 && check == digits.at(10).digitValue();
}

// Balanced entries, counted in whole cents so that no floating-point sum can hide a difference.
const char* kUnbalancedEntries =
    "SELECT COUNT(*) FROM (SELECT PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, "
    "SUM(CASE WHEN [DEBE-HABER] = 'D' THEN 1 ELSE -1 END * CAST(ROUND(IMPORTE * 100) AS INTEGER)) AS S "
    "FROM MV_ASIENTOS GROUP BY 1, 2, 3, 4 HAVING S <> 0)";

QVector<int> levelLengths(const QSqlDatabase& db)
{
    QVector<int> lengths;
    int total = 0;
    for (const char* key : {"DIGITOS_CAPITULO", "DIGITOS_SUBCAPITULO", "DIGITOS_RUBRO", "DIGITOS_SUBRUBRO",
                            "DIGITOS_CUENTA", "DIGITOS_SUBCUENTA"}) {
        const int width = scalar(db, QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = '%1'")
                                         .arg(QLatin1String(key)))
                              .toInt();
        EXPECT_GT(width, 0) << key;
        total += width;
        lengths << total;
    }
    return lengths;
}

class DemoDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        QElapsedTimer timer;
        timer.start();
        build = runTool(kSource + QStringLiteral("/build-demo"), {folder->path()});
        buildMs = timer.elapsed();
        path = folder->path() + QStringLiteral("/DEMO.sqlite");
        if (build.exitCode == 0)
            open(path, QStringLiteral("demo"));
    }
    static void TearDownTestSuite()
    {
        QSqlDatabase::database(QStringLiteral("demo"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("demo"));
        folder.reset();
    }
    void SetUp() override
    {
        ASSERT_EQ(build.exitCode, 0) << build.output.toStdString();
        db = QSqlDatabase::database(QStringLiteral("demo"));
        ASSERT_TRUE(db.isOpen());
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline Outcome build;
    static inline qint64 buildMs = 0;
    static inline QString path;
    QSqlDatabase db;
};

TEST_F(DemoDatabase, BuildsFromTheSchemaAndTheDemoInAFewSeconds)
{
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_LT(buildMs, 15000);
    EXPECT_EQ(scalar(db, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // No half-built file is left behind.
    EXPECT_EQ(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(DemoDatabase, ExistingDatabaseIsKeptUnlessForced)
{
    const QDateTime before = QFileInfo(path).lastModified();
    const Outcome again = runTool(kSource + QStringLiteral("/build-demo"), {folder->path()});
    EXPECT_NE(again.exitCode, 0);
    EXPECT_TRUE(again.output.contains(QStringLiteral("--force"))) << again.output.toStdString();
    EXPECT_EQ(QFileInfo(path).lastModified(), before);

    const Outcome other = runTool(kSource + QStringLiteral("/build-demo"), {folder->path(), QStringLiteral("OTRA")});
    EXPECT_EQ(other.exitCode, 0) << other.output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder->path() + QStringLiteral("/OTRA.sqlite")));
    QFile::remove(folder->path() + QStringLiteral("/OTRA.sqlite"));

    const Outcome bad = runTool(kSource + QStringLiteral("/build-demo"), {folder->path(), QStringLiteral("../fuera")});
    EXPECT_NE(bad.exitCode, 0);
}

TEST(BuildDemo, FailingStatementLeavesNoDatabase)
{
    QTemporaryDir tools;
    QTemporaryDir out;
    ASSERT_TRUE(QFile::copy(kSource + QStringLiteral("/build-demo"), tools.filePath(QStringLiteral("build-demo"))));
    ASSERT_TRUE(QFile::copy(kSource + QStringLiteral("/schema.sql"), tools.filePath(QStringLiteral("schema.sql"))));
    QFile demo(tools.filePath(QStringLiteral("demo.sql")));
    ASSERT_TRUE(demo.open(QIODevice::WriteOnly));
    demo.write("INSERT INTO MA_CUENTAS (CODIGO) VALUES ('1');\nINSERT INTO NO_EXISTE VALUES (1);\n");
    demo.close();
    const Outcome r = runTool(tools.filePath(QStringLiteral("build-demo")), {out.path()});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(out.path()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString();
}

TEST_F(DemoDatabase, EveryTableAndViewOpens)
{
    const QList<QStringList> objects = rows(db, QStringLiteral(
        "SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    EXPECT_GT(objects.size(), 100);
    for (const QStringList& o : objects) {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM [%1] LIMIT 1").arg(o.at(0))))
            << o.at(1).toStdString() << " " << o.at(0).toStdString() << ": " << q.lastError().text().toStdString();
    }
}

TEST_F(DemoDatabase, EveryNameTheProgramReferencesExists)
{
    QFile list(QStringLiteral(TEST_DATA_DIR "/referenced-objects.txt"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<QString> present;
    for (const QStringList& r : rows(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view')")))
        present.insert(r.at(0).toUpper());
    QStringList missing;
    int names = 0;
    while (!list.atEnd()) {
        const QString name = QString::fromUtf8(list.readLine()).trimmed();
        if (name.isEmpty() || name.startsWith(QLatin1Char('#')))
            continue;
        ++names;
        if (!present.contains(name.toUpper()))
            missing << name;
    }
    EXPECT_GT(names, 80);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

TEST_F(DemoDatabase, RestrictedViewsHideConfidentialRowsOnly)
{
    struct Case {
        const char* view;
        const char* base;
        const char* visible;  // rows of the base that a restricted user sees
    };
    const Case cases[] = {
        {"SS_MA_CUENTAS", "MA_CUENTAS", "SELECT COUNT(*) FROM MA_CUENTAS WHERE IFNULL(CONFIDENCIAL, 0) = 0"},
        {"SS_V_TA_DEPOSITO", "V_TA_DEPOSITO", "SELECT COUNT(*) FROM V_TA_DEPOSITO WHERE IFNULL(CONFIDENCIAL, 0) = 0"},
        {"SS_V_TA_FAMILIAS", "V_TA_FAMILIAS", "SELECT COUNT(*) FROM V_TA_FAMILIAS WHERE IFNULL(CONFIDENCIAL, 0) = 0"},
        {"SS_V_TA_CAJAS", "V_TA_CAJAS", "SELECT COUNT(*) FROM V_TA_CAJAS WHERE IFNULL(CONFIDENCIAL, 0) = 0"},
        {"SS_MV_ASIENTOS", "MV_ASIENTOS",
         "SELECT COUNT(*) FROM MV_ASIENTOS A LEFT JOIN MA_CUENTAS C ON C.CODIGO = A.CUENTA "
         "WHERE IFNULL(C.CONFIDENCIAL, 0) = 0"},
        {"SS_AC_CUENTASDIARIO", "AC_CUENTASDIARIO",
         "SELECT COUNT(*) FROM AC_CUENTASDIARIO D LEFT JOIN MA_CUENTAS C ON C.CODIGO = D.CUENTA "
         "WHERE IFNULL(C.CONFIDENCIAL, 0) = 0"},
        {"SS_AC_CUENTAS_DIARIO_CCOSTO", "AC_CUENTASDIARIO_CCOSTO",
         "SELECT COUNT(*) FROM AC_CUENTASDIARIO_CCOSTO D LEFT JOIN MA_CUENTAS C ON C.CODIGO = D.CUENTA "
         "WHERE IFNULL(C.CONFIDENCIAL, 0) = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        const QString view = QLatin1String(c.view);
        const QString base = QLatin1String(c.base);
        EXPECT_EQ(columnNames(db, view), columnNames(db, base));
        const qint64 shown = count(db, QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(view));
        EXPECT_EQ(shown, count(db, QLatin1String(c.visible)));
        // The demo holds confidential rows for every one of them, so the view really filters.
        EXPECT_LT(shown, count(db, QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(base)));
        EXPECT_GT(shown, 0);
    }
}

TEST_F(DemoDatabase, WritesThroughViewsReachTheirTables)
{
    ASSERT_TRUE(db.transaction());
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO V_TA_Cajas (IDCAJAS,DESCRIPCION) VALUES('   4','CAJA 4')")))
        << q.lastError().text().toStdString();
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT DESCRIPCION FROM TA_CAJAS WHERE IDCAJAS = '   4'")).toString(),
              QStringLiteral("CAJA 4"));
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM SS_V_TA_CAJAS WHERE IDCAJAS = '   4'")), 1);

    EXPECT_TRUE(q.exec(QStringLiteral(
        "INSERT INTO V_MV_FALTANTES (FechaHora,IdArticulo,Descripcion,Usuario) "
        "values('2025-10-01 10:15:00','1001','Gaseosa','ADMIN')")))
        << q.lastError().text().toStdString();
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM MV_FALTANTES WHERE IdArticulo = '1001'")), 1);

    EXPECT_TRUE(q.exec(QStringLiteral(
        "INSERT INTO v_ma_emailmov (De, Para, Asunto, Status, uidl) VALUES ('a@x.example', 'b@x.example', 'Prueba', 'OK', 'u-1')")))
        << q.lastError().text().toStdString();
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Tipo FROM MA_EMAILMOV WHERE uidl = 'u-1'")).toString(), QStringLiteral("E"));
    const qint64 others = count(db, QStringLiteral("SELECT COUNT(*) FROM MA_EMAILMOV WHERE IFNULL(Status, '') <> 'HTML'"));
    EXPECT_TRUE(q.exec(QStringLiteral("Update V_MA_EMAILMOV set STATUS='HTML',contestadopor='ADMIN' where uidl='u-1'")))
        << q.lastError().text().toStdString();
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT contestadopor FROM MA_EMAILMOV WHERE uidl = 'u-1'")).toString(),
              QStringLiteral("ADMIN"));
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM MA_EMAILMOV WHERE IFNULL(Status, '') <> 'HTML'")), others - 1);
    EXPECT_TRUE(db.rollback());
}

TEST_F(DemoDatabase, EveryJournalEntryBalancesToTheCent)
{
    EXPECT_GT(count(db, QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS")), 3000);
    EXPECT_EQ(count(db, QLatin1String(kUnbalancedEntries)), 0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE IMPORTE <= 0 "
                                       "OR ABS(IMPORTE * 100 - ROUND(IMPORTE * 100)) > 0.001 OR [DEBE-HABER] NOT IN ('D', 'H')")),
              0);
    // An entry is one voucher: its lines share date, voucher and kind.
    EXPECT_EQ(count(db, QStringLiteral(
                  "SELECT COUNT(*) FROM (SELECT PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG FROM MV_ASIENTOS "
                  "GROUP BY 1, 2, 3, 4 HAVING COUNT(DISTINCT FECHA) > 1 OR COUNT(DISTINCT TC || SUCURSAL || NUMERO) > 1 "
                  "OR COUNT(DISTINCT ESRESUMEN || ESCIERRE || ES_SALDO_APERTURA || EsAjuste) > 1)")),
              0);
    // Cost-centre splits add up to their lines.
    EXPECT_EQ(count(db, QStringLiteral(
                  "SELECT COUNT(*) FROM (SELECT A.ID FROM MV_ASIENTOS A JOIN MV_ASIENTOSCCOSTO C ON C.IDASIENTO = A.ID "
                  "GROUP BY A.ID, A.IMPORTE HAVING CAST(ROUND(SUM(C.IMPORTE) * 100) AS INTEGER) "
                  "<> CAST(ROUND(A.IMPORTE * 100) AS INTEGER))")),
              0);
}

TEST_F(DemoDatabase, JournalHoldsEveryKindOfEntry)
{
    // Every month of the closed year and of the open year so far carries entries.
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(DISTINCT MES_OPERATIVO) FROM MV_ASIENTOS WHERE PERIODO = 1")), 12);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(DISTINCT MES_OPERATIVO) FROM MV_ASIENTOS WHERE PERIODO = 2")), 9);
    EXPECT_EQ(rows(db, QStringLiteral("SELECT DISTINCT PERIODO, FECHA FROM MV_ASIENTOS WHERE ES_SALDO_APERTURA = 1 ORDER BY 1")),
              (QList<QStringList>{{"1", "2024-01-01"}, {"2", "2025-01-01"}}));
    EXPECT_EQ(rows(db, QStringLiteral("SELECT DISTINCT PERIODO, FECHA FROM MV_ASIENTOS WHERE ESCIERRE = 1")),
              (QList<QStringList>{{"1", "2024-12-31"}}));
    EXPECT_GT(count(db, QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE EsAjuste = 1 AND Ajuste_Hasta = '12/2024'")), 0);
    EXPECT_GT(count(db, QStringLiteral("SELECT COUNT(DISTINCT TC) FROM MV_ASIENTOS "
                                       "WHERE TC IN ('FP', 'NCFP', 'NDFP', 'CBFP', 'FPC', 'NCCP', 'PGFP')")),
              1);
    // After the closing entries every account of the closed year is at zero.
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM (SELECT CUENTA FROM MV_ASIENTOS WHERE PERIODO = 1 AND ESRESUMEN = 0 "
                                       "GROUP BY CUENTA HAVING SUM(CASE WHEN [DEBE-HABER] = 'D' THEN 1 ELSE -1 END "
                                       "* CAST(ROUND(IMPORTE * 100) AS INTEGER)) <> 0)")),
              0);
    // The opening of the open year carries the balances the closing entry cancelled.
    EXPECT_EQ(count(db, QStringLiteral(
                  "SELECT COUNT(*) FROM (SELECT CUENTA, SUM(CASE WHEN [DEBE-HABER] = 'H' THEN 1 ELSE -1 END "
                  "* CAST(ROUND(IMPORTE * 100) AS INTEGER)) S "
                  "FROM MV_ASIENTOS WHERE (PERIODO = 1 AND ESCIERRE = 1 AND DETALLE LIKE 'Asiento de cierre%') "
                  "OR (PERIODO = 2 AND ES_SALDO_APERTURA = 1) GROUP BY CUENTA "
                  "HAVING S <> 0 AND CUENTA NOT IN ('3220101001', '3220102001'))")),
              0);
}

TEST_F(DemoDatabase, SummaryEntriesRepeatTheirSubJournalMonth)
{
    const qint64 summaries = count(db, QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT DISTINCT PERIODO, MES_OPERATIVO, [NUMERO ASIENTO] FROM MV_ASIENTOS WHERE ESRESUMEN = 1)"));
    EXPECT_EQ(summaries, 21 * 4);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM MV_CONTROL_AS_RES")), summaries);
    EXPECT_EQ(count(db, QString::fromUtf8("SELECT COUNT(*) FROM MV_ASIENTOS WHERE ESRESUMEN = 1 "
                                          "AND (TC <> 'ÿRS' OR TIPO_REG <> 'ÿRS')")),
              0);
    // Per sub-journal, month, account and side the summary holds what the sub-journal holds.
    EXPECT_EQ(count(db, QString::fromUtf8(
                  "SELECT COUNT(*) FROM ("
                  " SELECT R.SUBDIARIO, A.CUENTA, A.[DEBE-HABER], SUM(CAST(ROUND(A.IMPORTE * 100) AS INTEGER)) S, R.PERIODO, R.ID"
                  "   FROM MV_CONTROL_AS_RES R JOIN MV_ASIENTOS A ON A.ESRESUMEN = 1 AND A.PERIODO = R.PERIODO"
                  "    AND A.[NUMERO ASIENTO] = R.ID AND A.MES_OPERATIVO = CAST(STRFTIME('%m', R.Fecha_Desde) AS INTEGER)"
                  "  GROUP BY 1, 2, 3, 5, 6) X"
                  " WHERE S <> (SELECT SUM(CAST(ROUND(B.IMPORTE * 100) AS INTEGER)) FROM MV_ASIENTOS B, MV_CONTROL_AS_RES R2"
                  "   WHERE R2.PERIODO = X.PERIODO AND R2.ID = X.ID AND R2.SUBDIARIO = X.SUBDIARIO"
                  "     AND B.TIPO_REG = X.SUBDIARIO AND B.CUENTA = X.CUENTA AND B.[DEBE-HABER] = X.[DEBE-HABER]"
                  "     AND B.FECHA BETWEEN R2.Fecha_Desde AND R2.Fecha_Hasta)")),
              0);
}

TEST_F(DemoDatabase, ChartCodesFitTheLevelsAndEveryParentExists)
{
    const QVector<int> lengths = levelLengths(db);
    ASSERT_EQ(lengths.size(), 6);
    QSet<QString> codes;
    QHash<QString, bool> heading;
    for (const QStringList& r : rows(db, QStringLiteral("SELECT CODIGO, Titulo FROM MA_CUENTAS"))) {
        codes.insert(r.at(0));
        heading.insert(r.at(0), r.at(1) == QLatin1String("1"));
    }
    EXPECT_GT(codes.size(), 100);
    QSet<QString> parents;
    for (const QString& code : codes) {
        const int level = lengths.indexOf(code.size());
        EXPECT_GE(level, 0) << code.toStdString() << " does not fit the level widths";
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+$")).match(code).hasMatch()) << code.toStdString();
        if (level > 0) {
            const QString parent = code.left(lengths.at(level - 1));
            EXPECT_TRUE(codes.contains(parent)) << code.toStdString() << " has no parent " << parent.toStdString();
            parents.insert(parent);
        }
    }
    for (const QString& code : codes)
        EXPECT_EQ(heading.value(code), parents.contains(code)) << code.toStdString();
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS A LEFT JOIN MA_CUENTAS C ON C.CODIGO = A.CUENTA "
                                       "WHERE C.CODIGO IS NULL OR C.Titulo <> 0")),
              0);
}

TEST_F(DemoDatabase, FiscalYearsAndJournalDatesAgree)
{
    EXPECT_EQ(rows(db, QStringLiteral("SELECT PERIODO, [FECHA DESDE], [FECHA HASTA], Cerrado, Cancelacion, Cierre "
                                      "FROM MV_EJERCICIOS ORDER BY PERIODO")),
              (QList<QStringList>{{"1", "2024-01-01", "2024-12-31", "1", "1", "1"},
                                  {"2", "2025-01-01", "2025-12-31", "0", "0", "0"}}));
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS A JOIN MV_EJERCICIOS E ON E.PERIODO = A.PERIODO "
                                       "WHERE A.FECHA < E.[FECHA DESDE] OR A.FECHA > E.[FECHA HASTA] "
                                       "OR A.MES_OPERATIVO <> CAST(STRFTIME('%m', A.FECHA) AS INTEGER)")),
              0);
    const auto cfg = [&](const char* key) {
        return scalar(db, QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = '%1'").arg(QLatin1String(key)))
            .toString();
    };
    EXPECT_EQ(cfg("PERIODO"), QStringLiteral("2"));
    EXPECT_EQ(cfg("[FECHA DESDE]"), QStringLiteral("01/01/2025"));
    EXPECT_EQ(cfg("[FECHA HASTA]"), QStringLiteral("31/12/2025"));
    for (const char* key : {"NOMBRE", "CUIT", "CONDIVA", "ESCRIBE_SOLO_MAYUSCULAS", "SS_BloqueoActivo",
                            "SS_CONFIDENCIALIDAD", "NOMBRE_INDICE1", "FECHAOPERDESDE", "FECHAOPERHASTA"})
        EXPECT_FALSE(cfg(key).isEmpty()) << key;
    // Adjustment indexes for every month the books cover.
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM MA_INDAJUSTE WHERE (ANIO = 2024 OR ANIO = 2025 AND MES <= 9) "
                                       "AND INDICE1 > 0")),
              21);
}

TEST_F(DemoDatabase, DatesAreStoredInTheCanonicalIsoForm)
{
    int columns = 0;
    const QList<QStringList> tables = rows(db, QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    for (const QStringList& t : tables) {
        for (const QStringList& c : rows(db, QStringLiteral("PRAGMA table_info([%1])").arg(t.at(0)))) {
            const QString type = c.at(2).toUpper();
            if (type != QLatin1String("DATETIME") && type != QLatin1String("DATE"))
                continue;
            ++columns;
            const QString col = QStringLiteral("[%1]").arg(c.at(1));
            const qint64 bad = count(db, QStringLiteral(
                "SELECT COUNT(*) FROM [%1] WHERE %2 IS NOT NULL AND NOT (typeof(%2) = 'text' AND ("
                "%2 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]' OR "
                "(%2 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]' "
                "AND substr(%2, 12) <> '00:00:00')) AND date(%2) IS NOT NULL)").arg(t.at(0), col));
            EXPECT_EQ(bad, 0) << t.at(0).toStdString() << "." << c.at(1).toStdString();
        }
    }
    EXPECT_GT(columns, 30);
}

TEST_F(DemoDatabase, CuitsCarryValidCheckDigits)
{
    QStringList cuits;
    for (const QStringList& r : rows(db, QStringLiteral(
             "SELECT Cuit FROM MA_CUENTASADIC WHERE IFNULL(Cuit, '') <> '' UNION ALL SELECT CUIT FROM TA_UNIDADNEGOCIO "
             "UNION ALL SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'CUIT' UNION ALL SELECT CUIT FROM MV_MUTUALES")))
        cuits << r.at(0);
    EXPECT_GT(cuits.size(), 15);
    for (const QString& c : cuits)
        EXPECT_TRUE(cuitIsValid(c)) << c.toStdString();
    // The check itself tells a wrong digit apart.
    EXPECT_TRUE(cuitIsValid(QStringLiteral("20-12345678-6")));
    EXPECT_FALSE(cuitIsValid(QStringLiteral("20-12345678-7")));
}

TEST_F(DemoDatabase, DocumentsStockAndFixedAssetsAgreeWithTheLedger)
{
    // Customers and suppliers: the open year's ledger balance is what their documents in pesos
    // leave open (a document in another currency is open in that currency; the demo's credit note in
    // dollars is kept out of the books).
    EXPECT_EQ(count(db, QStringLiteral(
                  "SELECT COUNT(*) FROM MA_CUENTAS C WHERE C.TIPOVISTA IN ('CL', 'PR') AND "
                  "IFNULL((SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN 1 ELSE -1 END * CAST(ROUND(IMPORTE * 100) AS INTEGER)) "
                  "        FROM MV_ASIENTOS A WHERE A.CUENTA = C.CODIGO AND A.PERIODO = 2 AND A.ESRESUMEN = 0), 0) <> "
                  "IFNULL((SELECT SUM(CASE WHEN V.TCO_ORIGEN IN ('NC', 'NCFP', 'FCC', 'NDC', 'FPC') THEN -1 ELSE 1 END "
                  "               * CAST(ROUND(V.SALDO * 100) AS INTEGER)) "
                  "        FROM VE_SALDOAPLICACION V WHERE V.CUENTA = C.CODIGO AND NOT EXISTS (SELECT 1 FROM MV_CPTE M "
                  "        WHERE M.TC = V.TCO_ORIGEN AND M.IDCOMPROBANTE = V.IDCOMPROBANTE_ORIGEN AND TRIM(M.MONEDA) <> '1')), 0)")),
              0);
    EXPECT_GT(count(db, QStringLiteral("SELECT COUNT(*) FROM VE_SALDOAPLICACION")), 5);
    // No warehouse ever holds less than nothing.
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM (SELECT IDARTICULO, IDDEPOSITO FROM MV_STOCK "
                                       "GROUP BY 1, 2 HAVING SUM(CANTIDAD) < 0)")),
              0);
    // Every asset, and every improvement, held at the end of a fiscal year has its calculation
    // row of that year (the open year's runs to the last day booked).
    EXPECT_EQ(count(db, QStringLiteral(
                  "SELECT COUNT(*) FROM MV_EJERCICIOS E JOIN MA_BIENES B ON B.FECHA_COMPRA <= E.[FECHA HASTA] "
                  " AND (B.FECHA_BAJA IS NULL OR B.FECHA_BAJA > E.[FECHA HASTA]) WHERE NOT EXISTS (SELECT 1 FROM "
                  " MV_CALCULO_BIENES M WHERE M.CODIGO = B.CODIGO AND M.ID = 0 AND M.PERIODO = E.PERIODO "
                  " AND M.CUENTA = B.CUENTA_CONTABLE)")),
              0);
    EXPECT_EQ(count(db, QStringLiteral(
                  "SELECT COUNT(*) FROM MV_EJERCICIOS E JOIN MA_BIENES_NOVEDADES N ON N.FECHA <= E.[FECHA HASTA] "
                  " JOIN MA_BIENES B ON B.CODIGO = N.CODIGO AND (B.FECHA_BAJA IS NULL OR B.FECHA_BAJA > E.[FECHA HASTA]) "
                  " WHERE NOT EXISTS (SELECT 1 FROM MV_CALCULO_BIENES M WHERE M.CODIGO = N.CODIGO AND M.ID = N.ID "
                  " AND M.PERIODO = E.PERIODO)")),
              0);
    EXPECT_GT(count(db, QStringLiteral("SELECT COUNT(*) FROM MV_CALCULO_BIENES WHERE PERIODO = 2 AND DEP_EJERCICIO > 0")),
              5);
    // Fixed assets of the open year: the ledger of each class holds what the year's calculation
    // gives, restated value less accumulated depreciation, for every asset and improvement.
    const QList<QStringList> classes = rows(db, QStringLiteral(
        "SELECT T.TITULO, "
        " (SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN 1 ELSE -1 END * CAST(ROUND(IMPORTE * 100) AS INTEGER)) "
        "    FROM MV_ASIENTOS A WHERE SUBSTR(A.CUENTA, 1, 7) = T.TITULO AND A.PERIODO <= 2 AND A.ESRESUMEN = 0), "
        " IFNULL((SELECT SUM(CAST(ROUND((M.CA_VC - M.Dep_Acumulada) * 100) AS INTEGER)) FROM MV_CALCULO_BIENES M "
        "    WHERE M.PERIODO = 2 AND SUBSTR(M.CUENTA, 1, 7) = T.TITULO), 0) "
        "FROM (SELECT DISTINCT SUBSTR(CUENTA_CONTABLE, 1, 7) AS TITULO FROM MA_BIENES) T"));
    EXPECT_EQ(classes.size(), 5);
    for (const QStringList& c : classes)
        EXPECT_EQ(c.at(1), c.at(2)) << "fixed-asset class " << c.at(0).toStdString();
}

TEST(DemoSource, GeneratorReproducesTheCommittedDemo)
{
    const QString python = QStringLiteral(PYTHON3_EXECUTABLE);
    if (python.isEmpty())
        GTEST_SKIP() << "no Python 3";
    QTemporaryDir out;
    const Outcome r = runTool(python, {kSource + QStringLiteral("/make-demo"), QStringLiteral("-o"), out.filePath(QStringLiteral("demo.sql"))});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    QFile made(out.filePath(QStringLiteral("demo.sql")));
    QFile committed(kSource + QStringLiteral("/demo.sql"));
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(made.readAll() == committed.readAll()) << "demo.sql is not what make-demo writes; run db/make-demo";
}

class LedgerGenerator : public ::testing::Test {
protected:
    Outcome generate(const QString& file, const QStringList& extra)
    {
        return runTool(QStringLiteral(PYTHON3_EXECUTABLE),
                   QStringList{kSource + QStringLiteral("/generate-ledger"), file} + extra);
    }
    QString checksum(const QString& file, const QString& name)
    {
        QByteArray all;
        {
            QSqlDatabase db = open(file, name);
            for (const QStringList& r : rows(db, QStringLiteral(
                     "SELECT PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, FECHA, CUENTA, [DEBE-HABER], IMPORTE "
                     "FROM MV_ASIENTOS ORDER BY ID")))
                all += r.join(QLatin1Char('|')).toUtf8() + '\n';
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return QString::fromLatin1(QCryptographicHash::hash(all, QCryptographicHash::Sha256).toHex());
    }
    void SetUp() override
    {
        if (QLatin1String(PYTHON3_EXECUTABLE).isEmpty())
            GTEST_SKIP() << "no Python 3";
    }
    QTemporaryDir dir;
};

TEST_F(LedgerGenerator, WritesTheAskedLinesInBalancedEntries)
{
    const QString file = dir.filePath(QStringLiteral("ledger.sqlite"));
    const Outcome r = generate(file, {QStringLiteral("--lines"), QStringLiteral("5003"), QStringLiteral("--accounts"),
                                  QStringLiteral("40"), QStringLiteral("--months"), QStringLiteral("14"),
                                  QStringLiteral("--start"), QStringLiteral("2024-11"), QStringLiteral("--seed"),
                                  QStringLiteral("5")});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    {
        QSqlDatabase db = open(file, QStringLiteral("ledger"));
        EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS")), 5003);
        EXPECT_EQ(count(db, QLatin1String(kUnbalancedEntries)), 0);
        EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS WHERE Titulo = 0")), 40);
        EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS A LEFT JOIN MA_CUENTAS C ON C.CODIGO = A.CUENTA "
                                           "WHERE C.CODIGO IS NULL OR C.Titulo <> 0")),
                  0);
        EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(DISTINCT SUBSTR(FECHA, 1, 7)) FROM MV_ASIENTOS")), 14);
        EXPECT_EQ(rows(db, QStringLiteral("SELECT MIN(FECHA) >= '2024-11-01', MAX(FECHA) <= '2025-12-31' FROM MV_ASIENTOS")),
                  (QList<QStringList>{{"1", "1"}}));
        // Two calendar years give two fiscal years, and every line falls in its own.
        EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM MV_EJERCICIOS")), 2);
        EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS A JOIN MV_EJERCICIOS E ON E.PERIODO = A.PERIODO "
                                           "WHERE A.FECHA NOT BETWEEN E.[FECHA DESDE] AND E.[FECHA HASTA]")),
                  0);
        const QVector<int> lengths = levelLengths(db);
        EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS WHERE LENGTH(CODIGO) NOT IN (%1,%2,%3,%4,%5,%6)")
                                .arg(lengths.value(0)).arg(lengths.value(1)).arg(lengths.value(2))
                                .arg(lengths.value(3)).arg(lengths.value(4)).arg(lengths.value(5))),
                  0);
        EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'MV_ASIENTOS'")), 5);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ledger"));
}

TEST_F(LedgerGenerator, SameSeedSameLedgerAndNoSilentOverwrite)
{
    const QStringList args{QStringLiteral("--lines"), QStringLiteral("800"), QStringLiteral("--accounts"),
                           QStringLiteral("12"), QStringLiteral("--months"), QStringLiteral("2")};
    const QString a = dir.filePath(QStringLiteral("a.sqlite"));
    const QString b = dir.filePath(QStringLiteral("b.sqlite"));
    const QString c = dir.filePath(QStringLiteral("c.sqlite"));
    ASSERT_EQ(generate(a, args + QStringList{QStringLiteral("--seed"), QStringLiteral("3")}).exitCode, 0);
    ASSERT_EQ(generate(b, args + QStringList{QStringLiteral("--seed"), QStringLiteral("3")}).exitCode, 0);
    ASSERT_EQ(generate(c, args + QStringList{QStringLiteral("--seed"), QStringLiteral("4")}).exitCode, 0);
    EXPECT_EQ(checksum(a, QStringLiteral("a")), checksum(b, QStringLiteral("b")));
    EXPECT_NE(checksum(a, QStringLiteral("a")), checksum(c, QStringLiteral("c")));

    const QDateTime before = QFileInfo(a).lastModified();
    EXPECT_NE(generate(a, args).exitCode, 0);
    EXPECT_EQ(QFileInfo(a).lastModified(), before);
    EXPECT_EQ(generate(a, args + QStringList{QStringLiteral("--force")}).exitCode, 0);
}

}  // namespace
