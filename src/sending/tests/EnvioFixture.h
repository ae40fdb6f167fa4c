#pragma once

#include "sending/CuentaMail.h"
#include "sending/EnvioSMTP.h"
#include "sending/FrmEnviar.h"

#include "app/FrmMsgBox.h"
#include "app/Globals.h"
#include "app/SentenciasSQL.h"
#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "platform/mail/ZuZirev.h"
#include "support/servers/SmtpServer.h"
#include "platform/maker/DialogoComun.h"
#include "platform/maker/Funciones.h"
#include "platform/report/SavedReport.h"
#include "platform/sys/Folders.h"
#include "platform/ui/Program.h"
#include "platform/ui/UiTesting.h"
#include "platform/vb/Cp1252.h"
#include "support/db/ProgramDatabase.h"
#include "support/db/TestDatabase.h"
#include "support/Printers.h"
#include "support/files/Files.h"
#include "support/files/Pdf.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <ostream>

namespace enviotest {

// A saved report of one page that reads `texto`.
inline void GuardarReporte(const QString& ruta, const QString& texto)
{
    report::SavedReportWriter w;
    report::Page page;
    page.number = 1;
    report::PageText t;
    t.rect = QRectF(40, 40, 400, 20);
    t.text = texto;
    page.texts.push_back(t);
    w.addPage(page);
    report::DocumentInfo info;
    info.code = QStringLiteral("PRUEBA");
    info.title = QStringLiteral("Prueba");
    info.pageSize = QSizeF(595, 842);
    info.fonts.push_back(report::FontSpec{QStringLiteral("DejaVu Sans"), 10, false});
    info.pageCount = 1;
    w.close(info);
    w.commitTo(ruta);
}

// The rows of the send log, oldest first.
struct FilaEnvio {
    QString De, Para, Asunto, Mensaje, Adjunto, CodigoActivador, FechaHora, Usuario, TC, IdComprobante, Status, Cuenta,
        CuentaEmail, Tipo;
};

// A test database (the schema and the administrator ADMIN), the program's connection open on it,
// the program named REPORTES, a fixed machine and clock, message boxes and modal windows answered
// by the test, and the mail settings of the program folder written by the test.
class EnvioTest : public testdb::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ui::resetProgramEnd();
        data::hooks().nombrePrograma = [] { return QStringLiteral("REPORTES"); };
        AbrirBase(baseSql());
        app::gDestinatarios.clear();
        app::gResultadoEnvio = 0;
        app::gCamposValores.clear();
        app::gConsultaSettings.gConnString.clear();
        app::gConsultaSettings.gUsarMascarasConsultas = false;
        sending::extensionesEnvio() = sending::ExtensionesEnvio{};
        sending::programasSuite() = sending::ProgramasSuite{};
        ajustesCorreo();
    }

    void TearDown() override
    {
        sending::InstalarFabricaCorreo(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<ui::Form*>(w); f && f->isVisible())
                f->closeForEnd();
        sending::FrmEnviarCompartido().reset();
        app::FrmMsgBoxCompartido().reset();
        QFile::remove(QDir(testsupport::ProgramFolder()).filePath(sending::ArchivoAjustesCorreo()));
        CerrarBase();
        data::hooks().nombrePrograma = nullptr;
        app::gUsuarioLogeado.clear();
        ui::resetProgramEnd();
        QApplication::processEvents();
    }

    virtual QString extraSql() const { return {}; }

    // The rows of the test database: the administrator ADMIN and the test's own rows.
    virtual QString baseSql() const
    {
        return QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, DESCRIPCION, Administrador) "
                              "VALUES ('ADMIN', 'Administración', 1);\n") +
               extraSql();
    }

    // The demo company, with its administrator ADMIN.
    static QString demoSql() { return testdb::demoScript(); }

    // The program folder's mail settings; the given lines go after the defaults of their section.
    void ajustesCorreo(const QString& seguridad = QStringLiteral("PermitirSinCifrado=NO"),
                       const QString& otros = QString())
    {
        const QString ini = QStringLiteral("[CuentaPredeterminada]\r\nDireccion=envios@tobrekplus.example\r\n"
                                           "Servidor=127.0.0.1\r\nClave=pWr8Tz31qL@h\r\n"
                                           "[DireccionesPropias]\r\nSegunda=notificaciones@tobrekplus.example\r\n"
                                           "[Servidores]\r\nGmail=gmail.local\r\nHotmail=hotmail.local\r\n"
                                           "[Seguridad]\r\n")
                            + seguridad + QStringLiteral("\r\nArchivoCA=") + testservers::Certificates::local().caFile
                            + QStringLiteral("\r\n") + otros;
        ASSERT_TRUE(testsupport::WriteBytes(
            QDir(testsupport::ProgramFolder()).filePath(sending::ArchivoAjustesCorreo()), vb::EncodeCp1252(ini)));
    }

    void cfg(const QString& clave, const QString& valor, const QString& aux = QString())
    {
        Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = '%1'").arg(clave));
        Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR, ValorAux, Grupo) VALUES ('%1', '%2', %3, 'DATOS')")
                     .arg(clave, valor, aux.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + aux + QLatin1Char('\'')));
    }

    QString valorCfg(const QString& clave, bool aux = false)
    {
        const auto filas = Filas(QStringLiteral("SELECT VALOR, ValorAux FROM TA_CONFIGURACION WHERE CLAVE = '%1'").arg(clave));
        return filas.isEmpty() ? QStringLiteral("<sin fila>") : filas[0][aux ? 1 : 0].toString();
    }

    QList<FilaEnvio> envios()
    {
        QList<FilaEnvio> lista;
        for (const QVariantList& r :
             Filas(QStringLiteral("SELECT De, Para, Asunto, Mensaje, Adjunto, CodigoActivador, FechaHora, Usuario, TC, "
                                  "IdComprobante, Status, Cuenta, CuentaEmail, Tipo FROM MA_EMAILMOV ORDER BY ID"))) {
            FilaEnvio f;
            QString* campos[] = {&f.De, &f.Para, &f.Asunto, &f.Mensaje, &f.Adjunto, &f.CodigoActivador, &f.FechaHora,
                                 &f.Usuario, &f.TC, &f.IdComprobante, &f.Status, &f.Cuenta, &f.CuentaEmail, &f.Tipo};
            for (int i = 0; i < 14; ++i)
                *campos[i] = r[i].toString();
            lista << f;
        }
        return lista;
    }

    // The shared dialog, loaded.
    sending::FrmEnviar* dialogo()
    {
        sending::FrmEnviar* f = sending::FrmEnviarCompartido().get();
        f->Load();
        return f;
    }

    // A file of the program folder with these bytes.
    static QString archivo(const QString& nombre, const QByteArray& bytes)
    {
        const QString ruta = QDir(testsupport::ProgramFolder()).filePath(nombre);
        EXPECT_TRUE(testsupport::WriteBytes(ruta, bytes)) << ruta.toStdString();
        return ruta;
    }

    // The timed success notice, as the dialog shows it after a send.
    static void avisoEnviado(uitest::Modals& modals)
    {
        modals.expect<app::FrmMsgBox>([](app::FrmMsgBox& m) {
            EXPECT_EQ(m.Mensaje, "Mensaje Enviado correctamente");
            EXPECT_EQ(m.Titulo, "Aviso del mail");
            EXPECT_EQ(m.Espera, 2);
            m.Hide();
        });
    }
};

} // namespace enviotest
