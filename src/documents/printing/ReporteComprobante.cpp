#include "documents/printing/ReporteComprobante.h"

#include "documents/printing/Comun.h"

#include "app/Configuracion.h"
#include "data/DB_Dll.h"
#include "data/SqlLiterals.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/sys/FileLookup.h"
#include "platform/ui/MsgBox.h"

#include <QFileInfo>

namespace printing {

namespace {

// Dir(path): a file of that name, whatever its letter case.
bool EnCarpeta(const QString& ruta)
{
    const QString r = RutaEnCarpetaReportes(ruta);
    if (r.isEmpty())
        return false;
    return QFileInfo(sys::resolvePath(r)).isFile();
}

QString SistemaDe(const QString& codigo)
{
    return data::gDB()
        .DatosTabla(QStringLiteral("V_TA_CPTE"), codigo, QStringLiteral("SISTEMA"), QStringLiteral("Codigo"), 8,
                    QString(), true, false)
        .toString();
}

void AvisoFaltante(const QString& candidato, const QString& codigo, const QString& carpeta)
{
    ui::MsgBox(QStringLiteral("No se encuentra el Archivo ") + candidato + QStringLiteral(" (") + codigo
                   + QStringLiteral(")") + QStringLiteral(" por favor verifique la configuración de Reportes")
                   + QStringLiteral("\r\n") + QStringLiteral(" Se tomara en su lugar el formulario ") + carpeta
                   + codigo + QStringLiteral(".rpt"),
               ui::vbCritical + ui::vbOKOnly, QStringLiteral("Aviso al Operador"));
}

// A row of TA_REPORTES by its name, left open in `rs`; false when there is none.
bool FilaReporte(const QString& nombre, ado::Recordset& rs)
{
    data::gDB().AbrirRecordset(QStringLiteral("SELECT * FROM TA_REPORTES  with(nolock)  WHERE NOMBRE = ?"),
                               QVariantList{nombre}, rs, nullptr, 0, 1, -1, true);
    return rs.State() != 0 && !rs.Eof();
}

// The unit's report folder's file, when it can be read.
QString EnCarpetaDe(const QString& carpeta, const QString& archivo)
{
    const QString ruta = RutaEnCarpetaReportes(maker::gFunciones().CarpetaConBarra(sys::toInternalSeparators(carpeta))
                                               + archivo);
    return ArchivoLegible(ruta) ? ruta : QString();
}

} // namespace

QString ArchivoReporte(QString& Archivo, const QString& Codigo)
{
    const QString carpeta = CarpetaReportes();
    QString candidato = Archivo;
    try {
        if (candidato.isEmpty()) {
            candidato = carpeta + Codigo + QStringLiteral(".rpt");
            if (!EnCarpeta(candidato)) {
                const qsizetype largo = Codigo.size();
                const auto guionEn = [&](qsizetype posicion) { return Codigo.mid(posicion - 1, 1) == QLatin1String("-"); };
                if ((largo == 4 && guionEn(3)) || (largo == 5 && guionEn(4)) || (largo == 6 && guionEn(5))) {
                    candidato = carpeta + Codigo.left(largo - 2) + QStringLiteral(".RPT");
                    if (!EnCarpeta(candidato))
                        candidato.clear();
                } else {
                    candidato = Igual(SistemaDe(Codigo).trimmed(), QStringLiteral("Compras"))
                                    ? carpeta + QStringLiteral("CpteCompras.RPT")
                                    : QString();
                }
                if (candidato.isEmpty()) {
                    const qsizetype guion = Codigo.indexOf(QLatin1Char('-'));
                    const QString tipo = guion >= 0 ? Codigo.left(guion) : Codigo;
                    if (Igual(SistemaDe(tipo).trimmed(), QStringLiteral("Compras")))
                        candidato = carpeta + QStringLiteral("CpteCompras.RPT");
                }
            }
        }
        if (!candidato.trimmed().endsWith(QLatin1String(".RPT"), Qt::CaseInsensitive))
            candidato = carpeta + candidato + QStringLiteral(".rpt");
        // A relative name is one of the report folder, wherever the program was started from.
        candidato = RutaEnCarpetaReportes(candidato);
        if (!ArchivoLegible(candidato)) {
            AvisoFaltante(candidato, Codigo, carpeta);
            candidato = carpeta + Codigo + QStringLiteral(".rpt");
        }
    } catch (const vb::VbError&) {
        // The choice goes on with what it has; the print reports a file it cannot read.
    }
    Archivo = candidato;
    return candidato;
}

QString NombreReporte(QString& Nombre, const QString& IgnorarEstacion, ArchivosCopia& Archivos,
                      const QString& IdComprobante)
{
    maker::Funciones& f = maker::gFunciones();
    data::DB_Dll& db = data::gDB();
    const Rutina r = Rutina::ConDialogo(QStringLiteral("NombreReporte$"));
    QString resultado;
    QString tipo, nombrePlano;
    bool electronico = false;
    ado::Recordset rs;
    const auto resolver = [](const QVariant& archivo, const QString& codigo) {
        QString a = archivo.toString();
        return ArchivoReporte(a, codigo);
    };
    try {
        r([&] {
            const qsizetype guion = Nombre.indexOf(QLatin1Char('-'));
            tipo = guion >= 0 ? Nombre.left(guion) : QString();
        });
        r([&] {
            electronico = db.ExisteEnTabla(QStringLiteral("V_MV_CPTE_ELECTRONICOS"), tipo, QStringLiteral("TC"), nullptr, 8,
                                           QStringLiteral(" TC=") + data::ComillasSQL(tipo)
                                               + QStringLiteral(" AND IDCOMPROBANTE=")
                                               + data::ComillasSQL(IdComprobante.trimmed()),
                                           true);
        });
        nombrePlano = Nombre;
        r([&] {
            if (IgnorarEstacion.trimmed().isEmpty())
                Nombre = ClaveEstacionNueva() + QLatin1Char('|') + Nombre;
        });

        bool propia = false, general = false;
        r([&] { propia = FilaReporte(Nombre.trimmed(), rs); });
        if (!propia)
            r([&] { general = FilaReporte(nombrePlano.trimmed(), rs); });
        if (propia) {
            r([&] { resultado = resolver(Campo(rs, QStringLiteral("Archivo")), nombrePlano); });
            r([&] { Archivos[0] = resolver(Campo(rs, QStringLiteral("Archivo")), nombrePlano); });
            r([&] { Archivos[1] = resolver(Campo(rs, QStringLiteral("Archivo2")), nombrePlano); });
            r([&] { Archivos[2] = resolver(Campo(rs, QStringLiteral("Archivo3")), nombrePlano); });
            r([&] { Archivos[3] = resolver(Campo(rs, QStringLiteral("Archivo4")), nombrePlano); });
        } else if (general) {
            r([&] { resultado = resolver(Campo(rs, QStringLiteral("Archivo")), nombrePlano); });
            r([&] { Archivos[0] = resolver(Campo(rs, QStringLiteral("Archivo")), nombrePlano); });
            const QString columnas[] = {QStringLiteral("Archivo2"), QStringLiteral("Archivo3"), QStringLiteral("Archivo4")};
            for (int i = 1; i < 4; ++i)
                r([&] {
                    const QString valor = TextoCampo(rs, columnas[i - 1]);
                    Archivos[i] = valor.isEmpty() ? Archivos[i - 1] : resolver(valor, nombrePlano);
                });
        } else {
            bool liquidacion = false;
            if (Igual(nombrePlano, QStringLiteral("LiqOpg")))
                r([&] {
                    db.AbrirRecordset(QStringLiteral("SELECT * FROM TA_REPORTES  with(nolock)  WHERE NOMBRE = 'OPG-X' "
                                                     "OR NOMBRE = 'PG-X' ORDER BY NOMBRE"),
                                      rs, nullptr, 0, 1, -1, true);
                    liquidacion = rs.State() != 0 && !rs.Eof();
                });
            if (liquidacion) {
                r([&] { resultado = resolver(Campo(rs, QStringLiteral("Archivo")), nombrePlano); });
                const QString columnas[] = {QStringLiteral("Archivo"), QStringLiteral("Archivo2"),
                                            QStringLiteral("Archivo3"), QStringLiteral("Archivo4")};
                for (int i = 0; i < 4; ++i)
                    r([&] { Archivos[i] = resolver(Campo(rs, columnas[i]), nombrePlano); });
            } else {
                r([&] {
                    resultado = resolver(QString(), nombrePlano);
                    Archivos.fill(resultado);
                });
            }
        }
        db.CierraRecordset(rs);

        // "R" delivery notes take the unit's own form, or the company's.
        const QString id = IdComprobante.trimmed();
        if (Igual(tipo.trimmed(), QStringLiteral("RM")) && Igual(id.right(1), QStringLiteral("R"))) {
            QString unidad;
            r([&] {
                unidad = db.DatosTabla(QStringLiteral("V_MV_CPTE"), IdComprobante, QStringLiteral("UNEGOCIO"),
                                       QStringLiteral("IDCOMPROBANTE"), 8,
                                       QStringLiteral(" TC='RM' AND IDCOMPROBANTE=") + data::ComillasSQL(IdComprobante),
                                       true, false)
                             .toString();
            });
            if (!unidad.trimmed().isEmpty()) {
                QString rutaUnidad;
                bool filaUnidad = false;
                r([&] {
                    db.AbrirRecordset(QStringLiteral("SELECT * FROM V_TA_UNIDADNEGOCIO WHERE CODIGO=?"),
                                      QVariantList{f.CodigoParaConsulta(unidad, 4)}, rs, nullptr, 0, 1, -1, true);
                    filaUnidad = rs.State() != 0 && !rs.Eof();
                    if (filaUnidad)
                        rutaUnidad = TextoCampo(rs, QStringLiteral("ruta_reporte")).trimmed();
                });
                db.CierraRecordset(rs);
                if (filaUnidad && !rutaUnidad.isEmpty()) {
                    r([&] {
                        const QString ruta = EnCarpetaDe(rutaUnidad, QStringLiteral("RM-R.rpt"));
                        if (!ruta.isEmpty())
                            Archivos.fill(ruta);
                    });
                } else {
                    r([&] {
                        const QString carpeta = app::Cfg(QStringLiteral("RUTA_FORMULARIOS_EFACTURA")).trimmed();
                        if (carpeta.isEmpty())
                            return;
                        const QString ruta = EnCarpetaDe(carpeta, QStringLiteral("RM-R.rpt"));
                        if (!ruta.isEmpty()) {
                            resultado = ruta;
                            Archivos.fill(ruta);
                        }
                    });
                }
            }
        }

        // Electronic documents print on the forms of their point of sale's unit, or the company's.
        if (electronico) {
            QString formularios;
            r([&] {
                if (!id.isEmpty()) {
                    db.AbrirRecordset(QStringLiteral("SELECT * FROM V_TA_UNIDADNEGOCIO WHERE LTRIM(PDV)=?"),
                                      QVariantList{id.left(4).trimmed()}, rs, nullptr, 0, 1, -1, true);
                    if (rs.State() != 0 && !rs.Eof() && Marcado(Campo(rs, QStringLiteral("usaefc"))))
                        formularios = TextoCampo(rs, QStringLiteral("ruta_reporte")).trimmed();
                    db.CierraRecordset(rs);
                }
                if (formularios.isEmpty())
                    formularios = app::Cfg(QStringLiteral("RUTA_FORMULARIOS_EFACTURA")).trimmed();
            });
            if (!formularios.isEmpty())
                r([&] {
                    QString archivo = f.CarpetaConBarra(sys::toInternalSeparators(formularios)) + QStringLiteral("e")
                                      + nombrePlano + QStringLiteral(".RPT");
                    resultado = ArchivoReporte(archivo, nombrePlano);
                    Archivos.fill(resultado);
                });
        }
    } catch (const SalirRutina&) {
    }
    db.CierraRecordset(rs);
    return resultado;
}

} // namespace printing
