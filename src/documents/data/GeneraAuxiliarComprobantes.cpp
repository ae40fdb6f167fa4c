#include "documents/data/GeneraAuxiliarComprobantes.h"

#include "documents/data/ConstructorComprobantes.h"

#include "app/Configuracion.h"
#include "app/ManejarError.h"
#include "app/SentenciasSQL.h"
#include "data/DB_Dll.h"
#include "data/SqlLiterals.h"
#include "platform/ado/SqlTokens.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/ServiciosSistema.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"

#include <QRegularExpression>

namespace docdata {

namespace detail {

namespace {

const QString kRutina = QStringLiteral("GeneraAuxiliarComprobantes");

bool gCancelacion = false;

[[noreturn]] void tiposNoCoinciden(const QString& que)
{
    throw vb::VbError(13, QStringLiteral("No coinciden los tipos: ") + que, kRutina);
}

// A whole number written in a list or a bound: digits with an optional sign.
std::optional<qint64> entero(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]{1,18}$"));
    const QString t = texto.trimmed();
    if (!re.match(t).hasMatch())
        return std::nullopt;
    return t.toLongLong();
}

// A number as SQL reads it, bound as a whole number when it is one.
QVariant numeroSql(const QString& texto)
{
    if (const auto n = entero(texto))
        return QVariant(*n);
    if (!data::EsNumeroSQL(texto))
        tiposNoCoinciden(texto);
    return QVariant(texto.trimmed().toDouble());
}

// The number with which a text begins, 0 when none.
QVariant numeroInicial(const QString& texto)
{
    const QString t = data::TextoNumero(texto).trimmed();
    if (const auto n = entero(t))
        return QVariant(*n);
    return QVariant(t.toDouble());
}

// The identifiers of a list written as SQL writes one: each between apostrophes (a doubled
// apostrophe inside stands for one), separated by commas; an entry without apostrophes is taken
// as written, trimmed. A comment between the entries is no part of them.
QVariantList identificadoresDeLista(const QString& lista)
{
    const ado::SqlScan scan = ado::scanSql(lista);
    if (!scan.complete)
        tiposNoCoinciden(lista);
    QVariantList ids;
    std::vector<const ado::SqlToken*> entrada;   // the significant tokens of one entry
    auto terminar = [&] {
        if (entrada.empty())
            tiposNoCoinciden(lista);
        const ado::SqlToken& primera = *entrada.front();
        if (primera.kind == ado::SqlToken::Literal) {
            if (entrada.size() != 1)
                tiposNoCoinciden(lista);
            ids << primera.literalValue();
        } else {
            const ado::SqlToken& ultima = *entrada.back();
            ids << lista.mid(primera.position, ultima.position + ultima.text.size() - primera.position);
        }
        entrada.clear();
    };
    for (const ado::SqlToken& t : scan.tokens) {
        if (!t.significant())
            continue;
        if (t.isOperator(QLatin1String(",")))
            terminar();
        else
            entrada.push_back(&t);
    }
    terminar();
    return ids;
}

QString marcas(qsizetype n)
{
    QStringList m;
    for (qsizetype k = 0; k < n; ++k)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

bool verdadero(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return false;
    return vb::CBool(v);
}

} // namespace

bool CancelacionPedida()
{
    return gCancelacion;
}

void OlvidarCancelacion()
{
    gCancelacion = false;
}

// ---------------------------------------------------------------------------------------------

void FilaNueva::agregar(const QString& columna, const QVariant& valor)
{
    columnas_ << columna;
    valores_ << valor;
}

QString FilaNueva::sentencia() const
{
    // The row's own pairs: the shared list belongs to the statement another routine is building.
    std::vector<app::CampoValor> campos;
    for (const QString& c : columnas_)
        campos.push_back(app::CampoValor{c, QStringLiteral("?")});
    QString sql = QStringLiteral("INSERT INTO AUX_MV_CPTE ");
    app::ArmarCamposValores(sql, campos, true);
    return sql;
}

ConstructorComprobantes::ConstructorComprobantes(const QString& tc, qint16 filasTitulo, const QString& idTarea)
    : TC(tc), IdTarea(idTarea), FilasTitulo(filasTitulo),
      pasos([](const vb::VbError& e, int, const QString&) { return app::ManejarError(e, 18, kRutina); })
{
    // An overflow and a call the object does not take go on unasked; nothing goes on once the
    // build's transaction is gone.
    pasos.PassingOver({6, 401}).BeforeGoingOn([this] { seguirEnLaTransaccion(); });
}

QString ConstructorComprobantes::claveEstacion()
{
    return maker::gSistema().NombreEquipo() + u'|' + maker::gSistema().UsuarioWindows();
}

void ConstructorComprobantes::seguirEnLaTransaccion() const
{
    if (transaccion)
        transaccion->RequireIntact();
}

void ConstructorComprobantes::ejecutar(const QString& sql, const QVariantList& valores) const
{
    data::DB_Dll& db = data::gDB();
    db.EjecutaConsultaSQL(sql, valores);
    const ado::Errors& errores = db.gCnn.Errors();
    if (errores.Count() > 0) {
        const ado::Error& e = errores.Item(0);
        throw vb::VbError(e.Number, e.Description, e.Source);
    }
}

void ConstructorComprobantes::abrir(const QString& sql, const QVariantList& valores, ado::Recordset& rs,
                                    bool escritura) const
{
    data::DB_Dll& db = data::gDB();
    if (escritura)
        db.AbrirRecordset(sql, valores, rs, &db.gCnn, 2, 3, -1, true);
    else
        db.AbrirRecordset(sql, valores, rs, &db.gCnn, 0, 1, -1, true);
    // A list the data layer left closed after reopening the connection belongs to a
    // transaction that is gone.
    if (rs.State() == 0)
        seguirEnLaTransaccion();
}

bool ConstructorComprobantes::fin(ado::Recordset& rs) const
{
    bool resultado = true;
    pasos([&] { resultado = rs.State() == 0 || rs.Eof(); });
    return resultado;
}

void ConstructorComprobantes::siguiente(ado::Recordset& rs) const
{
    pasos([&] { rs.MoveNext(); });
}

void ConstructorComprobantes::insertar(const std::function<void(FilaNueva&)>& columnas) const
{
    FilaNueva fila;
    columnas(fila);
    const QString sql = fila.sentencia();
    pasos([&] { ejecutar(sql, fila.valores()); });
}

void ConstructorComprobantes::claves(FilaNueva& fila, const QString& tipo) const
{
    fila.agregar(QStringLiteral("Usuario"), claveEstacion());
    fila.agregar(QStringLiteral("TC"), TC);
    fila.agregar(QStringLiteral("IdComprobante"), idComprobante());
    fila.agregar(QStringLiteral("IdComplemento"), complemento);
    fila.agregar(QStringLiteral("Tipo"), tipo);
}

QVariant ConstructorComprobantes::valor(ado::Recordset& rs, const QString& campo)
{
    return maker::gFunciones().ValorNoNulo(rs.Fields(campo));
}

QString ConstructorComprobantes::texto(ado::Recordset& rs, const QString& campo)
{
    return vb::CStr(valor(rs, campo));
}

void ConstructorComprobantes::bloqueTitulo(const QString& titulo) const
{
    const int mitad = FilasTitulo / 2;
    int i = 0;
    do {
        if (i == mitad) {
            pasos([&] {
                ejecutar(QStringLiteral("INSERT INTO Aux_MV_Cpte (Usuario, TC , IdComprobante , IdComplemento , Tipo , "
                                        "Seccion) VALUES (?,?,?,?,'M',?)"),
                         {claveEstacion(), TC, idComprobante(), complemento, titulo});
            });
        } else {
            pasos([&] {
                ejecutar(QStringLiteral("INSERT INTO Aux_MV_Cpte(Usuario,TC,IdComprobante,IdComplemento,Tipo) VALUES "
                                        "(?,?,?,?,'3')"),
                         {claveEstacion(), TC, idComprobante(), complemento});
            });
        }
        puntoCancelacion();
        ++i;
    } while (i < FilasTitulo);
}

void ConstructorComprobantes::filaLotes(const QString& lotes) const
{
    pasos([&] {
        ejecutar(QStringLiteral("INSERT INTO Aux_MV_Cpte(Usuario,TC,IdComprobante,IdComplemento,Tipo,SECCION) VALUES "
                                "(?,?,?,?,'ZZ',?)"),
                 {claveEstacion(), TC, idComprobante(), complemento, lotes});
    });
}

void ConstructorComprobantes::puntoCancelacion() const
{
    if (!gCancelacion)
        return;
    gCancelacion = false;
    const int r = ui::MsgBox(QStringLiteral("-Desea Cancelar el Proceso?"), ui::vbYesNo + ui::vbQuestion,
                             QStringLiteral("Cancelado por el Usuario"));
    if (r == ui::vbYes)
        throw vb::RoutineLeft{};
}

QString ConstructorComprobantes::condicionFilas(QVariantList& valores) const
{
    valores = {vb::Trim(claveEstacion()), maker::gFunciones().CodigoParaConsulta(TC, 4), idComprobante(), complemento};
    return QStringLiteral(" WHERE USUARIO = ? AND TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ?");
}

// ---------------------------------------------------------------------------------------------
// The frame

} // namespace detail

bool GeneraAuxiliarComprobantes(QString& TC, const QString& SucursalDesde, const QString& NumeroDesde,
                                const QString& LetraDesde, const QString& ComplementoDesde, qint16 FilasTitulo,
                                const QString& SucursalHasta, const QString& NumeroHasta, const QString& LetraHasta,
                                const QString& ComplementoHasta, const QString& ListaIds,
                                const QString& ListaComprobantes, const QString& IdTarea,
                                const QVariant& ConservarFilas)
{
    using namespace detail;
    OlvidarCancelacion();
    data::DB_Dll& db = data::gDB();
    const maker::Funciones& f = maker::gFunciones();
    const QString tipoPedido = TC;

    // One run of the build, from its first statement; the station's rows of the build before
    // stay unless it commits.
    const auto construir = [&]() -> bool {
        TC = tipoPedido;
        ConstructorComprobantes c(TC, FilasTitulo, IdTarea);
        ado::TransactionGuard transaccion(db.gCnn);
        struct EnCurso {
            ConstructorComprobantes& c;
            ~EnCurso() { c.transaccion = nullptr; }
        } enCurso{c};

        try {
            c.pasos([&] {
                transaccion.Begin();
                c.transaccion = &transaccion;
            });
            c.pasos([&] {
                c.ocultarImportesOT = app::Cfg(QStringLiteral("NoMostrarImportesEnOT")).compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
            });
            c.pasos([&] {
                TC = f.CodigoParaConsulta(TC, 4);
                c.TC = TC;
            });

            // The documents of the call. A selection that cannot be read selects nothing.
            QString condicion;
            QVariantList valores;
            bool hayCondicion = false;
            c.pasos([&] {
                valores = {c.TC};
                if (!ListaComprobantes.isEmpty()) {
                    const QVariantList ids = identificadoresDeLista(ListaComprobantes);
                    condicion = QStringLiteral(" WHERE TC = ? AND IdComprobante IN ( ") + marcas(ids.size())
                        + QStringLiteral(")");
                    valores += ids;
                } else if (!vb::Trim(ListaIds).isEmpty()) {
                    const QStringList partes = ListaIds.split(u',');
                    for (const QString& p : partes) {
                        const auto id = entero(p);
                        if (!id)
                            tiposNoCoinciden(ListaIds);
                        valores << *id;
                    }
                    condicion = QStringLiteral(" WHERE TC = ? AND ID IN(") + marcas(partes.size()) + QStringLiteral(")");
                } else {
                    const QString desde = vb::Trim(SucursalDesde + NumeroDesde + LetraDesde);
                    const QString hasta = vb::Trim(SucursalHasta + NumeroHasta + LetraHasta);
                    condicion = QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE >= ? AND IDCOMPLEMENTO >= ?");
                    valores << desde << numeroSql(ComplementoDesde);
                    if (!hasta.isEmpty()) {
                        condicion += QStringLiteral(" AND IDCOMPROBANTE <= ? AND IDCOMPLEMENTO <= ?");
                        valores << hasta << numeroInicial(ComplementoHasta);
                    } else if (!desde.isEmpty()) {
                        condicion += QStringLiteral(" AND IDCOMPROBANTE <= ? AND IDCOMPLEMENTO <= ?");
                        valores << desde << numeroInicial(ComplementoDesde);
                    }
                }
                hayCondicion = true;
            });

            ado::Recordset documentos;
            if (hayCondicion)
                c.pasos([&] {
                    c.abrir(QStringLiteral("SELECT * FROM V_MV_CPTE ") + condicion + QStringLiteral(" ORDER BY ID"), valores,
                            documentos);
                });

            bool conservar = false;
            c.pasos([&] { conservar = verdadero(ConservarFilas); });
            if (!conservar) {
                c.pasos([&] {
                    c.ejecutar(QStringLiteral("DELETE Aux_MV_Cpte where USUARIO = ? "), {vb::Trim(c.claveEstacion())});
                });
                c.pasos([&] {
                    c.ejecutar(QStringLiteral("DELETE Aux_MV_CpteQR where USUARIO = ? "), {vb::Trim(c.claveEstacion())});
                });
            }

            c.cpte = documentos;
            bool terminado = !hayCondicion || c.fin(documentos);
            while (!terminado) {
                c.datosElectronicos();
                c.calcularImporteEnLetras();
                c.pasos([&] {
                    const QString id = vb::Trim(vb::CStr(c.valor(documentos, QStringLiteral("IdComprobante"))));
                    c.sucursal = vb::Mid(id, 1, 4);
                    c.numero = vb::Mid(id, 5, 8);
                    c.letra = vb::Mid(id, 13, 1);
                    c.complementoTexto = c.texto(documentos, QStringLiteral("IdComplemento"));
                    const auto n = entero(c.complementoTexto);
                    if (!n)
                        tiposNoCoinciden(c.complementoTexto);
                    c.complemento = *n;
                    c.condicion = QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ?");
                    c.valoresCondicion = {f.CodigoParaConsulta(c.TC, 4), vb::Trim(c.idComprobante()), c.complemento};
                });

                if (c.IdTarea.isEmpty())
                    c.filaEncabezado();
                if (c.electronico)
                    c.registroQR();
                c.filasTareas();
                if (c.IdTarea.isEmpty())
                    c.filasInsumos();
                bool pendientes = false;
                c.pasos([&] {
                    pendientes = c.TC.compare(QStringLiteral("RM"), Qt::CaseInsensitive) == 0
                        && app::Cfg(QStringLiteral("RETAIL")).compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
                });
                if (pendientes)
                    c.filasPendientes();
                if (c.IdTarea.isEmpty()) {
                    c.filasOtrosConceptos();
                    c.filaPie();
                }
                c.importeEnLetrasEnFilas();
                if (c.IdTarea.isEmpty())
                    c.encabezadoEnFilas();

                c.siguiente(documentos);
                terminado = c.fin(documentos);
            }
            c.pasos([&] {
                if (documentos.State() != 0)
                    documentos.Close();
            });

            // Without a transaction (it could not be begun and the operator went on) every row is
            // already stored.
            bool guardado = !transaccion.Begun();
            if (transaccion.Begun())
                c.pasos([&] {
                    transaccion.Commit();
                    guardado = true;
                });
            return guardado;
        } catch (const vb::RoutineLeft&) {
            return false;
        }
    };

    // A connection lost under the build takes its transaction with it: the build starts again
    // from its first statement on a reopened connection, never going on outside it; after a few
    // such runs the operator is told, and the rows of the build before stay.
    for (int vuelta = 1;; ++vuelta) {
        try {
            return construir();
        } catch (const ado::TransactionLost&) {
            if (vuelta >= 4 || !db.ReintentaConectar()) {
                ui::MsgBox(QStringLiteral("Los comprobantes no pudieron terminar de prepararse: la base de datos "
                                          "deshizo su transacción. No se pudo completar la impresión."),
                           ui::vbCritical, kRutina);
                return false;
            }
        }
    }
}

void SolicitarCancelacionComprobantes()
{
    detail::gCancelacion = true;
}

} // namespace docdata
