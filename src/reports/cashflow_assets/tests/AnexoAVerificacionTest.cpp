// The check of the fixed-asset schedule against the journal: nothing on the demo company's
// consistent books (also for the closed year), the log and the question for a planted
// difference, and the rules of the balance (summary entries and later periods do not count).
#include "reports/common/tests/DialogFixture.h"

#include "reports/cashflow_assets/AnexoATabla.h"
#include "reports/cashflow_assets/AnexoAVerificacion.h"

#include "platform/sys/Folders.h"

#include <QUrl>

using cashflow_assets::AnexoATabla;
using cashflow_assets::VerificarAnexoA;

namespace {

class AnexoAVerificacion : public reportstest::DialogoReporteTest {
protected:
    void SetUp() override
    {
        DialogoReporteTest::SetUp();
        app::gClaveEstacion = QStringLiteral("ESTACION1|operador");
    }

    // The log files in the program folder.
    static QStringList registros()
    {
        return QDir(qEnvironmentVariable("REPORTES_HOME")).entryList({QStringLiteral("CN*.LOG")}, QDir::Files);
    }
    static void borrarRegistros()
    {
        const QDir carpeta(qEnvironmentVariable("REPORTES_HOME"));
        for (const QString& f : registros())
            QFile::remove(carpeta.filePath(f));
    }
    // A journal line of an ordinary entry.
    void asentar(int periodo, const char* fecha, const char* cuenta, const char* lado, const char* importe,
                 int resumen = 0)
    {
        base.exec(QStringLiteral("INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, "
                                 "[DEBE-HABER], IMPORTE, ESRESUMEN) VALUES (%1, 9, 9001, '%2', '%3', '%4', %5, %6)")
                      .arg(periodo)
                      .arg(QLatin1String(fecha), QLatin1String(cuenta), QLatin1String(lado), QLatin1String(importe))
                      .arg(resumen));
    }
    static QByteArray contenido(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(AnexoAVerificacion, LosLibrosDeLaDemoCoincidenConElAnexoAunConElEjercicioCerrado)
{
    borrarRegistros();
    // 2025 is open; 2024 is closed, and its closing entries bring every asset account to zero:
    // the balance up to the year leaves them out.
    for (const char* periodo : {"2", "1"}) {
        SCOPED_TRACE(periodo);
        AnexoATabla tabla;
        ASSERT_TRUE(tabla.Generar(periodo));
        EXPECT_TRUE(cashflow_assets::DiferenciasAnexoA(QString(periodo).toInt()).empty());
        EXPECT_EQ(VerificarAnexoA(QString(periodo).toInt()), "");
    }
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(registros().isEmpty());
}

TEST_F(AnexoAVerificacion, UnCentavoDeDiferenciaQuedaEnElRegistroYSePreguntaSiSeAbre)
{
    borrarRegistros();
    asentar(2, "2025-09-30", "1210104001", "D", "0.01");
    AnexoATabla tabla;
    ASSERT_TRUE(tabla.Generar(QStringLiteral("2")));

    boxes.answer(ui::vbNo);
    const QString ruta = VerificarAnexoA(2);
    const QString esperada = QDir(qEnvironmentVariable("REPORTES_HOME"))
                                 .filePath(QStringLiteral("CN") + maquina.clock.toString(QStringLiteral("HHmmss"))
                                           + QStringLiteral(".LOG"));
    EXPECT_EQ(ruta, esperada);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Se han detectado diferencias entre el Saldo de las cuentas Titulo y el neto resultante de "
                             "las mismas, para obtener más información consulte el Archivo ")
                  + ruta + QStringLiteral(" con cualquier editor de texto \r\r¿Desea abrirlo Ahora con NOTEPAD?"));
    EXPECT_EQ(boxes.last().title, "Aviso al Operador");
    EXPECT_EQ(boxes.last().buttons, ui::vbYesNo);
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_TRUE(maquina.opened.isEmpty());
    EXPECT_EQ(contenido(ruta), QByteArray("Errores Detectados\r\r\n"
                                          "======= ==========\r\r\n"
                                          "El Neto Resultante de la Cuenta Titulo 1210104 ($ 5392425,1) no coincide con "
                                          "el saldo de la misma ($5392425,11)\r\r\n"));
    EXPECT_EQ(QFile::permissions(ruta) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    // Yes opens the log with the desktop's program and does not wait for it; a later check in
    // the same second replaces the file.
    boxes.answer(ui::vbYes);
    EXPECT_EQ(VerificarAnexoA(2), ruta);
    ASSERT_EQ(maquina.opened.size(), 1);
    EXPECT_EQ(maquina.opened[0], QUrl::fromLocalFile(ruta));
    EXPECT_EQ(registros().size(), 1);
    EXPECT_TRUE(maquina.processes.empty());

    // A program folder that takes no file: the log goes to the user's data folder.
    maquina.readOnlyFolders << sys::programFolder();
    boxes.answer(ui::vbNo);
    const QString otra = VerificarAnexoA(2);
    EXPECT_TRUE(otra.startsWith(sys::userDataFolder() + QLatin1Char('/'))) << otra.toStdString();
    EXPECT_TRUE(QFileInfo::exists(otra));
    QFile::remove(otra);
}

TEST_F(AnexoAVerificacion, CadaCuentaTituloSeComparaConElSaldoDeSusCuentasHastaElEjercicio)
{
    borrarRegistros();
    const QString estacion = QStringLiteral("ESTACION1|operador");
    auto fila = [&](const QString& usuario, const char* titulo, const char* neto) {
        base.exec(QStringLiteral("INSERT INTO AUX_ANEXOA (USUARIO, CUENTA_TITULO, CUENTA, CODIGO, COLUMNA10) "
                                 "VALUES ('%1', '%2', '%2001', 1, %3)")
                      .arg(usuario, QLatin1String(titulo), QLatin1String(neto)));
    };
    fila(estacion, "1210101", "3380810.65");    // as the journal: no line
    fila(estacion, "1210102", "50000000");      // two rows that together match the journal
    fila(estacion, "1210102", "1294265.79");
    fila(estacion, "1210103", "24084024.55");   // a cent short
    fila(estacion, "1210105", "-99.5");
    fila(estacion, "9990001", "150");           // an account without journal lines
    fila(QStringLiteral("OTRA|estacion"), "1210101", "1");
    // Neither a summary entry nor a later period changes the balance of 2025.
    asentar(2, "2025-09-30", "1210101001", "D", "500", 1);
    asentar(3, "2026-01-15", "1210101001", "D", "700");

    const auto diferencias = cashflow_assets::DiferenciasAnexoA(2);
    ASSERT_EQ(diferencias.size(), 3u);
    EXPECT_EQ(diferencias[0].cuentaTitulo, "1210103");
    EXPECT_EQ(diferencias[0].saldo, vb::Currency::parse("24084024,56"));

    boxes.answer(ui::vbNo);
    const QString ruta = VerificarAnexoA(2);
    EXPECT_EQ(contenido(ruta),
              QByteArray("Errores Detectados\r\r\n"
                         "======= ==========\r\r\n"
                         "El Neto Resultante de la Cuenta Titulo 1210103 ($ 24084024,55) no coincide con el saldo de la "
                         "misma ($24084024,56)\r\r\n"
                         "El Neto Resultante de la Cuenta Titulo 1210105 ($ -99,5) no coincide con el saldo de la "
                         "misma ($5219507,58)\r\r\n"
                         "El Neto Resultante de la Cuenta Titulo 9990001 ($ 150) no coincide con el saldo de la "
                         "misma ($0)\r\r\n"));

    // Without rows of the station the check shows nothing and writes nothing.
    borrarRegistros();
    base.exec("DELETE FROM AUX_ANEXOA WHERE USUARIO = 'ESTACION1|operador'");
    EXPECT_EQ(VerificarAnexoA(2), "");
    EXPECT_TRUE(registros().isEmpty());
    EXPECT_EQ(boxes.count(), 1);
}

} // namespace
