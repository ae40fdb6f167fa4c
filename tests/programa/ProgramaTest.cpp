// The program as shipped: the real `reportes` of this build, started as the suite starts it, on a
// fresh copy of the demo company, its windows driven by an unattended script (REPORTES_GUION).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <iostream>
#include <ostream>

namespace {

const QString kBin = QStringLiteral(REPORTES_BINARY_DIR "/bin");

QString Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool Escribir(const QString& ruta, const QString& texto)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(texto.toUtf8()) >= 0;
}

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

QString TextoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return p.waitForFinished(60000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

QString CarpetaCapturas()
{
    const QString carpeta = QStringLiteral(REPORTES_BINARY_DIR "/screenshots");
    QDir().mkpath(carpeta);
    return carpeta;
}

// What one run left: how it ended and the script's log.
struct Corrida {
    bool termino = false;
    int codigo = -1;
    QString registro;
    QString salida;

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
    // (then it is killed, and the run says it did not end).
    Corrida Correr(const QString& menu, const QStringList& pasos, int segundos = 60)
    {
        const QString guion = carpeta + QStringLiteral("/guion.txt");
        const QString registro = carpeta + QStringLiteral("/guion.log");
        QFile::remove(registro);
        EXPECT_TRUE(Escribir(guion, pasos.join(QLatin1Char('\n')) + QLatin1Char('\n')));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("REPORTES_HOME"), carpeta);
        env.insert(QStringLiteral("REPORTES_GUION"), guion);
        env.insert(QStringLiteral("REPORTES_GUION_LOG"), registro);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setProgram(kBin + QStringLiteral("/reportes"));
        p.setArguments({QStringLiteral("kbzu@ ;@Menu=") + menu
                        + QStringLiteral(";@Server=sqlite:;@DbName=DEMO;@Usuario=ADMIN;@Password=;@UsuarioLogeado=ADMIN;")});
        p.start();
        Corrida c;
        if (!p.waitForStarted(10000))
            return c;
        c.termino = p.waitForFinished(segundos * 1000);
        if (!c.termino) {
            p.kill();
            p.waitForFinished(10000);
        }
        c.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        c.registro = Leer(registro);
        c.salida = QString::fromUtf8(p.readAll());
        return c;
    }

    QString carpeta;
    QString salidas;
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
    {"RP_PLANCTAS", Abre::NoConstruido, nullptr},
    {"RP_ASIENTOS", Abre::NoConstruido, nullptr},
    {"RP_BALANCESS", Abre::Dialogo, "Balance de Sumas y Saldos"},
    {"RP_BALANCES", Abre::NoConstruido, nullptr},
    {"RP_MAYOR", Abre::NoConstruido, nullptr},
    {"RP_SUBDIARIOS", Abre::NoConstruido, nullptr},
    {"RP_LibrosIvaC", Abre::Nada, nullptr},
    {"RP_LIBROSIVAV", Abre::Mensaje, "RP_LIBROIVA.EXE"},
    {"RP_BIENES", Abre::Dialogo, "Reporte de Bienes de Uso"},
    {"RP_BIENESKARDEX", Abre::Dialogo, "Reporte de Bienes de Uso - Ficha Kardex"},
    {"RP_BIENESSTOCK", Abre::Dialogo, "Control de Stock de Bienes de Uso"},
    {"Rp_CASHFLOW", Abre::Dialogo, "Reportes de Cash-Flow"},
    {"RP_SALDOSMENSUALESA", Abre::NoConstruido, nullptr},
    {"RP_SALDOSMENSUALES", Abre::NoConstruido, nullptr},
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
    const QString captura = CarpetaCapturas() + QStringLiteral("/programa-") + QString(codigo).replace(QLatin1Char('|'), QLatin1Char('_')) + QStringLiteral(".png");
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
    const QString titulo = QString::fromUtf8(i.titulo);
    const QString pdf = salidas + QStringLiteral("/") + QString::fromLatin1(i.codigo) + QStringLiteral(".pdf");
    const Corrida c = Correr(QString::fromLatin1(i.codigo),
                             {QStringLiteral("wait \"%1\" 30").arg(titulo), QStringLiteral("press PANTALLA"),
                              QStringLiteral("wait new \"%1\" 60").arg(titulo), QStringLiteral("click PDF"),
                              QStringLiteral("file ") + pdf, QStringLiteral("exists ") + pdf + QStringLiteral(" 60"),
                              QStringLiteral("close"), QStringLiteral("wait \"%1\"").arg(titulo), QStringLiteral("close")});
    EXPECT_TRUE(c.registro.contains(QStringLiteral("\nend"))) << c;
    EXPECT_TRUE(c.termino) << c;
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains(QString::fromUtf8(i.reporte))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8(i.enElPdf))) << texto.toStdString();
}

const Impresion kImpresiones[] = {
    {"RP_BALANCESS", "Balance de Sumas y Saldos", "Balance de Sumas y Saldos", "Fechas: 01/01/2025 a 31/12/2025"},
    {"RP_BIENES", "Reporte de Bienes de Uso", "Listado de Bienes de Uso", "Distribuidora del Plata S.A."},
};

INSTANTIATE_TEST_SUITE_P(Reportes, ImprimeAPdf, ::testing::ValuesIn(kImpresiones),
                         [](const auto& info) { return std::string(info.param.codigo); });

// "Mensaje" writes the report and opens the send dialog with its PDF attached and the dialog's
// caption as the subject.
TEST_F(Programa, MensajeAbreElEnvioConElPdfAdjunto)
{
    const QString volcado = salidas + QStringLiteral("/envio.txt");
    const Corrida c = Correr(QStringLiteral("RP_BIENES"),
                             {QStringLiteral("wait \"Reporte de Bienes de Uso\" 30"), QStringLiteral("press COMPARTIR"),
                              QStringLiteral("wait new \"Formulario Envio de eMail\" 60"), QStringLiteral("dump ") + volcado,
                              QStringLiteral("shot ") + CarpetaCapturas() + QStringLiteral("/programa-mensaje-envio.png"),
                              QStringLiteral("close"), QStringLiteral("wait \"Reporte de Bienes de Uso\""), QStringLiteral("close")});
    EXPECT_TRUE(c.registro.contains(QStringLiteral("\nend"))) << c;
    const QString texto = Leer(volcado);
    const QRegularExpression adjunto(QStringLiteral("^txtAttach \"([^\"]+\\.pdf)\"$"),
                                     QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    const auto m = adjunto.match(texto);
    ASSERT_TRUE(m.hasMatch()) << texto.toStdString();
    EXPECT_TRUE(TextoPdf(m.captured(1)).contains(QStringLiteral("Listado de Bienes de Uso")));
    EXPECT_TRUE(texto.contains(QStringLiteral("\"Reporte de Bienes de Uso\""))) << texto.toStdString();
}

} // namespace
