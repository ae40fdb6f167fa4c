#pragma once

#include "reports/common/EnvioReporte.h"
#include "reports/common/ReportDialogFrame.h"

#include "app/Globals.h"
#include "controls/TBarRep.h"
#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/ElegirFecha.h"
#include "platform/maker/Funciones.h"
#include "platform/report/DLL_Print.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Sinks.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Program.h"
#include "support/db/ProgramDatabase.h"
#include "support/db/TestDatabase.h"
#include "support/Printers.h"
#include "support/files/Files.h"
#include "support/files/Pdf.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QVariantList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <span>
#include <vector>

namespace reportstest {

// Every page of the PDF carries each of the texts (blanks squeezed, as a reader reads them):
// the company, the report's title and what it was asked for. Gives the page count.
inline int VerificarCadaPagina(const QString& pdf, const QStringList& textos)
{
    const int paginas = testsupport::PdfPageCount(pdf);
    EXPECT_GE(paginas, 1) << pdf.toStdString();
    for (int i = 1; i <= paginas; ++i) {
        const QString pagina = testsupport::PdfText(pdf, i, i).simplified();
        for (const QString& t : textos)
            EXPECT_TRUE(pagina.contains(t)) << "page " << i << " of " << pdf.toStdString() << " lacks \""
                                            << t.toStdString() << "\":\n" << pagina.toStdString();
    }
    return paginas;
}

// The line of a text that holds `inicio`, its blanks squeezed to one ("" when none does).
inline QString Renglon(const QString& texto, const QString& inicio)
{
    for (const QString& linea : texto.split(QLatin1Char('\n'))) {
        const QString limpia = linea.simplified();
        if (limpia.startsWith(inicio))
            return limpia;
    }
    return {};
}

// A box of a dialog as its design lays it out.
struct CajaEsperada {
    int indice;          // in txtfields
    const char* marco;   // the caption of the frame that holds it
    double left;
    double width;
    const char* tag;
    const char* campo;   // DataField
    int largo;           // MaxLength
    int tab;             // TabIndex
};

// Each box where its design puts it: in its frame (of the width given), 240 from the frame's top.
inline void verificarCajasEnMarcos(ui::ControlArray<ui::TextBox>& cajas, std::span<const CajaEsperada> esperadas,
                                   int anchoMarco)
{
    for (const CajaEsperada& e : esperadas) {
        SCOPED_TRACE(e.campo);
        ui::TextBox* c = cajas[e.indice];
        auto* marco = static_cast<ui::Frame*>(c->Container());
        EXPECT_EQ(marco->Caption(), QString::fromUtf8(e.marco));
        EXPECT_EQ(marco->Width(), anchoMarco);
        EXPECT_EQ(c->Top(), 240);
        EXPECT_EQ(c->Left(), e.left);
        EXPECT_EQ(c->Width(), e.width);
        EXPECT_EQ(c->Tag(), e.tag);
        EXPECT_EQ(c->DataField(), e.campo);
        EXPECT_EQ(c->MaxLength(), e.largo);
        EXPECT_EQ(c->TabIndex(), e.tab);
    }
}

// The database of a report dialog's test (the demo company of db/schema.sql and db/demo.sql unless
// the test gives rows of its own), the program's connection open on it as ADMIN, the report runner
// reading the project's report files, a fixed machine and clock, message boxes and modal windows
// answered by the test, and the send dialog replaced by a recorder.
class DialogoReporteTest : public testdb::ProgramDatabaseTest {
protected:
    // The rows the database is made of besides the schema.
    virtual QString filas() const { return testdb::demoScript() + extraSql(); }
    // Rows added to the demo company.
    virtual QString extraSql() const { return {}; }

    void SetUp() override
    {
        ui::resetProgramEnd();
        data::hooks().nombrePrograma = [] { return QStringLiteral("REPORTES"); };
        AbrirBase(filas());

        app::gClaveEstacion = QStringLiteral("ESTACION1|operador");
        app::gConexionReportes = QStringLiteral("DSN=") + base.name + QStringLiteral("; UID=sa; PWD=Clave#9");
        app::gIdControlAcceso.clear();
        app::gArchivoAdjunto.clear();
        app::gFechaElegida.clear();
        app::gRangos.clear();
        app::gConsultaSettings.gConnString.clear();
        app::gConsultaSettings.gUsarMascarasConsultas = true;
        app::gConsultaSettings.gRutaMascaraConsultas = QStringLiteral(REPORTES_BINARY_DIR "/bin/consultas.qxm");

        report::DLL_Print& p = report::gDllPrint();
        p.pPathSistema = QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports/");
        p.setDestino(0);
        p.setPrinterOutputFile(QString());
        p.AsignarPropiedad(QStringLiteral("PrintFileName"), QString());
        p.PedirImpresora = false;

        envios.clear();
        anteriorEnvio = reports::InstalarEnvioReporte([this](const reports::EnvioReporte& e) {
            envios.push_back(e);
            if (alEnviar)
                alEnviar(e);
        });
    }

    void TearDown() override
    {
        reports::InstalarEnvioReporte(std::move(anteriorEnvio));
        cerrarVistasPrevias();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<ui::Form*>(w); f && f->isVisible())
                f->closeForEnd();
        CerrarBase();
        data::hooks().nombrePrograma = nullptr;
        app::gUsuarioLogeado.clear();
        ui::resetProgramEnd();
        EXPECT_EQ(maker::Funciones::NivelEspera(), 0) << "the wait state was left on";
    }

    static void cerrarVistasPrevias()
    {
        while (report::PreviewWindow* w = report::lastPreview())
            delete w;
    }

    // The program's styles and toolbar icons in the program folder, so that the dialogs look as
    // they do in the program.
    static void copiarRecursosDelPrograma()
    {
        for (const char* carpeta : {"Styles", "img_menu"})
            testsupport::CopyFiles(QStringLiteral(REPORTES_BINARY_DIR "/bin/") + QLatin1String(carpeta),
                                   QDir(testsupport::ProgramFolder()).filePath(QLatin1String(carpeta)), false);
    }

    // A path in the program folder where no file is (the folder lives for the whole run).
    static QString archivoNuevo(const QString& nombre) { return testsupport::FreshFile(nombre); }

    // The dialog on screen, loaded and active.
    template <class D>
    std::unique_ptr<D> abrir()
    {
        auto d = std::make_unique<D>();
        uitest::showActive(*d);
        QApplication::processEvents();
        return d;
    }

    // A toolbar item pressed as the mouse presses it.
    static void pulsar(reports::ReportDialogFrame& d, const QString& clave)
    {
        const short i = d.TBarRep1->FindItem(clave);
        ASSERT_GE(i, 0) << clave.toStdString();
        d.TBarRep1->RaiseItemClick(i);
        QApplication::processEvents();
    }

    // Text typed into a box, then Enter; the focus move is carried out.
    static void escribir(reports::ReportDialogFrame& d, const QString& campo, const QString& texto)
    {
        ui::TextBox* caja = d.Caja(campo);
        caja->SetFocus();
        QApplication::processEvents();
        uitest::typeText(caja, texto);
    }
    static void enter(reports::ReportDialogFrame& d, const QString& campo)
    {
        ui::TextBox* caja = d.Caja(campo);
        caja->SetFocus();
        QApplication::processEvents();
        uitest::keyClick(caja, Qt::Key_Return);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // The box holding the focus.
    static QString cajaConFoco(reports::ReportDialogFrame& d)
    {
        for (ui::TextBox* c : d.txtfields)
            if (c->focusTarget()->hasFocus())
                return c->DataField();
        return {};
    }
    // The one message box shown so far is the warning to the operator with that text (its title
    // "Aviso al operador...", the information icon).
    ::testing::AssertionResult unAvisoAlOperador(const QString& texto)
    {
        if (boxes.count() != 1)
            return ::testing::AssertionFailure() << boxes.count() << " message boxes, one expected";
        const auto& b = boxes.last();
        if (b.text != texto || b.title != QLatin1String("Aviso al operador...") || b.icon != ui::vbInformation)
            return ::testing::AssertionFailure() << "the box \"" << b.title.toStdString() << "\" says \""
                                                 << b.text.toStdString() << "\" (icon " << int(b.icon) << ")";
        return ::testing::AssertionSuccess();
    }

    // The page text of the preview window the last PANTALLA opened; with `captura` its first
    // page is also left as a PNG of that name for a person to look at.
    QString textoVistaPrevia(const QString& nombrePdf, const QString& captura = {})
    {
        report::PreviewWindow* w = report::lastPreview();
        if (!w)
            return {};
        const QString pdf = archivoNuevo(nombrePdf + QStringLiteral(".pdf"));
        w->saveAsPdf(pdf);
        ultimoPdf = pdf;
        if (!captura.isEmpty()) {
            EXPECT_TRUE(testsupport::PdfPagePng(pdf, 1, testsupport::ScreenshotsFolder() + QLatin1Char('/') + captura));
        }
        return testsupport::PdfText(pdf);
    }

    // The look-up window answered by picking the row whose first column holds `codigo`.
    static void elegirEnConsulta(uitest::Modals& modals, const QString& codigo, QStringList* filas = nullptr)
    {
        modals.expect<lookup::Lib_FrmCons3>([codigo, filas](lookup::Lib_FrmCons3& w) {
            ui::ListItem* elegido = nullptr;
            for (ui::ListItem* item : w.ListView1->ListItems()) {
                if (filas)
                    *filas << item->Text();
                if (item->Text().trimmed() == codigo)
                    elegido = item;
            }
            ASSERT_NE(elegido, nullptr) << codigo.toStdString();
            w.ListView1->SelectedItem(elegido);
            w.CmdAceptar->Value(true);
        });
    }
    static void elegirFecha(uitest::Modals& modals, const QDate& fecha)
    {
        modals.expect<maker::FrmElegirFecha>([fecha](maker::FrmElegirFecha& w) {
            w.Fecha(fecha);
            w.bcAceptar->Value(true);
        });
    }

    // The PDF the last textoVistaPrevia wrote.
    QString ultimoPdf;
    std::vector<reports::EnvioReporte> envios;
    std::function<void(const reports::EnvioReporte&)> alEnviar;
    reports::EnviarReporte anteriorEnvio;
};

} // namespace reportstest
