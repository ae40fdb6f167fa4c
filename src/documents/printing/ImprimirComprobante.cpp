#include "documents/printing/ImprimirComprobante.h"

#include "documents/printing/AsientoComprobante.h"
#include "documents/printing/Comun.h"
#include "documents/printing/EjecutorReportes.h"
#include "documents/printing/ImpresoraComprobante.h"
#include "documents/printing/ModImprimeEnComandera.h"
#include "documents/printing/ReporteComprobante.h"

#include "app/Configuracion.h"
#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "data/SqlLiterals.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/sys/FileLookup.h"
#include "platform/ui/MsgBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QVariantList>

namespace printing {

namespace {

QString& programaDiferidos()
{
    static QString nombre;
    return nombre;
}

bool EnLista(const QString& valor, std::initializer_list<const char*> lista)
{
    for (const char* v : lista)
        if (Igual(valor, QLatin1String(v)))
            return true;
    return false;
}

bool EsCertificado(const QString& clave)
{
    return EnLista(clave.trimmed(), {"RETIGAN", "RETIBR", "RETIVA", "RETSUSS"});
}

// Everything one print job works with, as its steps leave it.
struct Trabajo {
    Trabajo(const QString& tc_, const QString& id_, const QString& complemento_, const QString& clave_,
            const QString& archivoFormulario_, bool sinFiltro_, QStringList& orden_, QString& formula_, int& destino_)
        : tc(tc_), id(id_), complemento(complemento_), clavePasada(clave_), archivoFormulario(archivoFormulario_),
          sinFiltro(sinFiltro_), orden(orden_), formula(formula_), destino(destino_)
    {
    }

    // As the caller passed them.
    QString tc, id, complemento, clavePasada, archivoFormulario;
    bool sinFiltro = false;
    QStringList& orden;
    QString& formula;
    int& destino;

    QString tipo;          // trimmed type
    QString clave;         // the working report key
    QString letra;
    ArchivosCopia archivos;
    QStringList formulas{QString()};
    bool electronico = false;
    bool stock = false;
    QString impresora;
    int copias = 0;
    int lineas = 0;
    QString destinoDefault;
    QString nombre, cuit;
    QString direccion, localidad, codigoPostal, telefono;

    void agregar(const QString& asignacion)
    {
        formulas.last() = asignacion;
        formulas.append(QString());
    }
    void unir(const QString& condicion)
    {
        formula = formula + (formula.trimmed().isEmpty() ? QString() : QStringLiteral(" AND ")) + condicion;
    }
    void orden0(const QString& campo)
    {
        if (orden.isEmpty())
            orden.append(campo);
        else
            orden[0] = campo;
    }
    QString codigoTipo() const { return maker::gFunciones().CodigoParaConsulta(tc, 4); }
    QString idLimpio() const { return id.trimmed(); }
    QString claveTipoLetra() const { return tc + QLatin1Char('-') + letra; }
    void elegir(const QString& nombreReporte, const QString& ignorarEstacion = {}, const QString& idDocumento = {})
    {
        QString n = nombreReporte;
        clave = NombreReporte(n, ignorarEstacion, archivos, idDocumento);
    }
};

// The record selection, sort field and report files of each document type. A condition that
// carries the complement is a statement of its own under the job's error handling, since that
// value must be a number.
void SeleccionPorTipo(Trabajo& t, const Rutina& r)
{
    const QString& tipo = t.tipo;
    const QString id = t.idLimpio();
    if (EnLista(tipo, {"OT", "PR", "RM", "FC", "NC", "NCFP", "ND", "FP", "NP", "GF", "TK", "TKFC", "REC"})) {
        t.unir(QStringLiteral(" {V_MV_CPTE.TC} = ") + TextoFormula(t.codigoTipo()));
        if (!t.sinFiltro)
            r([&] {
                t.unir(QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = ") + TextoFormula(id)
                       + QStringLiteral(" AND {V_MV_CPTE.IDCOMPLEMENTO} = ") + NumeroSinComillas(t.complemento)
                       + QStringLiteral(" AND {Aux_MV_CPte.USUARIO} = ") + TextoFormula(ClaveEstacionNueva()));
            });
        const bool segundoFormulario = Igual(t.clave.trimmed(), QStringLiteral("OT2"));
        t.elegir(t.claveTipoLetra(), QString(), id);
        if (segundoFormulario) {
            const auto segundo = [](const QString& archivo) { return archivo.left(archivo.size() - 4) + QStringLiteral("2.rpt"); };
            t.clave = segundo(t.clave);
            for (QString& a : t.archivos)
                a = segundo(a);
        }
    } else if (Igual(tipo, QStringLiteral("OP"))) {
        t.unir(QStringLiteral(" {V_MV_CPTE.TC} = ") + TextoFormula(t.codigoTipo()));
        if (!t.sinFiltro)
            t.unir(QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = ") + TextoFormula(id) + QStringLiteral(" "));
        t.orden0(QStringLiteral("+{V_Mv_CpteInsumos.Id}"));
        t.elegir(t.claveTipoLetra());
    } else if (Igual(tipo, QStringLiteral("PE"))) {
        t.orden0(QString());
        t.elegir(QStringLiteral("ParteConsumoPE"));
    } else if (Igual(tipo, QStringLiteral("IR"))) {
        t.unir(QStringLiteral(" {V_MV_STOCK.TC} = 'IR'"));
        if (!t.sinFiltro)
            t.unir(QStringLiteral("{V_MV_STOCK.IDCOMPROBANTE} = ") + TextoFormula(id) + QStringLiteral(" "));
        t.orden0(QString());
        t.elegir(QStringLiteral("IR-OC"));
    } else if (EnLista(tipo, {"PEC", "PECO", "PEBA", "PEBR"})) {
        if (Igual(tipo, QStringLiteral("PEC")) && Igual(t.destinoDefault, QStringLiteral("Impresora")))
            t.destino = Ejecutor().DestinoImpresora();
        t.unir(QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = ") + TextoFormula(id) + QStringLiteral(" AND {V_MV_CPTE.TC} = 'PE'"));
        t.elegir(Igual(tipo, QStringLiteral("PEC"))    ? QStringLiteral("COMANDA")
                 : Igual(tipo, QStringLiteral("PECO")) ? QStringLiteral("COMANDA_COCINA")
                 : Igual(tipo, QStringLiteral("PEBA")) ? QStringLiteral("COMANDA_BAR")
                                                       : QStringLiteral("COMANDA_BAR2"));
    } else if (Igual(tipo, QStringLiteral("T3"))) {
        if (!t.sinFiltro)
            t.formula = QStringLiteral("({v_mv_cpte.tc} = 'OT') and (") + QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = ")
                        + TextoFormula(id) + QStringLiteral(" ") + QStringLiteral(")");
        t.elegir(QStringLiteral("RP_MV_3ros"), app::gUsuarioAux);
    } else if (Igual(tipo, QStringLiteral("LQ"))) {
        t.formula = QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = ") + TextoFormula(id) + QStringLiteral(" AND {V_MV_CPTE.TC} = 'OT'");
        t.elegir(QStringLiteral("RP_Liq_Com"), app::gUsuarioAux);
    } else if (EnLista(tipo, {"STK5", "STK7"})) {
        if (!Igual(t.clave, QStringLiteral("STK5CLIENTE")))
            t.elegir(t.claveTipoLetra());
    } else if (Igual(tipo, QStringLiteral("OPG"))) {
        t.formula = QStringLiteral("{V_MV_CPTE.TC} = ") + TextoFormula(t.codigoTipo());
        if (EsCertificado(t.clave)) {
            t.elegir(t.claveTipoLetra());
            if (!t.sinFiltro)
                t.unir(QStringLiteral(" {V_MV_CPTE.IDCOMPROBANTE} = ") + TextoFormula(id)
                       + QStringLiteral(" and {AUX_MV_CPTE.USUARIO} = ") + TextoFormula(app::gUsuarioAux));
        } else {
            if (!t.sinFiltro)
                t.unir(QStringLiteral(" {V_MV_CPTE.IDCOMPROBANTE} = ") + TextoFormula(id));
            // A payment order printed under its own key still gets the forms of its type and
            // letter, so that each copy has a form to print.
            t.elegir(t.claveTipoLetra());
        }
    } else if (EnLista(tipo, {"PG", "PGFP"})) {
        t.formula.clear();
        if (EsCertificado(t.clave)) {
            t.unir(QStringLiteral("{AUX_MV_CPTE.TC} = ") + TextoFormula(t.codigoTipo()));
            t.unir(QStringLiteral("{AUX_MV_CPTE.USUARIO} = ") + TextoFormula(app::gUsuarioAux));
            if (!t.sinFiltro)
                r([&] {
                    t.unir(QStringLiteral(" {AUX_MV_CPTE.IDCOMPROBANTE} = ") + TextoFormula(id)
                           + QStringLiteral(" AND {AUX_MV_CPTE.IDCOMPLEMENTO} = ") + NumeroSinComillas(t.complemento));
                });
            t.elegir(QStringLiteral("LiqOPG"));
        } else {
            t.unir(QStringLiteral("{V_MV_CPTE.TC} = ") + TextoFormula(t.codigoTipo()));
            if (!t.sinFiltro)
                t.unir(QStringLiteral(" {V_MV_CPTE.IDCOMPROBANTE} = ") + TextoFormula(id));
            t.elegir(t.clave);
        }
    } else if (EnLista(tipo, {"CB", "CBCT", "CBFP"})) {
        t.orden = QStringList{QString()};
        t.unir(QStringLiteral(" {AUX_MV_CPTE.TC} = ") + TextoFormula(t.codigoTipo()));
        r([&] {
            t.unir(QStringLiteral(" {AUX_MV_CPTE.IDCOMPROBANTE} = ") + TextoFormula(id)
                   + QStringLiteral(" AND {AUX_MV_CPTE.IDCOMPLEMENTO} = ") + NumeroSinComillas(t.complemento));
        });
        t.unir(QStringLiteral(" {AUX_MV_CPTE.USUARIO} = ") + TextoFormula(app::gUsuarioAux));
        t.elegir(t.claveTipoLetra());
    } else if (Igual(tipo, QStringLiteral("AutOt"))) {
        t.unir(QStringLiteral(" {V_MV_CPTE.TC} = ") + TextoFormula(maker::gFunciones().CodigoParaConsulta(QStringLiteral("OT"), 4)));
        if (!t.sinFiltro)
            r([&] {
                t.unir(QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = ") + TextoFormula(id)
                       + QStringLiteral(" AND {V_MV_CPTE.IDCOMPLEMENTO} = ") + NumeroSinComillas(t.complemento)
                       + QStringLiteral(" AND {Aux_MV_CPte.USUARIO} = ") + TextoFormula(ClaveEstacionNueva()));
            });
        t.orden0(QStringLiteral("+{Aux_Mv_Cpte.ID}"));
        t.elegir(QStringLiteral("AutOT"));
        t.archivos.fill(t.clave);
    } else if (EnLista(tipo, {"RMC", "OC", "FCC", "NCC", "LNCC", "NCCP", "NDC", "LNDC", "FPC", "LQCO"})) {
        t.elegir(t.claveTipoLetra());
        t.unir(QStringLiteral("{C_MV_CPTE.IDCOMPROBANTE} = ") + TextoFormula(id) + QStringLiteral(" AND {C_MV_CPTE.TC} = ")
               + TextoFormula(tipo));
    }
}

// Splits "printer|port" and hands both to the runner.
void ElegirImpresora(const Trabajo& t)
{
    const QString texto = t.impresora.trimmed();
    QString primero, segundo;
    if (!texto.isEmpty()) {
        const qsizetype barra = texto.indexOf(QLatin1Char('|'));
        primero = (barra >= 0 ? texto.left(barra) : texto).trimmed();
        segundo = barra >= 0 ? texto.mid(barra + 1).trimmed() : QString();
    }
    EjecutorReportes& e = Ejecutor();
    e.ImpresoraControlador(primero);
    e.ImpresoraNombre(primero);
    e.ImpresoraPuerto(segundo);
}

void AvisoFormulario(const QString& archivo)
{
    ui::MsgBox(QStringLiteral("No se encuentra el Formulario ") + archivo, ui::vbInformation + ui::vbOKOnly,
               QStringLiteral("Atención"));
}

// A form the dispatch may print: a file of that name, whatever its letter case.
bool FormularioEncontrado(const QString& archivo)
{
    const QString r = RutaEnCarpetaReportes(archivo);
    if (r.isEmpty())
        return false;
    if (QFileInfo(sys::resolvePath(r)).isFile())
        return true;
    // A bare report name is a file of the report folder with the extension ".rpt".
    return !r.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive)
           && QFileInfo(sys::resolvePath(r + QStringLiteral(".rpt"))).isFile();
}

void Imprimir(const Trabajo& t, const QString& reporte, const QVariantList& formulas, const QString& sub1 = {},
              const QString& sub3 = {})
{
    QVariantList cinco = formulas;
    while (cinco.size() < 5)
        cinco.append(QVariant());
    Ejecutor().Imprimir(reporte, t.orden, t.formula, app::gConexionReportes, cinco, sub1, QString(), sub3);
}

QVariantList FormulasDireccion(const Trabajo& t)
{
    return {QStringLiteral("Empresa='") + app::Cfg(QStringLiteral("Nombre")) + QStringLiteral("'"), t.direccion,
            t.localidad, t.codigoPostal, t.telefono};
}

const std::initializer_list<const char*> kTiposConSubreportes = {"RMC", "OC", "FCC", "NCC", "LNCC", "NDC", "LNDC", "FPC"};

// The copies, each with its own form, or the one file the caller named, printed once.
void ImprimirCopias(const Trabajo& t, const Rutina& r)
{
    EjecutorReportes& e = Ejecutor();
    const bool tercerosOLiquidacion = EnLista(t.tipo, {"T3", "LQ"});
    const QString archivoFormulario = t.archivoFormulario.trimmed();
    if (archivoFormulario.isEmpty() || Igual(archivoFormulario, QStringLiteral("Todos"))) {
        int indice = 0;
        QString ultimo;
        QString rotulo;
        for (int copia = 1; copia <= t.copias; ++copia) {
            r([&] {
                if (e.Destino() == e.DestinoImpresora())
                    ElegirImpresora(t);
            });
            indice = std::min(indice + 1, 4);
            const QString formulario = t.archivos[size_t(indice - 1)];
            const bool imprimeClave = EnLista(t.clavePasada.trimmed(), {"RETIGAN", "RETIBR", "RETIVA", "RETSUSS", "STK5CLIENTE"});
            // An empty form stands for the report key itself with the kinds that print it.
            const bool encontrado = FormularioEncontrado(formulario) || (formulario.isEmpty() && imprimeClave);
            if (tercerosOLiquidacion) {
                if (!encontrado)
                    AvisoFormulario(formulario);
                else
                    r([&] { Imprimir(t, formulario, FormulasDireccion(t)); });
            } else if (!encontrado) {
                AvisoFormulario(formulario);
            } else if (e.Destino() == e.DestinoVentana() && !ultimo.isEmpty() && Igual(formulario, ultimo)) {
                // The preview shows each run of equal forms once.
            } else if (EnLista(t.tc, kTiposConSubreportes)) {
                r([&] { Imprimir(t, formulario, {}, QStringLiteral("RP_CPTESER"), QStringLiteral("RP_CpteObs")); });
            } else if (imprimeClave) {
                r([&] { Imprimir(t, t.clave, {}); });
            } else if (EnLista(t.tipo, {"OPG", "PG"})) {
                r([&] {
                    const bool conSubreporte = Igual(app::Cfg(QStringLiteral("ImpresionPagosConSubReporte")).trimmed(),
                                                     QStringLiteral("SI"));
                    Imprimir(t, formulario, {}, conSubreporte ? QStringLiteral("OPGSR") : QString());
                });
            } else if (Igual(t.tipo, QStringLiteral("OP"))) {
                r([&] { Imprimir(t, formulario, {}, QStringLiteral("opSub")); });
            } else {
                rotulo = copia == 1 ? QStringLiteral("ORIGINAL") : copia == 2 ? QStringLiteral("DUPLICADO")
                                                                              : QStringLiteral("TRIPLICADO");
                if (t.electronico) {
                    r([&] {
                        const auto cfg = [](const char* clave) { return app::Cfg(QLatin1String(clave)).trimmed(); };
                        const QString encabezado = cfg("CALLE") + QLatin1Char(' ') + cfg("NUMERO") + QStringLiteral(" (")
                                                   + cfg("CPOSTAL") + QStringLiteral(") ") + cfg("Localidad")
                                                   + QStringLiteral(" - ") + cfg("PROVINCIA") + QStringLiteral(" Tel:")
                                                   + cfg("TELEFONO");
                        const QString brutos = QStringLiteral("Ingresos Brutos: ") + cfg("NROINGRESOSBRUTOS");
                        const QString inicio = QStringLiteral("Inicio de Actividades: ") + cfg("INICIOACTIVIDADES");
                        Imprimir(t, formulario,
                                 {QStringLiteral("NombreEmpresa='") + t.nombre + QStringLiteral("'"),
                                  QStringLiteral("Localidad='") + brutos + QStringLiteral("'"),
                                  QStringLiteral("Direccion='") + inicio + QStringLiteral("'"),
                                  QStringLiteral("Encabezado='") + encabezado + QStringLiteral("'"),
                                  QStringLiteral("CodigoPostal='") + rotulo + QStringLiteral("'")});
                    });
                } else {
                    r([&] {
                        Imprimir(t, formulario,
                                 {QVariant(), QVariant(), QVariant(),
                                  QStringLiteral("Encabezado = '") + rotulo + QStringLiteral("'"), QVariant()});
                    });
                }
            }
            ultimo = formulario;
        }
        return;
    }

    if (!FormularioEncontrado(t.archivoFormulario)) {
        AvisoFormulario(t.archivoFormulario);
        return;
    }
    if (tercerosOLiquidacion)
        r([&] { Imprimir(t, t.archivoFormulario, FormulasDireccion(t)); });
    else if (EnLista(t.tc, kTiposConSubreportes))
        r([&] { Imprimir(t, t.archivoFormulario, {}, QStringLiteral("RP_CPTESER"), QStringLiteral("RP_CpteObs")); });
    else if (EnLista(t.clave.trimmed(), {"RETIGAN", "RETIBR", "RETIVA", "STK5CLIENTE"}))
        r([&] { Imprimir(t, t.archivoFormulario, {}); });
    else
        r([&] { Imprimir(t, t.clave, {}); });
}

} // namespace

void EstablecerProgramaComprobantesDiferidos(const QString& nombreArchivo) { programaDiferidos() = nombreArchivo.trimmed(); }

void ImprimirComprobante(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                         const QString& ClaveReporte, QStringList& Orden, QString& Formula,
                         const QStringList& FormulasDocumento, int& DestinoImpresion, bool SinFiltroComprobante,
                         const QString& FechaComprobante, const QString& ArchivoFormulario, bool& EsContable,
                         bool UnaCopia)
{
    Trabajo t(TC, IdComprobante, IdComplemento, ClaveReporte, ArchivoFormulario, SinFiltroComprobante, Orden, Formula,
              DestinoImpresion);
    t.tipo = TC.trimmed();
    t.clave = ClaveReporte;
    data::DB_Dll& db = data::gDB();
    maker::Funciones& f = maker::gFunciones();
    EjecutorReportes& e = Ejecutor();
    const Rutina r = Rutina::ConDialogo(QStringLiteral("ImprimirComprobante"));
    // Once its formulas are with the shared runner the job ends its print whichever way it is
    // left, so that the next print of the process does not carry them.
    struct FinDelTrabajo {
        EjecutorReportes& e;
        bool pendiente = false;
        ~FinDelTrabajo()
        {
            if (!pendiente)
                return;
            try {
                e.FinImpresion(30);
            } catch (...) {
            }
        }
    } fin{e};
    const auto sistema = [&](const char* cual) {
        return db.ExisteEnTabla(QStringLiteral("V_TA_CPTE"), TC, QStringLiteral("CODIGO"), nullptr, 8,
                                QStringLiteral("CODIGO=") + data::ComillasSQL(TC) + QStringLiteral(" AND SISTEMA='")
                                    + QLatin1String(cual) + QStringLiteral("'"),
                                true);
    };

    try {
        r([&] {
            if (sistema("CONTABLE") || EnLista(TC, {"NCPE", "RN"}))
                EsContable = true;
        });
        r([&] { t.stock = sistema("STOCK"); });
        if (EsContable) {
            r([&] {
                ImprimeAsientoComprobante(TC, IdComprobante, FechaComprobante,
                                          Igual(ArchivoFormulario.trimmed(), QStringLiteral("Asientos con Centro de Costo")));
            });
            return;
        }

        // The company header, from the document's business unit or the configuration.
        QString unidad;
        if (EnLista(TC, {"OT", "PR", "RM", "FC", "NC", "NCFP", "ND", "FP", "NP", "GF", "TK", "TKFC", "CB", "CBFP", "CBCT",
                         "OPG", "PG", "REC"}))
            r([&] {
                ado::Recordset rs;
                db.AbrirRecordset(QStringLiteral("Select UNegocio from v_mv_cpte WHERE TC = ? AND IDCOMPROBANTE = ?"),
                                  QVariantList{TC, IdComprobante}, rs, nullptr, 0, 1, -1, true);
                unidad = (rs.State() == 0 || rs.Eof()) ? QString() : TextoCampo(rs, QStringLiteral("UNegocio"));
                db.CierraRecordset(rs);
            });
        r([&] { DatosUnidadNegocio(unidad, t.nombre, t.cuit); });
        t.formulas = QStringList{QString()};

        const auto direccion = [] {
            return QStringLiteral("Direccion = '") + app::Cfg(QStringLiteral("CALLE")) + QLatin1Char(' ')
                   + app::Cfg(QStringLiteral("NUMERO")) + QStringLiteral("  ") + app::Cfg(QStringLiteral("PISO"))
                   + QLatin1Char(' ') + app::Cfg(QStringLiteral("Departamento")) + QStringLiteral("'");
        };
        const auto localidad = [] { return QStringLiteral("Localidad= '") + app::Cfg(QStringLiteral("LOCALIDAD")) + QStringLiteral("'"); };
        const auto postal = [] { return QStringLiteral("CodigoPostal= '") + app::Cfg(QStringLiteral("CPOSTAL")) + QStringLiteral("'"); };
        const auto telefono = [] {
            return QStringLiteral("Telefono= 'Telefono:") + app::Cfg(QStringLiteral("TELEFONO")).trimmed() + QStringLiteral("'");
        };
        if (!Igual(TC, QStringLiteral("IR")) && !t.stock) {
            r([&] { t.agregar(QStringLiteral("NombreEmpresa = '") + t.nombre + QStringLiteral("'")); });
            r([&] { t.agregar(direccion()); });
            r([&] { t.agregar(localidad()); });
            r([&] { t.agregar(postal()); });
            r([&] { t.agregar(telefono()); });
        }
        if (!t.stock) {
            r([&] { t.direccion = direccion(); });
            r([&] { t.localidad = localidad(); });
            r([&] { t.codigoPostal = postal(); });
            r([&] { t.telefono = telefono(); });
        }
        if (!EnLista(ClaveReporte.trimmed(), {"STK5", "STK7", "RMC", "STK5CLIENTE"}) && !EnLista(TC, {"T3", "IR"})
            && !t.stock) {
            r([&] {
                t.agregar(QStringLiteral("Condicion IVA= 'IVA:")
                          + db.DatosTabla(QStringLiteral("TA_CONDIVA"), app::Cfg(QStringLiteral("CONDIVA")),
                                          QStringLiteral("DESCRIPCION"), QStringLiteral("Codigo"), 8, QString(), true, false)
                                .toString()
                          + QStringLiteral("'"));
            });
            r([&] { t.agregar(QStringLiteral("CUIT= 'CUIT:") + t.cuit + QStringLiteral("'")); });
        }
        if (!t.stock)
            for (const QString& asignacion : FormulasDocumento)
                t.agregar(asignacion);

        // Printer, copies and default destination.
        r([&] {
            t.letra = IdComprobante.mid(12, 1);
            QString usuario;
            ObtieneImpresoraComprobante(Igual(TC, QStringLiteral("PEC")) ? QStringLiteral("PE") : TC, t.letra, t.impresora,
                                        t.copias, t.lineas, t.destinoDefault, usuario);
        });
        r([&] {
            if (db.ExisteEnTabla(QStringLiteral("V_MV_CPTE_ELECTRONICOS"), TC, QStringLiteral("TC"), nullptr, 8,
                                 QStringLiteral(" TC=") + data::ComillasSQL(TC) + QStringLiteral(" AND IDCOMPROBANTE=")
                                     + data::ComillasSQL(IdComprobante),
                                 true)) {
                t.copias = int(f.TextoAMoneda(app::Cfg(QStringLiteral("copias_efactura"))).rounded(0).raw()
                               / vb::Currency::Scale);
                if (t.copias == 0)
                    t.copias = 1;
                t.electronico = true;
            }
        });
        if (UnaCopia)
            t.copias = 1;

        if (t.stock) {
            r([&] { t.unir(QStringLiteral(" {V_MV_STOCK.TC} = ") + TextoFormula(TC)); });
            if (!SinFiltroComprobante)
                r([&] { t.unir(QStringLiteral("{V_MV_STOCK.IDCOMPROBANTE} = ") + TextoFormula(IdComprobante.trimmed()) + QStringLiteral(" ")); });
            t.orden0(QString());
            r([&] { t.elegir(QStringLiteral("STK5")); });
        }
        SeleccionPorTipo(t, r);

        // How an invoice was paid, at its foot.
        if (EnLista(TC, {"FC", "FP"}))
            r([&] {
                vb::Currency efectivo, tarjeta;
                QString textoEfectivo, textoTarjeta;
                MediosDePagoComprobante(TC, IdComprobante, efectivo, tarjeta, textoEfectivo, textoTarjeta);
                t.agregar(QStringLiteral("PieDePagina = 'Su pago: ") + textoEfectivo + QLatin1Char(' ') + efectivo.toString()
                          + QLatin1Char(' ') + textoTarjeta + QLatin1Char(' ')
                          + (tarjeta.isZero() ? QString() : tarjeta.toString()) + QStringLiteral("'"));
            });
        fin.pendiente = true;
        r([&] { e.AsignarFormulas(t.formulas, 0); });

        r([&] {
            if (DestinoImpresion == -1) {
                if (Igual(t.destinoDefault, QStringLiteral("Pantalla")) || Igual(t.destinoDefault, QStringLiteral("Ninguno")))
                    DestinoImpresion = e.DestinoVentana();
                else if (Igual(t.destinoDefault, QStringLiteral("Impresora")))
                    DestinoImpresion = e.DestinoImpresora();
                else if (Igual(t.destinoDefault, QStringLiteral("E-M@ail")))
                    DestinoImpresion = e.DestinoEmail();
            }
            if (DestinoImpresion == -1)
                DestinoImpresion = 0;
            e.Destino(DestinoImpresion);
        });
        r([&] {
            if (e.Destino() == e.DestinoImpresora())
                ElegirImpresora(t);
        });
        if (t.copias == 0)
            t.copias = 1;

        const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        const bool diferidos = !programaDiferidos().isEmpty() && Igual(programa, programaDiferidos());
        const bool sinImprimir = Igual(t.destinoDefault, QStringLiteral("Selectivo"))
                                 || (Igual(t.destinoDefault, QStringLiteral("Controlador Fiscal:")) && !diferidos);
        if (!sinImprimir) {
            if (t.destinoDefault.contains(QStringLiteral("Comandera"), Qt::CaseInsensitive)) {
                r([&] {
                    if (TC.startsWith(QStringLiteral("PE"), Qt::CaseInsensitive))
                        ImprimeEnComandera(QStringLiteral("PE"), IdComprobante, t.destinoDefault,
                                           Igual(TC, QStringLiteral("PECO")), EnLista(TC, {"PEBA", "PEBR"}));
                    else
                        ImprimeEnComandera(TC, IdComprobante, t.destinoDefault, false, false);
                });
            } else {
                ImprimirCopias(t, r);
            }
        }
        r([&] {
            e.FinImpresion(30);
            fin.pendiente = false;
        });
    } catch (const SalirRutina&) {
    }
}

} // namespace printing
