// The program as shipped: the real `reportes` of this build, started as the suite starts it, on a
// fresh copy of the demo company, its windows driven by an unattended script (REPORTES_GUION).

#include "support/files/Files.h"
#include "support/files/Pdf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <ostream>

namespace {

const QString kBin = QStringLiteral(REPORTES_BINARY_DIR "/bin");

bool CopiarCarpeta(const QString& origen, const QString& destino)
{
    QDir().mkpath(destino);
    const QDir o(origen);
    for (const QFileInfo& i : o.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString d = destino + QLatin1Char('/') + i.fileName();
        if (i.isDir() ? !CopiarCarpeta(i.filePath(), d) : !QFile::copy(i.filePath(), d))
            return false;
    }
    return true;
}

// A real X server with the most common office screen (1366×768), for as long as the object lives;
// the window system the operator's desktop has, without a window manager.
class PantallaX {
public:
    PantallaX()
    {
        // A server that ends before it names its display (servers of tests run side by side can
        // reach for the same one) is started again.
        for (int intento = 0; intento < 3 && display_.isEmpty(); ++intento)
            Arrancar();
    }
    ~PantallaX()
    {
        if (gestor_.state() != QProcess::NotRunning) {
            gestor_.terminate();
            if (!gestor_.waitForFinished(3000))
                gestor_.kill();
            gestor_.waitForFinished(3000);
        }
        servidor_.terminate();
        if (!servidor_.waitForFinished(3000))
            servidor_.kill();
        servidor_.waitForFinished(3000);
    }
    // ":N", empty when the server did not start.
    QString display() const { return display_; }

    // Starts a window manager (Debian openbox) on the screen, as the operator's desktop has one;
    // true once it has taken the screen.
    bool IniciarGestorDeVentanas()
    {
        if (display_.isEmpty())
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        gestor_.setProcessEnvironment(env);
        gestor_.setProcessChannelMode(QProcess::MergedChannels);
        gestor_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!gestor_.waitForStarted(10000))
            return false;
        // A window manager that has taken the screen names its own window on the root window.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 30000 && gestor_.state() == QProcess::Running) {
            QProcess xprop;
            xprop.setProcessEnvironment(env);
            xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            if (xprop.waitForFinished(10000) && xprop.readAllStandardOutput().contains("window id"))
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    // What the server said on its way out, for the failure message.
    QString errores() const { return errores_; }

private:
    void Arrancar()
    {
        // The server picks a free display and says which once it takes connections.
        servidor_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                                 QStringLiteral("0"), QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                                                 QStringLiteral("tcp")});
        QElapsedTimer t;
        t.start();
        // A loaded machine can take seconds before the server answers: a wait that times out is no
        // reason to give up while the server is still running.
        QString leido;
        while (display_.isEmpty() && t.elapsed() < 30000) {
            if (!servidor_.waitForReadyRead(200) && servidor_.state() == QProcess::NotRunning)
                break;
            leido += QString::fromLatin1(servidor_.readAllStandardOutput());
            if (leido.endsWith(QLatin1Char('\n')) && !leido.trimmed().isEmpty())
                display_ = QLatin1Char(':') + leido.trimmed();
        }
        if (display_.isEmpty()) {
            servidor_.kill();
            servidor_.waitForFinished(3000);
            errores_ += QString::fromLocal8Bit(servidor_.readAllStandardError());
        }
    }

    QProcess servidor_;
    QProcess gestor_;
    QString errores_;
    QString display_;
};

// One "window" line of a run's log: the window's frame, its screen's available area, its owner.
struct Ventana {
    QString titulo;
    QRect marco;
    QRect pantalla;
    QString duenio;   // empty for a window of its own
};

// What one run left: how it ended and the script's log.
struct Corrida {
    bool termino = false;
    int codigo = -1;
    // From the log's "end" (the script's last step done) to the end of the process; -1 unknown.
    qint64 msTrasElFin = -1;
    QString registro;
    QString salida;

    std::vector<Ventana> ventanasConLugar() const
    {
        std::vector<Ventana> v;
        static const QRegularExpression re(
            QStringLiteral("^window \"((?:[^\"]|\"\")*)\" (-?\\d+) (-?\\d+) (\\d+) (\\d+) screen (-?\\d+) (-?\\d+) (\\d+) (\\d+) "
                           "owner (-|\"((?:[^\"]|\"\")*)\")$"),
            QRegularExpression::MultilineOption);
        for (auto it = re.globalMatch(registro); it.hasNext();) {
            const auto m = it.next();
            auto n = [&](int i) { return m.captured(i).toInt(); };
            v.push_back({m.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\"")), QRect(n(2), n(3), n(4), n(5)),
                         QRect(n(6), n(7), n(8), n(9)), m.captured(11).replace(QStringLiteral("\"\""), QStringLiteral("\""))});
        }
        return v;
    }

    // The frames of the "current" lines (a wait that found its window), in order.
    std::vector<QRect> marcosActuales() const
    {
        static const QRegularExpression re(QStringLiteral("^current \"(?:[^\"]|\"\")*\" (-?\\d+) (-?\\d+) (\\d+) (\\d+)$"),
                                           QRegularExpression::MultilineOption);
        std::vector<QRect> v;
        for (auto it = re.globalMatch(registro); it.hasNext();) {
            const auto m = it.next();
            v.emplace_back(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
        }
        return v;
    }

    bool hecho(const QString& paso) const { return registro.contains(QStringLiteral("\ndone ") + paso); }
    QStringList ventanas() const
    {
        QStringList v;
        static const QRegularExpression re(QStringLiteral("^window \"((?:[^\"]|\"\")*)\""), QRegularExpression::MultilineOption);
        for (auto it = re.globalMatch(registro); it.hasNext();)
            v << it.next().captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        return v;
    }
};

std::ostream& operator<<(std::ostream& os, const Corrida& c)
{
    return os << "ended " << c.termino << " code " << c.codigo << "\n" << c.registro.toStdString() << c.salida.toStdString();
}

class Programa : public ::testing::Test {
protected:
    void SetUp() override
    {
        carpeta = QDir(qEnvironmentVariable("REPORTES_HOME")).filePath(QStringLiteral("programa"));
        // The program folder as the build leaves it: report files, look-up definitions, styles, icons.
        ASSERT_TRUE(CopiarCarpeta(kBin, carpeta)) << "the program folder could not be copied";
        QDir(carpeta + QStringLiteral("/data")).removeRecursively();
        QFile::remove(carpeta + QStringLiteral("/reportes"));
        QProcess demo;
        demo.start(kBin + QStringLiteral("/db/build-demo"), {QStringLiteral("--force"), carpeta + QStringLiteral("/data"), QStringLiteral("DEMO")});
        ASSERT_TRUE(demo.waitForFinished(60000));
        ASSERT_EQ(demo.exitCode(), 0) << demo.readAllStandardError().toStdString();
        salidas = carpeta + QStringLiteral("/salidas");
        QDir().mkpath(salidas);
    }

    // The program on one menu code with the steps given; waits until it ends or `segundos` pass
    // (then it is killed, and the run says it did not end). With `display` it runs on that X
    // server instead of the offscreen platform.
    Corrida Correr(const QString& menu, const QStringList& pasos, int segundos = 60, const QString& display = {})
    {
        const QString guion = carpeta + QStringLiteral("/guion.txt");
        const QString registro = carpeta + QStringLiteral("/guion.log");
        QFile::remove(registro);
        EXPECT_TRUE(testsupport::WriteBytes(guion, (pasos.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (display.isEmpty()) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("DISPLAY"), display);
        }
        env.insert(QStringLiteral("REPORTES_HOME"), carpeta);
        env.insert(QStringLiteral("REPORTES_GUION"), guion);
        env.insert(QStringLiteral("REPORTES_GUION_LOG"), registro);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setProgram(kBin + QStringLiteral("/reportes"));
        p.setArguments({QStringLiteral("kbzu@ ;@Menu=") + menu + QStringLiteral(";@Server=sqlite:;@DbName=DEMO;@Usuario=") + usuario
                        + QStringLiteral(";@Password=;@UsuarioLogeado=") + usuario + QStringLiteral(";")});
        p.start();
        Corrida c;
        if (!p.waitForStarted(10000))
            return c;
        // Watched as it runs, so that the time from the script's last step to the end is known.
        QElapsedTimer reloj;
        reloj.start();
        qint64 fin = -1;
        while (!(c.termino = p.waitForFinished(20)) && reloj.elapsed() < qint64(segundos) * 1000) {
            if (fin < 0 && testsupport::ReadText(registro).contains(QStringLiteral("\nend")))
                fin = reloj.elapsed();
        }
        if (c.termino)
            c.msTrasElFin = fin >= 0 ? reloj.elapsed() - fin
                                     : (testsupport::ReadText(registro).contains(QStringLiteral("\nend")) ? 0 : -1);
        if (!c.termino) {
            p.kill();
            p.waitForFinished(10000);
        }
        c.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        c.registro = testsupport::ReadText(registro);
        c.salida = QString::fromUtf8(p.readAll());
        return c;
    }

    // The dialog's report to the preview window and saved from there as PDF, as an operator does;
    // the run and the PDF's path.
    std::pair<Corrida, QString> ImprimirAPdf(const QString& codigo, const QString& titulo)
    {
        const QString pdf = salidas + QStringLiteral("/") + codigo + QStringLiteral(".pdf");
        const Corrida c = Correr(codigo, {QStringLiteral("wait \"%1\" 30").arg(titulo), QStringLiteral("press PANTALLA"),
                                          QStringLiteral("wait new \"%1\" 60").arg(titulo), QStringLiteral("click PDF"),
                                          QStringLiteral("file ") + pdf, QStringLiteral("exists ") + pdf + QStringLiteral(" 60"),
                                          QStringLiteral("close"), QStringLiteral("wait \"%1\"").arg(titulo), QStringLiteral("close")});
        return {c, pdf};
    }

    QString carpeta;
    QString salidas;
    // Who signs on: the demo company's administrator unless a test says otherwise.
    QString usuario = QStringLiteral("ADMIN");
};

// The dispatcher's table, row by row: the window a code opens (the dialog's caption), or what the
// program does instead.
enum class Abre { Dialogo, NoConstruido, Nada, Mensaje, AcercaDe, VistaPrevia };

struct Fila {
    const char* codigo;
    Abre abre;
    const char* titulo;  // the window's caption, or the message's text
};

void PrintTo(const Fila& f, std::ostream* os) { *os << f.codigo; }

// A dialog not built yet opens nothing and the program ends at once; its row moves to Dialogo
// when the dialog lands, so a registration that goes missing fails here.
const Fila kTabla[] = {
    {"RP_ANEXOA", Abre::Dialogo, "Anexo \"A\" de Bienes de Uso"},
    {"RP_PLANCTAS", Abre::Dialogo, "Plan de Cuentas"},
    {"RP_ASIENTOS", Abre::Dialogo, "Libro Diario"},
    {"RP_BALANCESS", Abre::Dialogo, "Balance de Sumas y Saldos"},
    {"RP_BALANCES", Abre::Dialogo, "Balance General de Saldos"},
    {"RP_MAYOR", Abre::Dialogo, "Libro Mayor"},
    {"RP_SUBDIARIOS", Abre::Dialogo, "Subdiarios de Compras y Ventas"},
    {"RP_LibrosIvaC", Abre::Nada, nullptr},
    {"RP_LIBROSIVAV", Abre::Mensaje, "RP_LIBROIVA.EXE"},
    {"RP_BIENES", Abre::Dialogo, "Reporte de Bienes de Uso"},
    {"RP_BIENESKARDEX", Abre::Dialogo, "Reporte de Bienes de Uso - Ficha Kardex"},
    {"RP_BIENESSTOCK", Abre::Dialogo, "Control de Stock de Bienes de Uso"},
    {"Rp_CASHFLOW", Abre::Dialogo, "Reportes de Cash-Flow"},
    {"RP_SALDOSMENSUALESA", Abre::Dialogo, "Saldos Mensuales Ajustados"},
    {"RP_SALDOSMENSUALES", Abre::Dialogo, "Saldos Mensuales"},
    {"FRMARCHIVOLEGALINF", Abre::Nada, nullptr},
    {"FRMINFO", Abre::AcercaDe, "Acerca de Reportes"},
    {"IndicesDeAjuste|2024", Abre::VistaPrevia, "Índices de Ajuste"},
};

class CodigoDelMenu : public Programa, public ::testing::WithParamInterface<Fila> {};

TEST_P(CodigoDelMenu, AbreLoQueLaTablaDice)
{
    const Fila& f = GetParam();
    const QString codigo = QString::fromLatin1(f.codigo);
    const QString titulo = QString::fromUtf8(f.titulo ? f.titulo : "");
    const QString captura = testsupport::ScreenshotsFolder() + QStringLiteral("/programa-")
                            + QString(codigo).replace(QLatin1Char('|'), QLatin1Char('_')) + QStringLiteral(".png");
    switch (f.abre) {
    case Abre::Dialogo:
    case Abre::AcercaDe: {
        const Corrida c = Correr(codigo, {QStringLiteral("wait \"%1\" 30").arg(QString(titulo).replace(QLatin1Char('"'), QStringLiteral("\"\""))),
                                          QStringLiteral("shot ") + captura, QStringLiteral("close")});
        EXPECT_TRUE(c.hecho(QStringLiteral("wait"))) << c;
        ASSERT_FALSE(c.ventanas().isEmpty()) << c;
        EXPECT_EQ(c.ventanas().first(), titulo) << c;
        // Closing the window ends the program.
        EXPECT_TRUE(c.termino) << c;
        EXPECT_EQ(c.codigo, 0) << c;
        break;
    }
    case Abre::VistaPrevia: {
        const Corrida c = Correr(codigo, {QStringLiteral("wait \"%1\" 30").arg(titulo), QStringLiteral("shot ") + captura,
                                          QStringLiteral("close")}, 5);
        EXPECT_TRUE(c.hecho(QStringLiteral("wait"))) << c;
        // The preview is the road's only window: closing it ends the program, at once.
        EXPECT_TRUE(c.termino) << c;
        EXPECT_EQ(c.codigo, 0) << c;
        EXPECT_GE(c.msTrasElFin, 0) << c;
        EXPECT_LE(c.msTrasElFin, 1000) << c;
        break;
    }
    case Abre::NoConstruido:
    case Abre::Nada:
    case Abre::Mensaje: {
        const Corrida c = Correr(codigo, {}, 30);
        EXPECT_TRUE(c.termino) << c;
        EXPECT_EQ(c.codigo, 0) << c;
        EXPECT_TRUE(c.ventanas().isEmpty()) << c;
        if (f.abre == Abre::Mensaje)
            EXPECT_TRUE(c.registro.contains(QStringLiteral("\"") + titulo + QStringLiteral("\" -> Aceptar"))) << c;
        else
            EXPECT_FALSE(c.registro.contains(QStringLiteral("\nbox "))) << c;
        if (f.abre == Abre::NoConstruido)
            std::cout << "[ not built ] " << f.codigo << " opens nothing yet\n";
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Tabla, CodigoDelMenu, ::testing::ValuesIn(kTabla), [](const auto& info) {
    QString n = QString::fromLatin1(info.param.codigo);
    return n.replace(QLatin1Char('|'), QLatin1Char('_')).toStdString();
});

// A report printed to the preview window and saved from it as PDF, as an operator does.
struct Impresion {
    const char* codigo;
    const char* titulo;   // the dialog's caption, which the preview window takes too
    const char* reporte;  // the report's title on its pages
    const char* enElPdf;  // a line the report's first page shows
};

void PrintTo(const Impresion& i, std::ostream* os) { *os << i.codigo; }

class ImprimeAPdf : public Programa, public ::testing::WithParamInterface<Impresion> {};

TEST_P(ImprimeAPdf, PantallaYGuardarComoPdf)
{
    const Impresion& i = GetParam();
    const auto [c, pdf] = ImprimirAPdf(QString::fromLatin1(i.codigo), QString::fromUtf8(i.titulo));
    EXPECT_TRUE(c.registro.contains(QStringLiteral("\nend"))) << c;
    EXPECT_TRUE(c.termino) << c;
    const QString texto = testsupport::PdfText(pdf);
    EXPECT_TRUE(texto.contains(QString::fromUtf8(i.reporte))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8(i.enElPdf))) << texto.toStdString();
}

const Impresion kImpresiones[] = {
    {"RP_BALANCESS", "Balance de Sumas y Saldos", "Balance de Sumas y Saldos", "Fechas: 01/01/2025 a 31/12/2025"},
    {"RP_BALANCES", "Balance General de Saldos", "Balance General de Saldos",
     "Resumido al nivel 4 — Moneda: PESOS"},
    {"RP_BIENES", "Reporte de Bienes de Uso", "Listado de Bienes de Uso", "Distribuidora del Plata S.A."},
    {"RP_PLANCTAS", "Plan de Cuentas", "Plan de Cuentas", "Cuentas: 1 a 5220101003"},
    {"RP_ASIENTOS", "Libro Diario", "Libro Diario", "Fechas: 01/01/2025 a 31/12/2025"},
};

INSTANTIATE_TEST_SUITE_P(Reportes, ImprimeAPdf, ::testing::ValuesIn(kImpresiones),
                         [](const auto& info) { return std::string(info.param.codigo); });

// The demo company's directors' fees are confidential accounts: the administrator's reports show
// them, those of a user who is not an administrator neither the accounts nor their entries, though
// the embedded database has no rights of its own to keep them out.
struct Confidencial {
    const char* codigo;
    const char* titulo;   // the dialog's caption
    const char* usuario;
    bool lasVe;
};

void PrintTo(const Confidencial& c, std::ostream* os) { *os << c.codigo << ' ' << c.usuario; }

class CuentasConfidenciales : public Programa, public ::testing::WithParamInterface<Confidencial> {};

TEST_P(CuentasConfidenciales, SoloLasImprimeQuienTienePermiso)
{
    const Confidencial& k = GetParam();
    usuario = QString::fromLatin1(k.usuario);
    const auto [c, pdf] = ImprimirAPdf(QString::fromLatin1(k.codigo), QString::fromUtf8(k.titulo));
    ASSERT_TRUE(c.registro.contains(QStringLiteral("\nend"))) << c;
    const QString texto = testsupport::PdfText(pdf);
    // The report printed what the user may see...
    EXPECT_TRUE(texto.contains(QStringLiteral("Caja"))) << texto.toStdString();
    // ...and the confidential accounts only for the administrator.
    EXPECT_EQ(texto.contains(QStringLiteral("Honorarios del Directorio")), k.lasVe) << texto.toStdString();
}

const Confidencial kConfidenciales[] = {
    {"RP_PLANCTAS", "Plan de Cuentas", "ADMIN", true},
    {"RP_PLANCTAS", "Plan de Cuentas", "AUXILIAR", false},
    {"RP_ASIENTOS", "Libro Diario", "ADMIN", true},
    {"RP_ASIENTOS", "Libro Diario", "AUXILIAR", false},
    {"RP_BALANCESS", "Balance de Sumas y Saldos", "ADMIN", true},
    {"RP_BALANCESS", "Balance de Sumas y Saldos", "AUXILIAR", false},
};

INSTANTIATE_TEST_SUITE_P(Usuarios, CuentasConfidenciales, ::testing::ValuesIn(kConfidenciales),
                         [](const auto& info) { return std::string(info.param.codigo) + '_' + info.param.usuario; });

// A road of the program on a real X server with a 1366×768 screen: the dialog, its report in the
// preview, the preview saved as PDF through one save window, then everything closed. Every window
// fits the screen's available area, and every window but the first lies over the window it opens
// from.
struct Camino {
    const char* codigo;
    const char* dialogo;   // the dialog's caption
    const char* vista;     // the preview's caption (the report's title)
    const char* antes;     // a step before printing ("" for none)
};

void PrintTo(const Camino& c, std::ostream* os) { *os << c.codigo; }

class EnPantallaReal : public Programa, public ::testing::WithParamInterface<Camino> {};

// A window title as a script step writes it: between double quotes, a quote inside doubled.
QString citado(const char* t)
{
    return QLatin1Char('"') + QString::fromUtf8(t).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

bool SobreSuDuenio(const QRect& ventana, const QRect& duenio)
{
    return duenio.contains(ventana.center()) || ventana.contains(duenio.center());
}

TEST_P(EnPantallaReal, CadaVentanaCabeEnLaPantallaYSeAbreSobreSuDuenio)
{
    const Camino& k = GetParam();
    PantallaX pantalla;
    ASSERT_FALSE(pantalla.display().isEmpty()) << "no X server (Xvfb, Debian xvfb): " << pantalla.errores().toStdString();
    const QString codigo = QString::fromLatin1(k.codigo);
    const QString pdf = salidas + QLatin1Char('/') + codigo + QStringLiteral(".pdf");
    const QString capturas = testsupport::ScreenshotsFolder() + QStringLiteral("/pantalla-") + codigo;
    QStringList pasos{QStringLiteral("wait %1 30").arg(citado(k.dialogo)), QStringLiteral("shot ") + capturas + QStringLiteral("-dialogo.png")};
    if (*k.antes)
        pasos << QString::fromUtf8(k.antes);
    pasos << QStringLiteral("press PANTALLA") << QStringLiteral("wait new %1 60").arg(citado(k.vista))
          << QStringLiteral("shot ") + capturas + QStringLiteral("-vista.png") << QStringLiteral("click PDF")
          << QStringLiteral("wait new \"Guardar como PDF\" 10") << QStringLiteral("shot ") + capturas + QStringLiteral("-guardar.png")
          << QStringLiteral("file ") + pdf << QStringLiteral("exists ") + pdf + QStringLiteral(" 60")
          << QStringLiteral("wait %1").arg(citado(k.vista)) << QStringLiteral("close")
          << QStringLiteral("wait %1").arg(citado(k.dialogo)) << QStringLiteral("close");
    const Corrida c = Correr(codigo, pasos, 60, pantalla.display());
    EXPECT_TRUE(c.registro.contains(QStringLiteral("\nend"))) << c;
    EXPECT_TRUE(c.termino) << c;
    EXPECT_EQ(c.codigo, 0) << c;
    EXPECT_TRUE(testsupport::PdfText(pdf).contains(QStringLiteral("Distribuidora del Plata S.A."))) << c;

    const std::vector<Ventana> ventanas = c.ventanasConLugar();
    ASSERT_GE(ventanas.size(), 3u) << c;
    EXPECT_EQ(std::count_if(ventanas.begin(), ventanas.end(), [](const Ventana& v) { return v.titulo == "Guardar como PDF"; }), 1)
        << "one save window" << c;
    for (size_t i = 0; i < ventanas.size(); ++i) {
        const Ventana& v = ventanas[i];
        SCOPED_TRACE(v.titulo.toStdString());
        EXPECT_EQ(v.pantalla, QRect(0, 0, 1366, 768)) << c;
        EXPECT_TRUE(v.pantalla.contains(v.marco)) << c;
        if (i == 0) {
            EXPECT_TRUE(v.duenio.isEmpty()) << c;
            // Over the middle of the screen (the window system's frame, when there is one, comes
            // around it).
            EXPECT_TRUE(v.marco.contains(v.pantalla.center())) << c;
            continue;
        }
        // Its owner is the latest window of that title that opened before it.
        ASSERT_FALSE(v.duenio.isEmpty()) << c;
        const Ventana* duenio = nullptr;
        for (size_t j = 0; j < i; ++j)
            if (ventanas[j].titulo == v.duenio)
                duenio = &ventanas[j];
        ASSERT_NE(duenio, nullptr) << c;
        EXPECT_TRUE(SobreSuDuenio(v.marco, duenio->marco)) << c;
    }
    // The save window opens from the preview, the preview from the dialog.
    EXPECT_EQ(ventanas[1].duenio, QString::fromUtf8(k.dialogo)) << c;
    EXPECT_EQ(ventanas[2].duenio, QString::fromUtf8(k.vista)) << c;
}

const Camino kCaminos[] = {
    {"RP_BIENES", "Reporte de Bienes de Uso", "Reporte de Bienes de Uso", ""},
    {"RP_BIENESKARDEX", "Reporte de Bienes de Uso - Ficha Kardex", "Reporte de Bienes de Uso - Ficha Kardex", ""},
    {"RP_BIENESSTOCK", "Control de Stock de Bienes de Uso", "Control de Stock de Bienes de Uso", ""},
    {"RP_ANEXOA", "Anexo \"A\" de Bienes de Uso", "Anexo \"A\" de Bienes de Uso", ""},
    {"RP_BALANCESS", "Balance de Sumas y Saldos", "Balance de Sumas y Saldos", ""},
    {"Rp_CASHFLOW", "Reportes de Cash-Flow", "Cash-Flow - Saldos por Período", "type \"1\""},
};

INSTANTIATE_TEST_SUITE_P(Caminos, EnPantallaReal, ::testing::ValuesIn(kCaminos),
                         [](const auto& info) { return std::string(info.param.codigo); });

// A dialog that sets its height before it is first shown (the balance sheet, summarised to a
// level, hides its account list so) gets that outer height whether the desktop has a window
// manager or not: with one, the title bar comes out of the height instead of being added to it.
TEST_F(Programa, UnDialogoQueFijaSuAltoAntesDeMostrarseLoTieneConYSinGestorDeVentanas)
{
    const QString titulo = QStringLiteral("Balance General de Saldos");
    auto marco = [&](bool conGestor) -> std::optional<QRect> {
        PantallaX pantalla;
        EXPECT_FALSE(pantalla.display().isEmpty()) << pantalla.errores().toStdString();
        if (conGestor) {
            EXPECT_TRUE(pantalla.IniciarGestorDeVentanas()) << "no window manager (Debian openbox, x11-utils)";
        }
        const QString captura = testsupport::ScreenshotsFolder() + QStringLiteral("/pantalla-RP_BALANCES-resumido")
            + (conGestor ? QStringLiteral("-con-gestor.png") : QStringLiteral(".png"));
        // Looked at again once the window manager has framed the window.
        const Corrida c = Correr(QStringLiteral("RP_BALANCES"),
                                 {QStringLiteral("wait \"%1\" 30").arg(titulo), QStringLiteral("sleep 1500"),
                                  QStringLiteral("wait \"%1\"").arg(titulo), QStringLiteral("shot ") + captura,
                                  QStringLiteral("close")},
                                 60, pantalla.display());
        EXPECT_TRUE(c.registro.contains(QStringLiteral("\nend"))) << c;
        const std::vector<QRect> marcos = c.marcosActuales();
        EXPECT_FALSE(marcos.empty()) << c;
        return marcos.empty() ? std::nullopt : std::optional<QRect>(marcos.back());
    };
    const auto sin = marco(false);
    const auto con = marco(true);
    ASSERT_TRUE(sin && con);
    EXPECT_EQ(con->height(), sin->height());
    // The window manager's frame is there: its borders widen the window, whose client width the
    // dialog sets.
    EXPECT_GT(con->width(), sin->width());
}

// The look-up as the operator uses it, on a desktop with a window manager: "Consultar" in the
// ledger's first box opens the chart of accounts over the dialog, and the row chosen with the
// arrows and Return goes into the box.
TEST_F(Programa, ConsultarEligeLaCuentaDeLaCaja)
{
    PantallaX pantalla;
    ASSERT_FALSE(pantalla.display().isEmpty()) << pantalla.errores().toStdString();
    ASSERT_TRUE(pantalla.IniciarGestorDeVentanas()) << "no window manager (Debian openbox, x11-utils)";
    const QString volcado = salidas + QStringLiteral("/mayor.txt");
    // "Consultar" is enabled once the first box has the focus, which comes when the window
    // manager gives the window the keyboard: the press waits for it, as the operator does.
    const Corrida c = Correr(QStringLiteral("RP_MAYOR"),
                             {QStringLiteral("wait \"Libro Mayor\" 30"), QStringLiteral("press CONSULTAR"), QStringLiteral("wait new \"Consulta\" 20"),
                              QStringLiteral("shot ") + testsupport::ScreenshotsFolder() + QStringLiteral("/programa-consulta.png"),
                              QStringLiteral("key Down Down Down"), QStringLiteral("key Return"), QStringLiteral("sleep 300"),
                              QStringLiteral("wait \"Libro Mayor\""), QStringLiteral("dump ") + volcado, QStringLiteral("close")},
                             60, pantalla.display());
    EXPECT_TRUE(c.registro.contains(QStringLiteral("\nend"))) << c;
    const std::vector<Ventana> v = c.ventanasConLugar();
    ASSERT_EQ(v.size(), 2u) << c;
    EXPECT_TRUE(v[1].titulo.startsWith(QStringLiteral("Consulta"))) << c;
    EXPECT_EQ(v[1].duenio, QStringLiteral("Libro Mayor")) << c;
    EXPECT_TRUE(v[1].pantalla.contains(v[1].marco)) << c;
    // The fourth account of the chart, in the first box.
    EXPECT_TRUE(testsupport::ReadText(volcado).contains(QStringLiteral("txtfields(0) \"111\"")))
        << testsupport::ReadText(volcado).toStdString();
}

// The same roads on a desktop with a window manager, which frames every window and places it
// itself once it is mapped: once framed, every window stands inside the screen with its title
// bar, and over the window it opens from.
class ConGestorDeVentanas : public Programa, public ::testing::WithParamInterface<Camino> {};

TEST_P(ConGestorDeVentanas, CadaVentanaQuedaEnLaPantallaConSuBarraDeTitulo)
{
    const Camino& k = GetParam();
    PantallaX pantalla;
    ASSERT_FALSE(pantalla.display().isEmpty()) << pantalla.errores().toStdString();
    ASSERT_TRUE(pantalla.IniciarGestorDeVentanas()) << "no window manager (Debian openbox, x11-utils)";
    const QString codigo = QString::fromLatin1(k.codigo);
    const QString pdf = salidas + QLatin1Char('/') + codigo + QStringLiteral(".pdf");
    // Each window looked at again once the window manager has framed and placed it: the
    // "current" lines of the second waits.
    const QString asentarse = QStringLiteral("sleep 1200");
    QStringList pasos{QStringLiteral("wait %1 30").arg(citado(k.dialogo)), asentarse,
                      QStringLiteral("wait %1").arg(citado(k.dialogo))};
    if (*k.antes)
        pasos << QString::fromUtf8(k.antes);
    pasos << QStringLiteral("press PANTALLA") << QStringLiteral("wait new %1 60").arg(citado(k.vista)) << asentarse
          << QStringLiteral("wait %1").arg(citado(k.vista))
          << QStringLiteral("shot ") + testsupport::ScreenshotsFolder() + QStringLiteral("/gestor-") + codigo + QStringLiteral("-vista.png")
          << QStringLiteral("click PDF")
          << QStringLiteral("wait new \"Guardar como PDF\" 10") << asentarse << QStringLiteral("wait \"Guardar como PDF\"")
          << QStringLiteral("shot ") + testsupport::ScreenshotsFolder() + QStringLiteral("/gestor-") + codigo + QStringLiteral("-guardar.png")
          << QStringLiteral("file ") + pdf << QStringLiteral("exists ") + pdf + QStringLiteral(" 60")
          << QStringLiteral("wait %1").arg(citado(k.vista)) << QStringLiteral("close")
          << QStringLiteral("wait %1").arg(citado(k.dialogo)) << QStringLiteral("close");
    const Corrida c = Correr(codigo, pasos, 90, pantalla.display());
    EXPECT_TRUE(c.registro.contains(QStringLiteral("\nend"))) << c;
    EXPECT_TRUE(testsupport::PdfText(pdf).contains(QStringLiteral("Distribuidora del Plata S.A."))) << c;

    const std::vector<QRect> marcos = c.marcosActuales();
    // dialog, dialog placed, preview, preview placed, save, save placed, preview, dialog.
    ASSERT_GE(marcos.size(), 6u) << c;
    const QRect area(0, 0, 1366, 768);
    const QRect dialogo = marcos[1], vista = marcos[3], guardar = marcos[5];
    for (const QRect& r : {dialogo, vista, guardar})
        EXPECT_TRUE(area.contains(r)) << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << '\n' << c;
    EXPECT_TRUE(SobreSuDuenio(vista, dialogo)) << c;
    EXPECT_TRUE(SobreSuDuenio(guardar, vista)) << c;
}

INSTANTIATE_TEST_SUITE_P(Caminos, ConGestorDeVentanas, ::testing::ValuesIn(kCaminos),
                         [](const auto& info) { return std::string(info.param.codigo); });

// "Mensaje" writes the report and opens the send dialog with its PDF attached and the dialog's
// caption as the subject.
TEST_F(Programa, MensajeAbreElEnvioConElPdfAdjunto)
{
    const QString volcado = salidas + QStringLiteral("/envio.txt");
    const Corrida c = Correr(
        QStringLiteral("RP_BIENES"),
        {QStringLiteral("wait \"Reporte de Bienes de Uso\" 30"), QStringLiteral("press COMPARTIR"),
         QStringLiteral("wait new \"Formulario Envio de eMail\" 60"), QStringLiteral("dump ") + volcado,
         QStringLiteral("shot ") + testsupport::ScreenshotsFolder() + QStringLiteral("/programa-mensaje-envio.png"),
         QStringLiteral("close"), QStringLiteral("wait \"Reporte de Bienes de Uso\""), QStringLiteral("close")});
    EXPECT_TRUE(c.registro.contains(QStringLiteral("\nend"))) << c;
    const QString texto = testsupport::ReadText(volcado);
    const QRegularExpression adjunto(QStringLiteral("^txtAttach \"([^\"]+\\.pdf)\"$"),
                                     QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    const auto m = adjunto.match(texto);
    ASSERT_TRUE(m.hasMatch()) << texto.toStdString();
    EXPECT_TRUE(testsupport::PdfText(m.captured(1)).contains(QStringLiteral("Listado de Bienes de Uso")));
    EXPECT_TRUE(texto.contains(QStringLiteral("\"Reporte de Bienes de Uso\""))) << texto.toStdString();
}

} // namespace
