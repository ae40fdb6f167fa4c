#include "sending/ClienteCorreo.h"
#include "sending/FrmEnviar.h"

#include "app/ArchivosTemporales.h"
#include "app/FrmMsgBox.h"
#include "app/Utilidades.h"
#include "platform/maker/Funciones.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Services.h"
#include "platform/ui/Globals.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <optional>

#include <signal.h>
#include <unistd.h>

namespace sending {

namespace {

constexpr long kErrDestinatarioVacio = static_cast<qint32>(0x8004000Au);
constexpr long kErrTiempoAgotado = static_cast<qint32>(0x80040063u);
constexpr long kErrCodigoSalida = static_cast<qint32>(0x80040003u);
constexpr int kEsperaMaximaMs = 60000;
constexpr int kPausaMs = 50;

const QString kCrLf = QStringLiteral("\r\n");

bool abrirPrivado(QFile& f, QIODevice::OpenMode modo)
{
    const bool nuevo = !f.exists();
    if (!f.open(modo))
        return false;
    if (nuevo)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

} // namespace

// --- the running program ----------------------------------------------------------------------

ProcesoEnvio::ProcesoEnvio() = default;

ProcesoEnvio::~ProcesoEnvio()
{
    if (proceso_ && proceso_->state() != QProcess::NotRunning) {
        terminar();
        proceso_->waitForFinished(2000);
    }
}

bool ProcesoEnvio::iniciar(const QString& programa, const QStringList& argumentos)
{
    proceso_ = std::make_unique<QProcess>();
    proceso_->setProgram(programa);
    proceso_->setArguments(argumentos);
    proceso_->setWorkingDirectory(QFileInfo(programa).absolutePath());
    proceso_->setStandardInputFile(QProcess::nullDevice());
    // A group of its own, so that what it starts can be ended with it.
    proceso_->setChildProcessModifier([] { ::setsid(); });
    proceso_->start();
    if (!proceso_->waitForStarted(10000)) {
        error_ = proceso_->errorString();
        return false;
    }
    return true;
}

bool ProcesoEnvio::terminado()
{
    if (!proceso_)
        return true;
    if (proceso_->state() == QProcess::NotRunning)
        return true;
    return proceso_->waitForFinished(0);
}

int ProcesoEnvio::codigoSalida() const
{
    if (!proceso_ || matado_ || proceso_->state() != QProcess::NotRunning ||
        proceso_->exitStatus() != QProcess::NormalExit)
        return -1;
    return proceso_->exitCode();
}

QString ProcesoEnvio::lineas(QByteArray& pendiente, const QByteArray& nuevo)
{
    pendiente += nuevo;
    QString texto;
    qsizetype fin;
    while ((fin = pendiente.indexOf('\n')) >= 0) {
        QByteArray linea = pendiente.left(fin);
        if (linea.endsWith('\r'))
            linea.chop(1);
        texto += QString::fromLocal8Bit(linea) + kCrLf;
        pendiente.remove(0, fin + 1);
    }
    if (!pendiente.isEmpty() && (!proceso_ || proceso_->state() == QProcess::NotRunning)) {
        texto += QString::fromLocal8Bit(pendiente) + kCrLf;
        pendiente.clear();
    }
    return texto;
}

QString ProcesoEnvio::lineasSalida()
{
    return lineas(salida_, proceso_ ? proceso_->readAllStandardOutput() : QByteArray());
}

QString ProcesoEnvio::lineasErrores()
{
    return lineas(errores_, proceso_ ? proceso_->readAllStandardError() : QByteArray());
}

void ProcesoEnvio::terminar()
{
    if (!proceso_ || proceso_->state() == QProcess::NotRunning)
        return;
    matado_ = true;
    const qint64 pid = proceso_->processId();
    // Only the group it leads, never ours.
    if (pid > 0 && ::getpgid(pid_t(pid)) == pid_t(pid) && ::getpgid(0) != pid_t(pid))
        ::kill(-pid_t(pid), SIGKILL);
    proceso_->kill();
    proceso_->waitForFinished(5000);
}

// --- the dialog's file and text helpers -------------------------------------------------------

QString FrmEnviar::GetWindowsTempFolder() { return app::CarpetaArchivosTemporales(); }

QString FrmEnviar::TempFilePath(const QString& prefix, const QString& Ext)
{
    QString extension = Ext;
    if (!extension.startsWith(QLatin1Char('.')))
        extension.prepend(QLatin1Char('.'));
    const QString cuando = sys::services().now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const quint32 azar = QRandomGenerator::global()->bounded(1000001u);
    return GetWindowsTempFolder() + prefix + QLatin1Char('_') + cuando + QLatin1Char('_') + QString::number(azar) +
           extension;
}

void FrmEnviar::SaveUtf8(const QString& FilePath, const QString& txt)
{
    QFile f(FilePath);
    if (!abrirPrivado(f, QIODevice::WriteOnly | QIODevice::Truncate))
        throw vb::VbError(vb::err::PathFileAccess, QStringLiteral("No se pudo escribir %1").arg(FilePath),
                          QStringLiteral("SaveUtf8"));
    f.write(txt.toUtf8());
}

void FrmEnviar::AppendLogFile(const QString& logPath, const QString& s)
{
    QFile f(logPath);
    if (!abrirPrivado(f, QIODevice::WriteOnly | QIODevice::Append))
        throw vb::VbError(vb::err::PathFileAccess, QStringLiteral("No se pudo escribir %1").arg(logPath),
                          QStringLiteral("AppendLogFile"));
    const QString linea = sys::services().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" | ") +
                          s + kCrLf;
    f.write(vb::EncodeCp1252(linea));
}

QString FrmEnviar::QuoteArg(const QString& texto)
{
    QString t = texto;
    t.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

void FrmEnviar::ReadExecOutput(ProcesoEnvio& proceso, QString& salida, QString& errores)
{
    salida += proceso.lineasSalida();
    errores += proceso.lineasErrores();
}

// --- the hand-over ----------------------------------------------------------------------------

void FrmEnviar::EnviarDesdeOutLook()
{
    const AjustesCorreo ajustes = LeerAjustesCorreo();
    QString programa, para, asunto, cuerpo, adjuntos, bodyFile, logFile, linea;
    QStringList argumentos;
    ProcesoEnvio proceso;
    QString salida, errores;
    int codigo = 0;
    bool tiempoAgotado = false;

    vb::StepRunner pasos([&](const vb::VbError& e, int, const QString&) -> int {
        // The time-out leaves past this trap, to the send's own error map.
        if (tiempoAgotado && e.Number == kErrTiempoAgotado)
            return vb::LeaveRoutine;
        if (!logFile.isEmpty()) {
            try {
                AppendLogFile(logFile, QStringLiteral("ERROR VB: ") + QString::number(e.Number) + QStringLiteral(" - ") +
                                           e.Description);
            } catch (const vb::VbError&) {
            }
        }
        return maker::gFunciones().DialogoError(e, QStringLiteral("EnviarDesdeOutLook"));
    });
    pasos.Step({[&] {
        // The program's own folder only: the setting names a file, not a path.
        programa = sys::programPath(QFileInfo(ajustes.programaClienteCorreo).fileName());
    }});
    pasos.Step({[&]() -> vb::StepResult {
        if (app::ExisteArchivo(programa))
            return vb::StepResult::Next;
        app::MostrarMsgBoxTemporal(QStringLiteral("NO SE ENCUENTRA EL ARCHIVO:\r\n") + programa +
                                       QStringLiteral("\r\nNECESARIO PARA EL ENVIO DE EMAIL POR OUTLOOK"),
                                   16, QStringLiteral("AVISO AL OPERADOR"), 5);
        bool error = true;
        QString codigoActivador;
        RegistrarEnvio(error, QStringLiteral("NO SE ENCUENTRA EL ARCHIVO:") + programa, codigoActivador, false);
        return vb::StepResult::Exit;
    }});
    pasos.Step({[&] {
        para = vb::Trim(Caja(QStringLiteral("Para"))->Text());
        const QString a = Caja(QStringLiteral("Asunto"))->Text();
        asunto = vb::Trim(vb::UCase(a.left(1)) + vb::LCase(a.mid(1)));
        QString mensaje = TextoCaja(QStringLiteral("Mensaje"));
        cuerpo = app::TextoAHtml(mensaje);
        adjuntos = vb::Trim(txtAttach->Text());
    }});
    pasos.Step({[&] {
        if (para.isEmpty())
            throw vb::VbError(kErrDestinatarioVacio, QStringLiteral("Destinatario vacío (--to)."),
                              QStringLiteral("EnviarDesdeOutLook"));
    }});
    pasos.Step({[&] {
        bodyFile = TempFilePath(QStringLiteral("tobrek_mail_body"), QStringLiteral("html"));
        logFile = TempFilePath(QStringLiteral("tobrek_outlook_send"), QStringLiteral("log"));
    }});
    pasos.Step({[&] { SaveUtf8(bodyFile, cuerpo); }});
    pasos.Step({[&] { AppendLogFile(logFile, QStringLiteral("INICIO - bodyFile=") + bodyFile); }});
    pasos.Step({[&] {
        argumentos = QStringList{QStringLiteral("--to"),        para,     QStringLiteral("--subject"), asunto,
                                 QStringLiteral("--body-file"), bodyFile, QStringLiteral("--log-file"), logFile,
                                 QStringLiteral("--html")};
        linea = QuoteArg(programa) + QStringLiteral(" ") + QStringLiteral(" --to ") + QuoteArg(para) +
                QStringLiteral(" --subject ") + QuoteArg(asunto) + QStringLiteral(" --body-file ") + QuoteArg(bodyFile) +
                QStringLiteral(" --log-file ") + QuoteArg(logFile) + QStringLiteral(" --html");
        if (!adjuntos.isEmpty()) {
            argumentos << QStringLiteral("--attach") << adjuntos;
            linea += QStringLiteral(" --attach ") + QuoteArg(adjuntos);
        }
        AppendLogFile(logFile, QStringLiteral("CMD=") + linea);
    }});
    qint64 inicio = 0;
    pasos.Step({[&] {
        if (!proceso.iniciar(programa, argumentos))
            throw vb::VbError(vb::err::PathFileAccess,
                              QStringLiteral("No se pudo iniciar %1: %2").arg(programa, proceso.error()),
                              QStringLiteral("EnviarDesdeOutLook"));
        inicio = sys::services().monotonicMs();
    }});
    pasos.Step({[&] {
        sys::Services& s = sys::services();
        while (true) {
            s.processEvents();
            ReadExecOutput(proceso, salida, errores);
            if (proceso.terminado())
                break;
            if (s.monotonicMs() - inicio > kEsperaMaximaMs) {
                AppendLogFile(logFile, QStringLiteral("TIMEOUT esperando EXE. Se intenta taskkill."));
                proceso.terminar();
                tiempoAgotado = true;
                throw vb::VbError(kErrTiempoAgotado,
                                  QStringLiteral("Timeout esperando envío por Outlook. Revisá Outlook (alertas / "
                                                 "modal). Log: ") +
                                      logFile,
                                  QStringLiteral("EnviarDesdeOutLook"));
            }
            s.sleep(kPausaMs);
        }
    }});
    pasos.Step({[&] {
        ReadExecOutput(proceso, salida, errores);
        codigo = proceso.codigoSalida();
        AppendLogFile(logFile, QStringLiteral("ExitCode=") + QString::number(codigo));
        if (!salida.isEmpty())
            AppendLogFile(logFile, QStringLiteral("STDOUT:") + kCrLf + salida);
        if (!errores.isEmpty())
            AppendLogFile(logFile, QStringLiteral("STDERR:") + kCrLf + errores);
    }});
    pasos.Step({[&] {
        if (codigo == 0)
            return;
        // The failure is told and logged once, whatever the operator answers next: the one row
        // of the send log carries the program's exit code.
        const QString motivo = QStringLiteral("No se pudo enviar el correo, verifique la configuracion de la cuenta");
        if (MostrarAntes && !pSilencioso)
            ui::MsgBox(QStringLiteral("El envío del Email falló por las posibles razones:: \r\n") + motivo, ui::vbOKOnly);
        lblProgress->Caption(QString());
        ui::Screen.MousePointer(ui::vbDefault);
        cmdSend->Enabled(true);
        bool error = true;
        QString codigoActivador = QStringLiteral("EXE devolvió código ") + QString::number(codigo);
        RegistrarEnvio(error, motivo, codigoActivador, false);
        throw vb::VbError(kErrCodigoSalida,
                          QStringLiteral("EXE devolvió código ") + QString::number(codigo) + kCrLf +
                              QStringLiteral("Log: ") + logFile + kCrLf + errores,
                          QStringLiteral("EnviarDesdeOutLook"));
    }});
    pasos.Step({[&] {
        if (codigo == 0)
            EnvioExitoso();
    }});
    pasos.Step({[&] { AppendLogFile(logFile, QStringLiteral("OK - enviado.")); }});
    pasos.Step({[&] { QFile::remove(bodyFile); }});

    if (pasos.Run() == vb::RunOutcome::Left && tiempoAgotado && pasos.LastError() &&
        pasos.LastError()->Number == kErrTiempoAgotado)
        throw *pasos.LastError();
}

} // namespace sending
