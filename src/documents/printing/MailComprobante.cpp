#include "documents/printing/MailComprobante.h"

#include "documents/printing/Comun.h"

#include "app/ArchivosTemporales.h"
#include "app/Configuracion.h"
#include "app/ManejarError.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/VbFiles.h"

#include <QStringList>

namespace printing {

QString ObtieneMailComprobante(const QString& TC, const QString& Cuenta)
{
    data::DB_Dll& db = data::gDB();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("Select * from ma_contactos where mailPGCB = 1 and CuentaRel = ? and email <> '' "
                                     "ORDER BY IdContacto"),
                      QVariantList{Cuenta}, rs, nullptr, 0, 1, -1, true);
    static const QStringList pagosCobranzas{QStringLiteral("PG"),   QStringLiteral("OPG"),  QStringLiteral("PGFP"),
                                            QStringLiteral("CB"),   QStringLiteral("CBFP"), QStringLiteral("CBCT")};
    const QString tipo = TC.trimmed();
    QString lista;
    try {
        while (rs.State() != 0 && !rs.Eof()) {
            const QString direccion = TextoCampo(rs, QStringLiteral("EMail"));
            bool va;
            if (pagosCobranzas.contains(tipo, Qt::CaseInsensitive))
                va = Marcado(Campo(rs, QStringLiteral("mailPGCB")));
            else if (Igual(tipo, QStringLiteral("OT")))
                va = Marcado(Campo(rs, QStringLiteral("MAILOT")));
            else if (Igual(tipo, QStringLiteral("OC")))
                va = Marcado(Campo(rs, QStringLiteral("MAILOC")));
            else
                va = !direccion.isEmpty();
            if (va)
                lista += direccion + QLatin1Char(';');
            rs.MoveNext();
        }
    } catch (...) {
        db.CierraRecordset(rs);
        throw;
    }
    db.CierraRecordset(rs);
    if (lista.trimmed().isEmpty())
        lista = db.DatosTabla(QStringLiteral("ma_cuentasadic"), Cuenta, QStringLiteral("mail"), QStringLiteral("Codigo"), 8,
                              QString(), true, false)
                    .toString();
    if (!lista.trimmed().isEmpty() && lista.trimmed().endsWith(QLatin1Char(';')))
        lista = lista.trimmed().chopped(1);
    return lista;
}

void GeneraPiePag(QString& Ruta)
{
    const Rutina r([](const vb::VbError& e) { return app::ManejarError(e, 18, QString()); });
    QString ruta;
    try {
        r([&] { ruta = app::CarpetaArchivosTemporales() + QStringLiteral("PiePag.htm"); });
        std::unique_ptr<vb::TextOutputFile> archivo;
        r([&] { archivo = std::make_unique<vb::TextOutputFile>(ruta, vb::TextOutputFile::Mode::Output); });
        // The company name is data put into a page: its markup characters are written as text.
        const QString nombre = app::Cfg(QStringLiteral("NOMBRE")).toHtmlEscaped();
        const QString lineas[] = {QStringLiteral("<HTML>"),
                                  QStringLiteral("<HEAD>"),
                                  QStringLiteral("</HEAD>"),
                                  QStringLiteral("<BODY>"),
                                  QStringLiteral("<BR>"),
                                  QStringLiteral("<B>") + nombre + QStringLiteral("</B><BR>"),
                                  QStringLiteral("<BR>"),
                                  QStringLiteral("<BR>"),
                                  QStringLiteral("</BODY>"),
                                  QStringLiteral("</HTML>")};
        for (const QString& l : lineas)
            r([&] {
                if (archivo)
                    archivo->PrintLine(l);
            });
        r([&] {
            if (archivo)
                archivo->Close();
        });
        Ruta = ruta;
    } catch (const SalirRutina&) {
    }
}

} // namespace printing
