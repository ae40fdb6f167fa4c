#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace report {

// The report runner of the maker's library: report files from `pPathSistema`, the destination
// set before each print, file output by "PrintFileName" and "PrintFileType", formulas assigned for
// the following prints, and the print itself.
class DLL_Print {
public:
    // The first one made gives the library's printer dialog the system's printers.
    DLL_Print();

    QString pPathSistema;
    bool OpcionA = false;
    bool OpcionB = false;
    bool OpcionC = false;
    // Show the printer dialog (DialogoComun.MostrarImpresora) before printing to the printer;
    // the operator's printer, copies and page range are those of that print only. Cancelling it
    // prints nothing and shows nothing (ultimoError 20000).
    bool PedirImpresora = false;

    int Destino() const { return destino_; }
    void setDestino(int value) { destino_ = value; }
    int DestinoVentana() const { return 0; }
    int DestinoImpresora() const { return 1; }
    int DestinoArchivo() const { return 2; }
    int DestinoEmail() const { return 3; }

    // The printer of the next prints; the port has no meaning on this platform.
    void ImpresoraControlador(const QString& driver) { driver_ = driver.trimmed(); }
    void ImpresoraNombre(const QString& name) { printer_ = name.trimmed(); }
    void ImpresoraPuerto(const QString& port) { port_ = port.trimmed(); }
    QString impresora() const { return printer_.isEmpty() ? driver_ : printer_; }

    // "PrintFileName" (path) and "PrintFileType" (7 saved report, 15 RTF, 22 HTML, 25 spreadsheet,
    // 31 PDF; a number or its text); also "Copias", "DesdePagina", "HastaPagina". Unknown names are
    // ignored and logged.
    void AsignarPropiedad(const QString& name, const QVariant& value);
    QString printFileName() const { return fileName_; }
    int printFileType() const { return fileType_; }
    int copias() const { return copies_; }

    // Formula assignments added to every following print until FinImpresion or Finalizar; the
    // formulas of Imprimir itself come after them, so that a later one of the same name wins.
    void AsignarFormulas(const QStringList& formulas, int position = 0);

    // Prints the report to the destination. `formulas` are up to five assignment texts (an
    // invalid QVariant for one not given); sub-report names get the same connection. Failures are
    // shown to the operator (critical box, "Aviso al operador") and logged; the result says whether
    // the report reached its destination. A file print's file exists when it returns true.
    bool Imprimir(const QString& report, const QStringList& sortFields, const QString& selection, const QString& connect,
                  const QVariantList& formulas = {}, const QString& subreport1 = {}, const QString& subreport2 = {},
                  const QString& subreport3 = {});
    bool Imprimir(const QString& report, const QStringList& sortFields, const QString& selection, const QString& connect,
                  const QVariant& f1, const QVariant& f2 = {}, const QVariant& f3 = {}, const QVariant& f4 = {},
                  const QVariant& f5 = {}, const QString& subreport1 = {}, const QString& subreport2 = {},
                  const QString& subreport3 = {});

    // End of a print job: the assigned formulas and the one-job settings are dropped.
    void FinImpresion(int code);
    void Finalizar(int code);

    // The last failure of Imprimir (number 0 when it printed).
    long ultimoError() const { return lastError_; }
    QString ultimoMensaje() const { return lastMessage_; }

    // Where the e-mail destination hands its PDF (the send dialog, installed by the program).
    using EmailHandler = std::function<void(const QString& file, const QString& subject)>;
    void setEmailHandler(EmailHandler handler) { email_ = std::move(handler); }
    const EmailHandler& emailHandler() const { return email_; }

    // Printing into a PDF file instead of a printer (tests).
    void setPrinterOutputFile(const QString& path) { printerOutput_ = path; }
    QString printerOutputFile() const { return printerOutput_; }

    // Extra parameter fields ("@NAME;value;TRUE") for the next print; the report control uses it.
    void setParameterFields(const QStringList& params) { params_ = params; }
    void setPageRange(int from, int to) { fromPage_ = from; toPage_ = to; }

private:
    int destino_ = 0;
    QString driver_, printer_, port_;
    QString fileName_;
    int fileType_ = 0;
    int copies_ = 1;
    int fromPage_ = 0, toPage_ = 0;
    QStringList assigned_;
    QStringList params_;
    long lastError_ = 0;
    QString lastMessage_;
    EmailHandler email_;
    QString printerOutput_;
};

// The one shared instance, created on first use.
DLL_Print& gDllPrint();

} // namespace report
