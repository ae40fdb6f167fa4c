#include "sending/LinksDocumento.h"

#include "sending/FrmEnviar.h"
#include "sending/ServiciosWeb.h"
#include "sending/modHelpDeskWeb.h"

#include "app/ArchivosTemporales.h"
#include "app/Configuracion.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/report/DLL_Print.h"
#include "platform/sys/Services.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

#include <QDir>
#include <QFile>

namespace sending {

namespace {

const QString kAnclaInicio = QStringLiteral("<a href='");
const QString kAnclaFin = QStringLiteral("' </a>.");
const QString kTextoPresupuesto = QStringLiteral("LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI");

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The budget test: the anchor's text and the flag that the account's file row keeps.
struct Presupuesto {
    bool vinculado = false;
    QString texto;
    QString bandera = QStringLiteral("0");
};

Presupuesto presupuesto(const FrmEnviar& f)
{
    Presupuesto p;
    if (igual(f.TC, QStringLiteral("PR")) && igual(f.GeneralinkPrespuesto, QStringLiteral("SI"))) {
        p.vinculado = true;
        p.texto = kTextoPresupuesto;
        p.bandera = QStringLiteral("1");
    }
    return p;
}

// The work folder of one run: E-MAILS/ENVIOS/<date>/<time> in the user's private temporary
// folder, each level made when missing and readable by the user only.
QString carpetaDeTrabajo()
{
    const QDateTime ahora = sys::services().now();
    QString carpeta = app::CarpetaArchivosTemporales();
    for (const QString& nivel : {QStringLiteral("E-MAILS"), QStringLiteral("ENVIOS"),
                                 ahora.toString(QStringLiteral("dd/MM/yyyy")).replace(QLatin1Char('/'), QLatin1Char('-')),
                                 ahora.toString(QStringLiteral("HH:mm:ss")).replace(QLatin1Char(':'), QLatin1Char('.'))}) {
        carpeta = maker::gFunciones().CarpetaConBarra(carpeta) + nivel;
        if (!QDir(carpeta).exists()) {
            if (!QDir().mkdir(carpeta))
                throw vb::VbError(vb::err::PathFileAccess, QStringLiteral("No se pudo crear la carpeta ") + carpeta,
                                  QStringLiteral("ObtenerLink"));
            QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }
    return maker::gFunciones().CarpetaConBarra(carpeta);
}

int tipoArchivo(const QString& formato)
{
    const QString f = vb::UCase(formato);
    if (f == QLatin1String("HTML") || f == QLatin1String("HTM"))
        return 22;
    if (f == QLatin1String("RTF"))
        return 15;
    if (f == QLatin1String("XLS"))
        return 25;
    if (f == QLatin1String("PDF"))
        return 31;
    if (f == QLatin1String("RPT"))
        return 7;
    return 0;
}

ComprobantesLink& comprobantes()
{
    ComprobantesLink& c = comprobantesLink();
    if (!c.GenerarDatos || !c.Imprimir)
        throw vb::VbError(vb::err::InvalidProcedureCall,
                          QStringLiteral("La impresión de comprobantes no está disponible en este programa"),
                          QStringLiteral("ObtenerLink"));
    return c;
}

void imprimirA(const FrmEnviar& f, const QString& archivo, int tipo, int destino)
{
    report::DLL_Print& runner = report::gDllPrint();
    runner.AsignarPropiedad(QStringLiteral("PrintFileName"), archivo);
    runner.AsignarPropiedad(QStringLiteral("PrintFileType"), QString::number(tipo));
    runner.setDestino(destino);
    int usado = destino;
    comprobantes().Imprimir(f.TC, f.IdComprobante, usado);
}

} // namespace

ComprobantesLink& comprobantesLink()
{
    static ComprobantesLink c;
    return c;
}

QString AnclaLink(const QString& link, const QString& texto)
{
    return kAnclaInicio + link + QStringLiteral("'> '") + texto + kAnclaFin;
}

void ObtenerLinkDocumento(FrmEnviar& f, QString& Suc, QString& Nro, QString& Letra, bool& CambiarLink, QString& Archivo,
                          QString& ArchivoAdjunto)
{
    const QString contacto = QString::number(f.ObtenerIdContacto(f.Caja(QStringLiteral("Para"))->Text()));

    if (CambiarLink) {
        const Presupuesto p = presupuesto(f);
        QString texto = f.TextoCaja(QStringLiteral("Mensaje"));
        const qsizetype inicio = texto.indexOf(kAnclaInicio, 0, Qt::CaseInsensitive);
        const qsizetype fin = texto.indexOf(kAnclaFin, 0, Qt::CaseInsensitive);
        if (inicio >= 0 && fin > inicio)
            texto = texto.left(inicio) + QStringLiteral("\r\n") + texto.mid(fin + kAnclaFin.size());
        if (p.vinculado)
            f.Caja(QStringLiteral("Mensaje"))
                ->Text(texto + QStringLiteral("\r\n") + AnclaLink(LinkPresupuestoWeb(f.Cuenta, contacto, false), p.texto));
        return;
    }

    const QString cuenta = NombreSeguro(vb::Trim(f.Cuenta));
    if (Archivo.isEmpty()) {
        const QString carpeta = carpetaDeTrabajo();
        Archivo = carpeta + cuenta + QStringLiteral(".htm");
        report::DLL_Print& runner = report::gDllPrint();
        QString tc = f.TC;
        // A build that failed leaves the station's rows of another document: nothing is printed
        // or published from them.
        if (!comprobantes().GenerarDatos(tc, Suc, Nro, Letra))
            return;
        imprimirA(f, Archivo, 22, runner.DestinoArchivo());

        QString formato = vb::Trim(app::Cfg(QStringLiteral("eMail_formatoadjunto")));
        if (formato.isEmpty())
            formato = QStringLiteral("PDF");
        const bool pdf = igual(formato, QStringLiteral("PDF"));
        const QString impreso = pdf ? QStringLiteral("RPT") : formato;
        ArchivoAdjunto = carpeta + cuenta + QStringLiteral("1.") + impreso;
        imprimirA(f, ArchivoAdjunto, tipoArchivo(impreso), runner.Destino());
        if (pdf) {
            const QString exportado = carpeta + cuenta + QStringLiteral("1.PDF");
            app::ExportarArchivo(ArchivoAdjunto, exportado, 31);
            ArchivoAdjunto = exportado;
        }
    }

    {
        // The page must be there: a print that wrote nothing ends the run here.
        QFile pagina(Archivo);
        if (!pagina.open(QIODevice::ReadOnly))
            throw vb::VbError(vb::err::FileNotFound, QStringLiteral("No se encontró el archivo ") + Archivo,
                              QStringLiteral("ObtenerLink"));
        (void)pagina.readAll();
    }

    QString nombre = vb::Trim(f.IdComprobante);
    QString ext = QStringLiteral("PDF");
    bool mantener = true, contrato = false, enPresupuestos = true;
    f.uploadAdjuntoWeb(ArchivoAdjunto, nombre, ext, mantener, contrato, enPresupuestos);

    const Presupuesto p = presupuesto(f);
    data::DB_Dll& db = data::gDB();
    const QString id = vb::Trim(f.IdComprobante);
    ado::Recordset rs;
    db.AbrirRecordset(
        QStringLiteral("Select * from MA_CUENTAS_ARCHIVOS_RELACIONADOS where CUENTA = ? AND NroPresupuesto = ? "),
        QVariantList{vb::Trim(f.Cuenta), id}, rs, nullptr, 0, 1);
    if (rs.Eof()) {
        const QString archivoPublicado = id + QStringLiteral(".PDF");
        db.gCnn.Execute(QStringLiteral("INSERT INTO MA_CUENTAS_ARCHIVOS_RELACIONADOS (CUENTA,RUTA_ARCHIVO,OBSERVACIONES, "
                                       "EsPresupuesto,NroPresupuesto) VALUES (?,?,?,?,?)"),
                        QVariantList{vb::Trim(f.Cuenta), archivoPublicado, archivoPublicado, p.bandera, id});
    }
    db.CierraRecordset(rs);

    f.WebBrowser1->Visible(false);
    f.Caja(QStringLiteral("Mensaje"))->Text(AnclaLink(LinkPresupuestoWeb(f.Cuenta, contacto, false), p.texto));
    f.txtAttach->Text(ArchivoAdjunto);
    f.MostrarAntes = true;
    QFile::remove(Archivo);
}

} // namespace sending
