// The document-wide parts of a build: authorisation data, amount in words, header and footer
// rows, the texts copied onto every row, and the fiscal QR record.

#include "documents/data/ConstructorComprobantes.h"

#include "documents/data/FmtNroAS400.h"
#include "documents/data/ImporteEnLetras.h"

#include "app/Configuracion.h"
#include "data/DB_Dll.h"
#include "data/SqlLiterals.h"
#include "platform/maker/CampoBinario.h"
#include "platform/maker/Funciones.h"
#include "platform/qr/CodigoQR.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"

#include <QFile>

namespace docdata::detail {

namespace {

// Voucher codes of the tax authority's credit invoices (electronic invoices to large companies).
bool esCodigoFacturaCredito(double codigo)
{
    for (int c : {201, 202, 203, 206, 207, 208, 211, 212, 213})
        if (codigo == c)
            return true;
    return false;
}

QString sinSeparadores(const QString& texto)
{
    const maker::Funciones& f = maker::gFunciones();
    return f.QuitarTexto(f.QuitarTexto(f.QuitarTexto(texto, QStringLiteral("-")), QStringLiteral(" ")),
                         QStringLiteral("/"));
}

// The digits of a document number, as the tax authority's QR takes it (a number: "30.111.222"
// is 30111222); no digit at all is 0.
QString soloCifras(const QString& texto)
{
    QString cifras;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9')
            cifras += c;
    return cifras.isEmpty() ? QStringLiteral("0") : cifras;
}

// A document is in a foreign currency when its code is above the local one's (1); no code, 0
// or a text that is no number is the local currency.
bool esMonedaExtranjera(const QString& moneda)
{
    return maker::gFunciones().TextoAMoneda(moneda) > vb::Currency::fromInteger(1);
}

} // namespace

void ConstructorComprobantes::datosElectronicos()
{
    cae.clear();
    electronico = false;
    facturaCredito = false;
    pasos([&] {
        const QString id = vb::Trim(texto(cpte, QStringLiteral("IdComprobante")));
        cae = vb::CStr(data::gDB().DatosTabla(
            QStringLiteral("V_MV_CPTE_ELECTRONICOS"), id, QStringLiteral("CAE"), QStringLiteral("IDCOMPROBANTE"), 8,
            QStringLiteral(" TC=") + data::ComillasSQL(TC) + QStringLiteral(" AND IDCOMPROBANTE=") + data::ComillasSQL(id),
            true, false));
    });
    electronico = !vb::Trim(cae).isEmpty();
    pasos([&] { facturaCredito = esCodigoFacturaCredito(data::ValNumero(texto(cpte, QStringLiteral("CodCpteAfip")))); });
}

void ConstructorComprobantes::calcularImporteEnLetras()
{
    importeEnLetras.clear();
    pasos([&] {
        const maker::Funciones& f = maker::gFunciones();
        const QString moneda = texto(cpte, QStringLiteral("Moneda"));
        const QString importe = texto(cpte, QStringLiteral("Importe"));
        if (esMonedaExtranjera(moneda)) {
            const QString nombre = vb::CStr(data::gDB().DatosTabla(QStringLiteral("ta_monedas"),
                                                                   f.CodigoParaConsulta(moneda, 4),
                                                                   QStringLiteral("Descripcion"), QStringLiteral("Codigo")));
            importeEnLetras = ImporteEnLetras(importe, 0, nombre, QStringLiteral("Centavos"));
        } else {
            importeEnLetras = ImporteEnLetras(importe, 0, QStringLiteral("Pesos"), QStringLiteral("Centavos"));
        }
    });
}

void ConstructorComprobantes::filaEncabezado()
{
    ado::Recordset rs;
    pasos([&] {
        abrir(QStringLiteral("SELECT * FROM V_MV_CPTE_Observ ") + condicion
                  + QStringLiteral(" AND Tipo_Obs = 'EN'  ORDER BY ID"),
              valoresCondicion, rs);
    });
    // Only the first header observation counts; a document without one shows ".".
    QString encabezado = QStringLiteral(".");
    if (!fin(rs))
        pasos([&] { encabezado = texto(rs, QStringLiteral("Observacion")); });
    pasos([&] {
        ejecutar(QStringLiteral("INSERT INTO Aux_MV_Cpte (Usuario,TC,IdComprobante,IdComplemento,Tipo,Encabezado ) "
                                "VALUES (?,?,?,?,'',?)"),
                 {claveEstacion(), TC, idComprobante(), complemento, encabezado});
    });
    pasos([&] { data::gDB().CierraRecordset(rs); });
}

void ConstructorComprobantes::filaPie()
{
    ado::Recordset rs;
    pasos([&] {
        abrir(QStringLiteral("SELECT * FROM V_MV_CPTE_Observ ") + condicion
                  + QStringLiteral(" AND (Tipo_Obs = 'PP') ORDER BY ID"),
              valoresCondicion, rs);
    });
    if (!fin(rs)) {
        QString pie;
        pasos([&] { pie = texto(rs, QStringLiteral("Observacion")); });
        pasos([&] {
            ejecutar(QStringLiteral("INSERT INTO Aux_MV_Cpte (Usuario,TC,IdComprobante,IdComplemento,Tipo,PieDePagina) "
                                    "VALUES (?,?,?,?,'',?)"),
                     {claveEstacion(), TC, idComprobante(), complemento, pie});
        });
    }
    pasos([&] { data::gDB().CierraRecordset(rs); });
}

void ConstructorComprobantes::importeEnLetrasEnFilas()
{
    pasos([&] {
        QVariantList valores;
        const QString donde = condicionFilas(valores);
        valores.prepend(QString(u' ' + importeEnLetras));
        ejecutar(QStringLiteral("UPDATE AUX_MV_CPTE SET IMPORTEENLETRAS = ?") + donde, valores);
    });
}

void ConstructorComprobantes::encabezadoEnFilas()
{
    ado::Recordset rs;
    pasos([&] {
        abrir(QStringLiteral("SELECT * FROM V_MV_CPTE_Observ ") + condicion
                  + QStringLiteral(" AND Tipo_Obs = 'EN'  ORDER BY ID"),
              valoresCondicion, rs);
    });
    QString encabezado = QStringLiteral(".");
    if (!fin(rs))
        pasos([&] { encabezado = texto(rs, QStringLiteral("Observacion")); });
    pasos([&] {
        QVariantList valores;
        const QString donde = condicionFilas(valores);
        valores.prepend(encabezado);
        ejecutar(QStringLiteral("UPDATE Aux_MV_Cpte SET Encabezado=?") + donde, valores);
    });
    pasos([&] { data::gDB().CierraRecordset(rs); });
}

void ConstructorComprobantes::registroQR()
{
    qr::PyQR componente;
    QString ruta;
    // The image lives only until its row holds it: whatever ends the section, it goes.
    struct Borrar {
        QString& ruta;
        ~Borrar()
        {
            if (!ruta.isEmpty())
                QFile::remove(ruta);
        }
    } borrar{ruta};
    pasos([&] { ruta = componente.crearArchivo(); });

    qr::DatosQRFiscal d;
    d.version = qint16(1);
    // The code the document carries is a CAE, whose kind is "E" in the tax authority's QR
    // ("A" is for a CAEA).
    d.tipoCodAutorizacion = QStringLiteral("E");
    d.codAutorizacion = cae;
    QVariant fecha;
    pasos([&] {
        fecha = valor(cpte, QStringLiteral("fecha"));
        d.fecha = vb::Format(fecha, QStringLiteral("yyyy-mm-dd"));
    });
    pasos([&] { d.cuit = sinSeparadores(app::Cfg(QStringLiteral("CUIT"))); });
    pasos([&] { d.puntoVenta = vb::CLng(QVariant(sucursal)); });
    pasos([&] { d.tipoComprobante = qint32(CodigoComprobanteQR(TC, letra, facturaCredito)); });
    pasos([&] { d.numeroComprobante = vb::CLng(QVariant(numero)); });
    pasos([&] { d.importe = FmtNumeroFijo(texto(cpte, QStringLiteral("Importe")), 13, 2); });

    d.moneda = QStringLiteral("PES");
    d.cotizacion = qint16(1);
    QString moneda;
    bool extranjera = false;
    pasos([&] {
        moneda = vb::Trim(texto(cpte, QStringLiteral("Moneda")));
        extranjera = esMonedaExtranjera(moneda);
    });
    if (extranjera) {
        // A foreign currency goes by the tax authority's code that the currencies table holds
        // for it; one without a code is taken for the dollar. The rate is the last of the
        // document's day.
        d.moneda = QStringLiteral("DOL");
        pasos([&] {
            const QString propio = vb::Trim(vb::CStr(maker::gFunciones().ValorNoNulo(data::gDB().DatosTabla(
                QStringLiteral("ta_monedas"), maker::gFunciones().CodigoParaConsulta(moneda, 4),
                QStringLiteral("CodigoAfip"), QStringLiteral("Codigo")))));
            if (!propio.isEmpty())
                d.moneda = vb::UCase(propio);
        });
        ado::Recordset cotizacion;
        pasos([&] {
            const QVariant dia = fecha.typeId() == QMetaType::QDateTime || fecha.typeId() == QMetaType::QDate
                ? QVariant(vb::ToVbDate(vb::CDate(fecha).date()))
                : fecha;
            abrir(QStringLiteral("SELECT * FROM TA_COTIZACION WITH(NOLOCK) WHERE DBO.FN_SOLO_FECHA(FECHA_HORA) = ? AND "
                                 "ID = (SELECT MAX(ID) AS ELID FROM TA_COTIZACION WHERE DBO.FN_SOLO_FECHA(FECHA_HORA) = "
                                 "? )"),
                  {dia, dia}, cotizacion);
        });
        if (!fin(cotizacion))
            pasos([&] {
                d.cotizacion = FmtNumeroFijo(texto(cotizacion, QStringLiteral("MONEDA") + moneda), 13, 6);
            });
        pasos([&] { data::gDB().CierraRecordset(cotizacion); });
    }

    pasos([&] { d.tipoDocReceptor = CodigoDocumentoQR(texto(cpte, QStringLiteral("documentotipo"))); });
    pasos([&] { d.nroDocReceptor = soloCifras(texto(cpte, QStringLiteral("DOCUMENTONUMERO"))); });
    pasos([&] { componente.GenerarImagen(d); });

    ado::Recordset rs;
    pasos([&] { abrir(QStringLiteral("SELECT TOP 0 * FROM AUX_MV_CPTEQR"), {}, rs, true); });
    pasos([&] { rs.AddNew(); });
    pasos([&] { rs.Fields(QStringLiteral("Usuario")).setValue(claveEstacion()); });
    pasos([&] { rs.Fields(QStringLiteral("TC")).setValue(TC); });
    pasos([&] { rs.Fields(QStringLiteral("IdComprobante")).setValue(idComprobante()); });
    pasos([&] { maker::gCampoBinario().CargarArchivo(rs.Fields(QStringLiteral("QR_AFIP")), ruta); });
    pasos([&] { rs.Update(); });
    pasos([&] { data::gDB().CierraRecordset(rs); });
}

} // namespace docdata::detail
