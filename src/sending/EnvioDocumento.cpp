#include "sending/EnvioDocumento.h"

#include "sending/FrmEnviar.h"

#include "app/ArchivosTemporales.h"
#include "app/Configuracion.h"
#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "documents/printing/Comun.h"
#include "documents/printing/DatosComprobante.h"
#include "documents/printing/EjecutorReportes.h"
#include "documents/printing/ImprimirComprobante.h"
#include "documents/printing/MailComprobante.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/report/DLL_Print.h"
#include "platform/sys/Services.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sending {

namespace {

using printing::Igual;
using printing::Rutina;
using printing::SalirRutina;

bool EnLista(const QString& valor, std::initializer_list<const char*> lista)
{
    for (const char* v : lista)
        if (Igual(valor.trimmed(), QLatin1String(v)))
            return true;
    return false;
}

bool EsPago(const QString& tc) { return EnLista(tc, {"PG", "PGFP", "OPG", "IBR", "IVA", "GAN"}); }
bool EsCompra(const QString& tc) { return EnLista(tc, {"FCC", "NCC", "LNCC", "NDC", "LNDC", "RMC", "FPC", "NCCP"}); }

// A fragment of a file name made from an account or a document type: it stays within its folder
// whatever it holds.
QString ParteNombre(const QString& texto)
{
    QString t = texto;
    for (QChar& c : t)
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'.' || c == u'@'))
            c = u'_';
    while (t.startsWith(u'.'))
        t[0] = u'_';
    return t;
}

// A file the print wrote: there and not empty.
bool Escrito(const QString& ruta) { return !ruta.isEmpty() && QFileInfo(ruta).isFile() && QFileInfo(ruta).size() > 0; }

// The withholding certificates of a payment, in the order they are attached.
struct Certificado {
    const char* tipo;
    const char* clave;
    const char* columna;
};
const Certificado kCertificados[] = {
    {"IBR", "RETIBR", "LIVA_Ret_IBtos"},
    {"GAN", "RETIGAN", "LIVA_Ret_Ganancias"},
    {"IVA", "RETIVA", "LIVA_Ret_Perc"},
};

// One call of the automatic mailing, with its working values.
class EnvioDocumento {
public:
    EnvioDocumento(QString& cuenta, QString& tc, const QVariant& id, bool& porPantalla, bool& forzar, const QString& fijo)
        : Cuenta(cuenta), TC(tc), IdComprobante(id.toString()), PorPantalla(porPantalla), ForzarEnvio(forzar),
          eMailFijo(fijo), r(Rutina::ConDialogo(QStringLiteral("VerificaeMail")))
    {
    }

    void Verificar();

private:
    bool PrepararDocumento();
    void CrearCarpetaEnvio();
    void CrearCarpeta(const QString& ruta);
    void NombreArchivoHtml();
    void NombreArchivoAdjunto();
    void ExportarAdjuntoPdf();
    void EnviarDocumento();
    void Corrida(const QString& tc, const QString& clave, const QString& archivoFormulario, QString& seleccion);
    bool DocumentoYAdjunto(const QString& clave, const QString& archivoFormulario, QString& seleccion);
    void CaminoPago();
    QString Formato(bool paraLaCorrida, int& tipo) const;
    QString Archivo(const QString& terminacion) const;
    QString Sucursal() const { return IdComprobante.mid(0, 4); }
    QString Numero() const { return IdComprobante.mid(4, 8); }
    QString Letra() const { return IdComprobante.mid(12, 1); }

    QString& Cuenta;
    QString& TC;
    QString IdComprobante;
    bool& PorPantalla;
    bool& ForzarEnvio;
    QString eMailFijo;
    Rutina r;
    FrmEnviar* f = nullptr;

    bool SinConfirmacion = false;
    struct {
        QString De, Para, Asunto, Mensaje;
    } regla;
    QString Seleccion;
    QStringList Orden{QString()};
    QStringList FormulasDocumento{QString()};
    QString RutaAdjunto;
    QString ArchivoHtml;
    QString FormatoAdjunto;
    int TipoArchivo = 0;
    QString TCOriginal;
    QString CarpetaEnvio;
    // The documents asked for whose file could not be made: they are not attached.
    QStringList sinArchivo;
};

// --- the send folder and its files -------------------------------------------------------------

void EnvioDocumento::CrearCarpeta(const QString& ruta)
{
    // A folder of the user's own: the other users of the machine do not see the documents.
    if (QFileInfo(ruta).isDir())
        return;
    if (!QDir().mkdir(ruta))
        throw vb::VbError(vb::err::PathFileAccess, QStringLiteral("No se pudo crear la carpeta ") + ruta,
                          QStringLiteral("VerificaeMail"));
    QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void EnvioDocumento::CrearCarpetaEnvio()
{
    // The date and the time of day as the regional settings write them.
    const QDateTime ahora = sys::services().now();
    QString fecha = vb::Format(QVariant(ahora), QStringLiteral("Short Date"));
    fecha.replace(u'/', u'-');
    QString hora = vb::Format(QVariant(ahora), QStringLiteral("Long Time"));
    hora.replace(u':', u'.');
    QString ruta = app::CarpetaArchivosTemporales();
    for (const QString& nivel : {QStringLiteral("E-MAILS"), QStringLiteral("ENVIOS"), fecha, hora}) {
        if (!ruta.endsWith(u'/'))
            ruta += u'/';
        ruta += nivel;
        CrearCarpeta(ruta);
    }
    CarpetaEnvio = ruta;
}

QString EnvioDocumento::Archivo(const QString& terminacion) const
{
    return CarpetaEnvio + u'/' + ParteNombre(Cuenta) + u'_' + ParteNombre(TC.trimmed()) + terminacion;
}

void EnvioDocumento::NombreArchivoHtml()
{
    ArchivoHtml = Archivo(QStringLiteral(".htm"));
    report::gDllPrint().AsignarPropiedad(QStringLiteral("PrintFileName"), ArchivoHtml);
    report::gDllPrint().AsignarPropiedad(QStringLiteral("PrintFileType"), QStringLiteral("22"));
}

// The configured attachment format and its file type; the run of a PDF writes a saved report
// first, which is exported afterwards.
QString EnvioDocumento::Formato(bool paraLaCorrida, int& tipo) const
{
    QString formato = app::Cfg(QStringLiteral("eMail_formatoadjunto")).trimmed();
    if (formato.isEmpty())
        formato = QStringLiteral("PDF");
    if (Igual(formato, QStringLiteral("HTML")) || Igual(formato, QStringLiteral("HTM")))
        tipo = 22;
    else if (Igual(formato, QStringLiteral("RTF")))
        tipo = 15;
    else if (Igual(formato, QStringLiteral("XLS")))
        tipo = 25;
    else if (Igual(formato, QStringLiteral("PDF"))) {
        tipo = paraLaCorrida ? 7 : 31;
        if (paraLaCorrida)
            formato = QStringLiteral("RPT");
    } else if (Igual(formato, QStringLiteral("RPT")))
        tipo = 7;
    return formato;
}

void EnvioDocumento::NombreArchivoAdjunto()
{
    FormatoAdjunto = Formato(true, TipoArchivo);
    RutaAdjunto = Archivo(QStringLiteral("1.") + FormatoAdjunto);
    report::gDllPrint().AsignarPropiedad(QStringLiteral("PrintFileName"), RutaAdjunto);
    report::gDllPrint().AsignarPropiedad(QStringLiteral("PrintFileType"), TipoArchivo);
}

void EnvioDocumento::ExportarAdjuntoPdf()
{
    FormatoAdjunto = Formato(false, TipoArchivo);
    if (Igual(FormatoAdjunto, QStringLiteral("PDF"))) {
        const QString pdf = Archivo(QStringLiteral("1.") + FormatoAdjunto);
        QFile::remove(pdf);
        // Without the saved report there is nothing to export: the print has told why.
        if (Escrito(RutaAdjunto))
            app::ExportarArchivo(RutaAdjunto, pdf, TipoArchivo);
        RutaAdjunto = pdf;
    }
    // An attachment that was not written is no attachment.
    if (!Escrito(RutaAdjunto)) {
        sinArchivo << QFileInfo(RutaAdjunto).fileName();
        RutaAdjunto.clear();
    }
}

void EnvioDocumento::Corrida(const QString& tc, const QString& clave, const QString& archivoFormulario, QString& seleccion)
{
    r([&] {
        int destino = printing::Ejecutor().Destino();
        bool contable = false;
        printing::ImprimirComprobante(tc, IdComprobante, QStringLiteral("0"), clave, Orden, seleccion, FormulasDocumento,
                                      destino, false, QString(), archivoFormulario, contable, true);
    });
}

// The two runs of a document, to HTML and to its attachment, and the PDF made of the second.
bool EnvioDocumento::DocumentoYAdjunto(const QString& clave, const QString& archivoFormulario, QString& seleccion)
{
    Corrida(TCOriginal.isEmpty() ? TC : TCOriginal, clave, archivoFormulario, seleccion);
    NombreArchivoAdjunto();
    Corrida(TCOriginal.isEmpty() ? TC : TCOriginal, clave, archivoFormulario, seleccion);
    if (PorPantalla)
        return true;
    ExportarAdjuntoPdf();
    return !RutaAdjunto.isEmpty();
}

void EnvioDocumento::CaminoPago()
{
    NombreArchivoHtml();
    bool construido = false;
    r([&] { construido = printing::PrepararDatosComprobante(TC, IdComprobante, Cuenta, FormulasDocumento); });
    if (!construido) {
        sinArchivo << TC.trimmed() + u' ' + IdComprobante;
        return;
    }
    DocumentoYAdjunto(QStringLiteral("LiqOPG"), QString(), Seleccion);
    const QString pago = RutaAdjunto;
    TCOriginal = TC;
    FormulasDocumento = QStringList{QString()};

    QStringList certificados;
    for (const Certificado& c : kCertificados) {
        bool hay = false;
        r([&] {
            data::DB_Dll& db = data::gDB();
            ado::Recordset rs;
            db.AbrirRecordset(QStringLiteral("select * from MV_ASIENTOS where tc = ? and SUCURSAL+NUMERO+LETRA = ? and cuenta = ? "
                                             "and %1 > 0")
                                  .arg(QLatin1String(c.columna)),
                              QVariantList{TCOriginal, IdComprobante, Cuenta}, rs, nullptr, 0, 1, -1, true);
            hay = rs.State() != 0 && !rs.Eof();
            db.CierraRecordset(rs);
        });
        if (!hay)
            continue;
        TC = QLatin1String(c.tipo);
        // The gross-income certificate goes on with the payment's selection, the others start anew.
        QString propia;
        QString& seleccion = Igual(TC, QStringLiteral("IBR")) ? Seleccion : propia;
        NombreArchivoHtml();
        if (DocumentoYAdjunto(QLatin1String(c.clave), QString(), seleccion))
            certificados << RutaAdjunto.trimmed();
    }
    RutaAdjunto = pago;
    for (const QString& c : certificados)
        RutaAdjunto = RutaAdjunto.isEmpty() ? c : RutaAdjunto + u';' + c;
}

bool EnvioDocumento::PrepararDocumento()
{
    if (vb::Trim(Cuenta).isEmpty())
        Cuenta = IdComprobante;
    r([&] { CrearCarpetaEnvio(); });
    r([&] { NombreArchivoHtml(); });
    r([&] {
        printing::EjecutorReportes& e = printing::Ejecutor();
        e.Destino(PorPantalla ? e.DestinoVentana() : e.DestinoArchivo());
    });
    Seleccion.clear();
    if (EsCompra(TC))
        r([&] { Seleccion = QStringLiteral("{C_MV_CPTE.CUENTA}= ") + printing::TextoFormula(Cuenta.trimmed()); });

    if (Igual(TC.trimmed(), QStringLiteral("@CJA"))) {
        r([&] { Seleccion = QStringLiteral("{V_MV_CIERRECAJA.IDCIERRE}= ") + printing::NumeroSinComillas(IdComprobante); });
    } else if (printing::EsCobranza(TC)) {
        bool construido = false;
        r([&] { construido = printing::PrepararDatosComprobante(TC, IdComprobante, QString(), FormulasDocumento); });
        if (construido)
            DocumentoYAdjunto(TC, QString(), Seleccion);
        else
            sinArchivo << TC.trimmed() + u' ' + IdComprobante;
    } else if (EsPago(TC)) {
        CaminoPago();
    } else {
        bool construido = false;
        r([&] { construido = printing::PrepararDatosComprobante(TC, IdComprobante, QString(), FormulasDocumento); });
        if (construido)
            DocumentoYAdjunto(TC, QStringLiteral("Todos"), Seleccion);
        else
            sinArchivo << TC.trimmed() + u' ' + IdComprobante;
    }

    if (TCOriginal.isEmpty())
        TCOriginal = TC;
    TC = TCOriginal;
    if (PorPantalla)
        return false;
    FormulasDocumento = QStringList{QString()};

    r([&] {
        f->WebBrowser1->Visible(true);
        f->WebBrowser1->Left(10);
        f->WebBrowser1->Width(f->Width() - 260);
        QString pie;
        printing::GeneraPiePag(pie);
        f->WebBrowser1->Navigate(pie);
        f->WebBrowser1->TheaterMode(false);
        f->Refresh();
    });
    return true;
}

// --- the send ---------------------------------------------------------------------------------

void EnvioDocumento::EnviarDocumento()
{
    data::DB_Dll& db = data::gDB();
    QString pie;
    r([&] { printing::GeneraPiePag(pie); });
    r([&] {
        f->MostrarAntes = !SinConfirmacion;
        f->ArchivoWeb = pie;
        f->TC = TC;
        f->IdComprobante = IdComprobante;
        f->Cuenta = Cuenta;
    });
    r([&] {
        f->txtAttach->Text(RutaAdjunto);
        f->archAdjunto = RutaAdjunto;
    });
    r([&] {
        if (vb::Trim(Cuenta).isEmpty())
            return;
        const QString numero = db.DatosTabla(QStringLiteral("vt_clientes"), Cuenta, QStringLiteral("fax"), QStringLiteral("Codigo"),
                                             8, QString(), true, false)
                                   .toString();
        f->txtParaWhatsapp->Text(numero);
        f->LblMailWSapp->Caption(numero);
    });
    const auto descripcionCuenta = [&] {
        return db.DatosTabla(QStringLiteral("ma_cuentas"), Cuenta, QStringLiteral("descripcion"), QStringLiteral("codigo"), 8,
                             QString(), true, false)
            .toString();
    };
    ui::TextBox* de = f->Caja(QStringLiteral("De"));
    ui::TextBox* para = f->Caja(QStringLiteral("Para"));
    ui::TextBox* asunto = f->Caja(QStringLiteral("Asunto"));
    ui::TextBox* mensaje = f->Caja(QStringLiteral("Mensaje"));
    if (ForzarEnvio) {
        r([&] {
            if (vb::Trim(de->Text()).isEmpty())
                de->Text(app::Cfg(QStringLiteral("email_de")).trimmed());
        });
        r([&] {
            if (!vb::Trim(Cuenta).isEmpty() && vb::Trim(para->Text()).isEmpty())
                para->Text(!eMailFijo.isEmpty() ? eMailFijo : printing::ObtieneMailComprobante(TC, Cuenta));
        });
        r([&] {
            if (vb::Trim(asunto->Text()).isEmpty())
                asunto->Text(TC + u' ' + IdComprobante + u' ' + descripcionCuenta());
        });
    } else {
        r([&] { de->Text(regla.De); });
        r([&] {
            para->Text(!eMailFijo.isEmpty() ? eMailFijo : printing::ObtieneMailComprobante(TC, Cuenta));
            if (vb::Trim(para->Text()).isEmpty())
                para->Text(regla.Para);
        });
        r([&] { asunto->Text(regla.Asunto + u'(' + TC + u' ' + IdComprobante + u')' + u' ' + descripcionCuenta()); });
        r([&] { mensaje->Text(regla.Mensaje); });
    }
    r([&] {
        if (Igual(TC.trimmed(), QStringLiteral("PR")) && Igual(f->GeneralinkPrespuesto.trimmed(), QStringLiteral("SI"))) {
            QString suc = Sucursal(), nro = Numero(), letra = Letra(), archivo;
            bool cambiar = true;
            f->ObtenerLink(suc, nro, letra, cambiar, archivo, RutaAdjunto);
        }
    });
    r([&] {
        f->WebBrowser1->Visible(false);
        f->txtfields[3]->Height(5460);
    });
    r([&] { f->CargaMensaje(); });
    f->MostrarAntes = false;

    // A document that could not be made into a file does not go out on its own.
    if (!sinArchivo.isEmpty()) {
        const QString motivo = QStringLiteral("No se pudo preparar el archivo del comprobante ") + TC.trimmed() + u' '
                               + IdComprobante + QStringLiteral(" para adjuntarlo (") + sinArchivo.join(QStringLiteral(", "))
                               + QStringLiteral(").");
        if (!f->pSilencioso)
            ui::MsgBox(motivo + (SinConfirmacion ? QStringLiteral(" El correo no se envió.")
                                                 : QStringLiteral(" Revise el correo antes de enviarlo.")),
                       ui::vbExclamation, QStringLiteral("Aviso al operador"));
        if (SinConfirmacion) {
            r([&] { f->NotificarFalloEnvio(motivo); });
            r([&] { f->Unload(); });
            SinConfirmacion = false;
            return;
        }
    }

    if (SinConfirmacion) {
        r([&] { f->cmdSend_Click(); });
        r([&] {
            if (FrmEnviarCompartido().exists() && !f->wasUnloaded())
                f->Unload();
        });
    } else {
        r([&] {
            f->pSalir = false;
            f->MostrarAntes = true;
            f->Show(ui::vbModal);
        });
    }
    // Nothing to delete when no document was prepared.
    r([&] {
        if (!ArchivoHtml.isEmpty())
            QFile::remove(ArchivoHtml);
    });
}

void EnvioDocumento::Verificar()
{
    try {
        Orden = QStringList{QString()};
        FormulasDocumento = QStringList{QString()};
        SinConfirmacion = false;
        f = FrmEnviarCompartido().get();
        r([&] {
            // Reading the box loads the dialog.
            if (!f->Loaded())
                f->Load();
            if (f->ChkAutomatico->Value() == ui::vbChecked)
                ForzarEnvio = true;
        });
        if (ForzarEnvio) {
            SinConfirmacion = app::gResultadoEnvio == 1;
            PorPantalla = false;
            if (!TC.isEmpty() && !PrepararDocumento())
                return;
            EnviarDocumento();
        } else {
            bool hayRegla = false;
            r([&] {
                data::DB_Dll& db = data::gDB();
                ado::Recordset rs;
                db.AbrirRecordset(QStringLiteral("select * from v_ma_email where codigoactivador like ? and baja = 0"),
                                  QVariantList{QStringLiteral("%") + TC + QStringLiteral("%")}, rs, nullptr, 0, 1, -1, true);
                hayRegla = rs.State() != 0 && !rs.Eof();
                if (hayRegla) {
                    const maker::Funciones& fn = maker::gFunciones();
                    const QVariant sin = rs.Fields(QStringLiteral("SinConfirmacion")).Value();
                    if (sin.isValid() && !sin.isNull())
                        SinConfirmacion = printing::Marcado(sin);
                    regla.De = fn.ValorNoNulo(rs.Fields(QStringLiteral("De")).Value()).toString();
                    regla.Para = fn.ValorNoNulo(rs.Fields(QStringLiteral("Para")).Value()).toString();
                    regla.Asunto = fn.ValorNoNulo(rs.Fields(QStringLiteral("Asunto")).Value()).toString();
                    regla.Mensaje = fn.ValorNoNulo(rs.Fields(QStringLiteral("Mensaje")).Value()).toString();
                }
                db.CierraRecordset(rs);
            });
            if (hayRegla) {
                if (!PrepararDocumento())
                    return;
                EnviarDocumento();
            }
        }
        r([&] {
            if (FrmEnviarCompartido().exists() && f->Loaded() && !f->wasUnloaded())
                f->Unload();
        });
    } catch (const SalirRutina&) {
        // Left on an error: the dialog stays as it was and the files stay in the send folder.
    }
}

} // namespace

void VerificaeMail(QString& Cuenta, QString& TC, const QVariant& IdComprobante, bool& PorPantalla, bool& ForzarEnvio,
                   const QString& eMailFijo)
{
    EnvioDocumento envio(Cuenta, TC, IdComprobante, PorPantalla, ForzarEnvio, eMailFijo);
    envio.Verificar();
}

QString GetStringFile(QString& Value, bool Force)
{
    if (Force)
        Value.replace(u'+', u' ');
    Value.replace(QStringLiteral("%25"), QString(QChar(0)), Qt::CaseInsensitive);
    for (qsizetype at = Value.indexOf(u'%'); at >= 0; at = Value.indexOf(u'%')) {
        const QString hex = Value.mid(at + 1, 2);
        bool ok = hex.size() == 2;
        const int codigo = ok ? hex.toInt(&ok, 16) : 0;
        if (!ok)
            throw vb::MakeError(vb::err::TypeMismatch);
        Value.replace(u'%' + hex, QString(QChar(codigo)), Qt::CaseInsensitive);
    }
    Value.replace(QChar(0), u'%');
    Value.replace(u'/', u'\\');
    QString resultado = Value;
    resultado.replace(u' ', u'_');
    return resultado;
}

QVariant NombreArchivoDeUrl(const QString& Url)
{
    const qsizetype barra = Url.lastIndexOf(u'/');
    if (barra < 0)
        return QString();
    QString resto = Url.mid(barra + 1);
    return GetStringFile(resto, true);
}

} // namespace sending
