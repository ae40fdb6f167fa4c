#include "sending/tests/EnvioFixture.h"

#include "platform/sys/Services.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <csignal>

namespace {

using enviotest::EnvioTest;
using sending::FrmEnviar;

// The sending program of the test: it writes down its arguments and the body it was handed, then
// does what the case says.
void programaDePrueba(const QString& cola)
{
    const QString ruta = QDir(testsupport::ProgramFolder()).filePath(QStringLiteral("vidaro_dev_azavevu.exe"));
    EXPECT_TRUE(
        testsupport::WriteBytes(ruta, ("#!/bin/sh\n"
                                       "dir=$(dirname \"$0\")\n"
                                       "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$dir/argumentos.txt\"\n"
                                       "while [ $# -gt 0 ]; do\n"
                                       "  if [ \"$1\" = --body-file ]; then cp \"$2\" \"$dir/cuerpo.html\"; fi\n"
                                       "  shift\n"
                                       "done\n"
                                       + cola + "\n")
                                          .toUtf8()));
    QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString enPrograma(const QString& nombre)
{
    return QDir(testsupport::ProgramFolder()).filePath(nombre);
}

QStringList argumentos()
{
    return testsupport::ReadText(enPrograma(QStringLiteral("argumentos.txt"))).split('\n', Qt::SkipEmptyParts);
}

// The texts of the log's lines, without their time stamps (checked on the way).
QStringList lineasLog(const QString& ruta)
{
    const QString texto = vb::DecodeCp1252(testsupport::ReadBytes(ruta));
    QStringList lineas;
    static const QRegularExpression sello(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\| "));
    for (const QString& l : texto.split(QStringLiteral("\r\n"))) {
        const auto m = sello.match(l);
        lineas << (m.hasMatch() ? l.mid(m.capturedLength()) : QStringLiteral("  ") + l);
    }
    return lineas;
}

bool procesoVivo(qint64 pid)
{
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    // An ended process that nobody reaped yet is no longer running.
    const QString estado = testsupport::ReadText(QStringLiteral("/proc/%1/stat").arg(pid));
    return !estado.section(QLatin1Char(')'), -1).trimmed().startsWith(QLatin1Char('Z'));
}

class ClienteCorreoTest : public EnvioTest {
protected:
    void SetUp() override
    {
        EnvioTest::SetUp();
        app::gUsuarioLogeado = QStringLiteral("ADMIN");
        cfg(QStringLiteral("EMAIL_OUTLOOK"), QStringLiteral("SI"));
        QFile::remove(enPrograma(QStringLiteral("argumentos.txt")));
        QFile::remove(enPrograma(QStringLiteral("cuerpo.html")));
        QFile::remove(enPrograma(QStringLiteral("vidaro_dev_azavevu.exe")));
    }

    FrmEnviar* completar(const QString& adjuntos)
    {
        FrmEnviar* f = dialogo();
        f->MostrarAntes = true;
        f->Show();
        f->Caja(QStringLiteral("Para"))->Text(QStringLiteral(" uno@example.com;dos@example.com "));
        f->Caja(QStringLiteral("Asunto"))->Text(QStringLiteral("PEDIDO \"URGENTE\" de hoy "));
        f->Caja(QStringLiteral("Mensaje"))->Text(QStringLiteral("Línea 1\r\nLínea 2"));
        f->txtAttach->Text(adjuntos);
        return f;
    }
};

TEST_F(ClienteCorreoTest, TheSendingProgramGetsTheMessageAndItsExitCodeZeroIsASend)
{
    sys::SystemServices real;
    sys::ScopedServices usarReal(real);
    programaDePrueba(QStringLiteral("exit 0"));
    for (const char* adjuntos : {" /datos/a.pdf;/datos/b.pdf ", ""}) {
        SCOPED_TRACE(adjuntos);
        Ejecutar(QStringLiteral("DELETE FROM MA_EMAILMOV"));
        FrmEnviar* f = completar(QString::fromLatin1(adjuntos));
        {
            uitest::Modals modals;
            avisoEnviado(modals);
            f->cmdSend_Click();
        }
        EXPECT_TRUE(f->wasUnloaded());
        const QStringList a = argumentos();
        ASSERT_GE(a.size(), 9);
        EXPECT_EQ(a.mid(0, 4), (QStringList{"--to", "uno@example.com;dos@example.com", "--subject",
                                            "Pedido \"urgente\" de hoy"}));
        EXPECT_EQ(a[4], "--body-file");
        EXPECT_EQ(a[6], "--log-file");
        EXPECT_EQ(a[8], "--html");
        if (*adjuntos)
            EXPECT_EQ(a.mid(9), (QStringList{"--attach", "/datos/a.pdf;/datos/b.pdf"}));
        else
            EXPECT_EQ(a.size(), 9);
        const QString cuerpo = a[5];
        const QString log = a[7];
        EXPECT_TRUE(QFileInfo(cuerpo).fileName().startsWith("tobrek_mail_body_")) << cuerpo.toStdString();
        EXPECT_TRUE(cuerpo.endsWith(".html"));
        EXPECT_TRUE(QFileInfo(log).fileName().startsWith("tobrek_outlook_send_"));
        EXPECT_EQ(testsupport::ReadText(enPrograma(QStringLiteral("cuerpo.html"))),
                  QStringLiteral("<HTML><BODY>Línea 1<BR>\nLínea 2</BODY></HTML>"));
        EXPECT_FALSE(QFileInfo::exists(cuerpo));
        ASSERT_TRUE(QFileInfo::exists(log));

        const QString programa = enPrograma(QStringLiteral("vidaro_dev_azavevu.exe"));
        QString cmd = QStringLiteral("CMD=\"") + programa + QStringLiteral("\"  --to \"uno@example.com;dos@example.com\" "
                                                                           "--subject \"Pedido \"\"urgente\"\" de hoy\" --body-file \"") +
                      cuerpo + QStringLiteral("\" --log-file \"") + log + QStringLiteral("\" --html");
        if (*adjuntos)
            cmd += QStringLiteral(" --attach \"/datos/a.pdf;/datos/b.pdf\"");
        EXPECT_EQ(lineasLog(log), (QStringList{QStringLiteral("INICIO - bodyFile=") + cuerpo, cmd, "ExitCode=0",
                                               "OK - enviado.", "  "}));
        const auto filas = envios();
        ASSERT_EQ(filas.size(), 1);
        EXPECT_EQ(filas[0].Status, "OK");
    }
}

TEST_F(ClienteCorreoTest, AnExitCodeOtherThanZeroIsAFailureTheOperatorMayPassOver)
{
    sys::SystemServices real;
    sys::ScopedServices usarReal(real);
    programaDePrueba(QStringLiteral("echo 'salida uno'\necho 'falla de Outlook' >&2\nexit 3"));
    for (int respuesta : {ui::vbIgnore, ui::vbAbort}) {
        SCOPED_TRACE(respuesta);
        Ejecutar(QStringLiteral("DELETE FROM MA_EMAILMOV"));
        FrmEnviar* f = completar(QString());
        boxes.answer(ui::vbOK);
        QString textoError;
        boxes.answerWith([&](const ui::RecordedBox& b) {
            textoError = b.text;
            return respuesta;
        });
        f->cmdSend_Click();
        ASSERT_EQ(boxes.count(), 2);
        EXPECT_TRUE(boxes.boxes()[0].text.startsWith("El envío del Email falló por las posibles razones:: "));
        const QStringList a = argumentos();
        ASSERT_GE(a.size(), 8);
        const QString log = a[7];
        EXPECT_TRUE(textoError.contains(QStringLiteral("EXE devolvió código 3\r\nLog: ") + log +
                                        QStringLiteral("\r\nfalla de Outlook")))
            << textoError.toStdString();
        EXPECT_TRUE(textoError.contains("EnviarDesdeOutLook"));
        EXPECT_TRUE(f->wasUnloaded());

        const QStringList lineas = lineasLog(log);
        EXPECT_TRUE(lineas.contains("ExitCode=3"));
        EXPECT_TRUE(lineas.contains("STDOUT:")) << lineas.join('|').toStdString();
        EXPECT_TRUE(lineas.contains("  salida uno"));
        EXPECT_TRUE(lineas.contains("  falla de Outlook"));
        EXPECT_TRUE(lineas.contains(QStringLiteral("ERROR VB: -2147221501 - EXE devolvió código 3")));
        // One failure row, with the exit code, whether the operator goes on or not.
        const auto filas = envios();
        ASSERT_EQ(filas.size(), 1);
        EXPECT_EQ(filas[0].Status, QStringLiteral("EXE devolvió código 3"));
        EXPECT_EQ(filas[0].CodigoActivador, QStringLiteral("EXE devolvió código 3"));
        if (respuesta == ui::vbIgnore) {
            EXPECT_EQ(lineas.last(), "  ");
            EXPECT_EQ(lineas[lineas.size() - 2], "OK - enviado.");
            EXPECT_FALSE(QFileInfo::exists(a[5]));
        } else {
            EXPECT_FALSE(lineas.contains("OK - enviado."));
            EXPECT_TRUE(QFileInfo::exists(a[5]));
        }
        boxes.clear();
    }
}

TEST_F(ClienteCorreoTest, AProgramThatHangsIsEndedWithWhatItStartedAfterAMinute)
{
    programaDePrueba(QStringLiteral("echo $$ > \"$dir/pid\"\nsleep 600 &\necho $! > \"$dir/hijo\"\nwait"));
    QFile::remove(enPrograma(QStringLiteral("pid")));
    QFile::remove(enPrograma(QStringLiteral("hijo")));
    // The clock of the wait is the test's: it runs only once the program is really under way.
    bool enMarcha = false;
    maquina.onPump = [&] {
        // Only once the wait has begun: the pumps before the start have no program to wait for.
        if (maquina.monotonic == 0)
            return;
        QElapsedTimer t;
        t.start();
        while (!enMarcha && t.elapsed() < 10000) {
            enMarcha = !testsupport::ReadText(enPrograma(QStringLiteral("hijo"))).trimmed().isEmpty();
            if (!enMarcha)
                QThread::msleep(10);
        }
    };
    FrmEnviar* f = completar(QString());
    boxes.answer(ui::vbOK);
    f->cmdSend_Click();
    ASSERT_TRUE(enMarcha);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, " No se envió el correo. ");
    EXPECT_TRUE(boxes.last().text.startsWith(
        QStringLiteral("Timeout esperando envío por Outlook. Revisá Outlook (alertas / modal). Log: ")));
    EXPECT_FALSE(f->wasUnloaded());
    EXPECT_TRUE(envios().isEmpty());
    EXPECT_GT(maquina.totalSleptMs(), 60000);
    EXPECT_LT(maquina.totalSleptMs(), 60200);
    for (int ms : maquina.sleeps)
        EXPECT_EQ(ms, 50);
    const QString log = argumentos().value(7);
    EXPECT_TRUE(lineasLog(log).contains("TIMEOUT esperando EXE. Se intenta taskkill."));
    const qint64 pid = testsupport::ReadText(enPrograma(QStringLiteral("pid"))).trimmed().toLongLong();
    const qint64 hijo = testsupport::ReadText(enPrograma(QStringLiteral("hijo"))).trimmed().toLongLong();
    QElapsedTimer t;
    t.start();
    while ((procesoVivo(pid) || procesoVivo(hijo)) && t.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_FALSE(procesoVivo(pid));
    EXPECT_FALSE(procesoVivo(hijo));
}

TEST_F(ClienteCorreoTest, AMissingProgramIsToldAndLogged)
{
    // Only "SI" itself chooses this route: with a blank before it the component sends.
    cfg(QStringLiteral("EMAIL_OUTLOOK"), QStringLiteral(" SI"));
    sending::InstalarFabricaCorreo([] { return std::unique_ptr<mail::ZuZirev>(); });
    FrmEnviar* f = completar(QString());
    boxes.answer(ui::vbOK);
    f->cmdSend_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("No se encuentra la biblioteca ZuZirev.DLL"));
    f->Unload();

    // The setting names a file of the program folder, never another folder.
    cfg(QStringLiteral("EMAIL_OUTLOOK"), QStringLiteral("si"));
    ajustesCorreo(QStringLiteral("PermitirSinCifrado=NO"), QStringLiteral("[ClienteCorreo]\r\nPrograma=../../bin/otro.exe\r\n"));
    const QString esperado = enPrograma(QStringLiteral("otro.exe"));
    f = completar(QString());
    {
        uitest::Modals modals;
        modals.expect<app::FrmMsgBox>([&](app::FrmMsgBox& m) {
            EXPECT_EQ(m.Mensaje, QStringLiteral("NO SE ENCUENTRA EL ARCHIVO:\r\n") + esperado +
                                     QStringLiteral("\r\nNECESARIO PARA EL ENVIO DE EMAIL POR OUTLOOK"));
            EXPECT_EQ(m.Titulo, "AVISO AL OPERADOR");
            EXPECT_EQ(m.Espera, 5);
            m.Hide();
        });
        f->cmdSend_Click();
    }
    EXPECT_TRUE(f->wasUnloaded());
    const auto filas = envios();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0].Status, "ERROR AL ENVIAR: ");
}

TEST_F(ClienteCorreoTest, NoAddresseeIsAnErrorOfTheRoutine)
{
    programaDePrueba(QStringLiteral("exit 0"));
    FrmEnviar* f = completar(QString());
    f->Caja(QStringLiteral("Para"))->Text(QStringLiteral("  "));
    QString texto;
    boxes.answerWith([&](const ui::RecordedBox& b) {
        texto = b.text;
        return ui::vbAbort;
    });
    f->cmdSend_Click();
    EXPECT_TRUE(texto.contains(QStringLiteral("Destinatario vacío (--to)."))) << texto.toStdString();
    EXPECT_TRUE(f->wasUnloaded());
    EXPECT_TRUE(envios().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(enPrograma(QStringLiteral("argumentos.txt"))));
}

TEST_F(ClienteCorreoTest, TemporaryNamesCarryTheTimeAndAChance)
{
    FrmEnviar* f = dialogo();
    const QString a = f->TempFilePath(QStringLiteral("tobrek_mail_body"), QStringLiteral("html"));
    const QString b = f->TempFilePath(QStringLiteral("tobrek_mail_body"), QStringLiteral(".html"));
    EXPECT_TRUE(a.startsWith(f->GetWindowsTempFolder() + QStringLiteral("tobrek_mail_body_20240305_090702_")))
        << a.toStdString();
    EXPECT_TRUE(a.endsWith(".html"));
    EXPECT_TRUE(b.endsWith(".html") && !b.endsWith("..html"));
    EXPECT_NE(a, b);
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_EQ(FrmEnviar::QuoteArg(QStringLiteral("dice \"hola\"")), "\"dice \"\"hola\"\"\"");

    f->SaveUtf8(a, QStringLiteral("ñandú"));
    EXPECT_EQ(testsupport::ReadBytes(a), QStringLiteral("ñandú").toUtf8());
    EXPECT_EQ(QFileInfo(a).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
}

} // namespace
