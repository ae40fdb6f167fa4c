#include "documents/printing/ModImprimeEnComandera.h"

#include "documents/printing/Comanderas.h"
#include "documents/printing/Comun.h"
#include "documents/printing/FrmMvVentas.h"

#include "app/Configuracion.h"
#include "app/ManejarError.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"

namespace printing {

namespace {

constexpr int kAnchoDescripcion = 27;  // a ticket of 34 characters less the quantity column
constexpr int kModoNormal = 0;
constexpr int kModoDobleAncho = 32;
constexpr int kIzquierda = 0;
constexpr int kCentro = 1;
constexpr int kDerecha = 2;

bool Activado(const QString& llave) { return Igual(llave.left(1), QStringLiteral("S")); }

} // namespace

QByteArray BloqueModo(int modo, int justificacion)
{
    QByteArray b;
    b.append(char(27)).append('!').append(char(modo)).append(char(13));
    b.append(char(27)).append('a').append(char(justificacion));
    return b;
}

QByteArray CorteDePapel()
{
    QByteArray b;
    b.append(char(29)).append('V').append(char(0));
    return b;
}

QString LineaConImporte(const QString& TextoLinea, const vb::Currency& ImporteLinea, double AnchoLinea)
{
    maker::Funciones& f = maker::gFunciones();
    const int ancho = int(AnchoLinea - 9);
    return f.AlinearIzquierda(vb::Left(TextoLinea, ancho), ancho) + QStringLiteral("$ ")
           + f.AlinearDerecha(vb::Format(ImporteLinea, QStringLiteral("###0.00")), 7);
}

void ImprimeEnComandera(const QString& TC, const QString& IdComprobante, const QString& DestinoImpresion,
                        bool SoloCocina, bool SoloBarra)
{
    maker::Funciones& f = maker::gFunciones();
    data::DB_Dll& db = data::gDB();

    bool encontrada = false;
    BuscarComandera(encontrada, f.QuitarTexto(DestinoImpresion, QStringLiteral("Comandera :")).trimmed());
    if (!encontrada) {
        ui::MsgBox(QStringLiteral("No se ha configurado una comandera en este equipo, verifiquelo y vuelva a intentarlo!!!"),
                   ui::vbCritical, QStringLiteral("Aviso al operador!!! - 7"));
        return;
    }
    const RegistroComandera cmd = gComandera;
    serial::MSComm& com = frmMvVentas().MSComm1;
    const bool filtrado = SoloCocina || SoloBarra;
    const Rutina r = Rutina::ConDialogo(QStringLiteral("ImprimeEnComandera"));
    const auto linea = [&](const QString& texto) { r([&] { com.Output(texto + QLatin1Char('\n')); }); };
    const auto modo = [&](int m, int j) { r([&] { com.Output(BloqueModo(m, j)); }); };

    ado::Recordset documento, items;
    try {
        r([&] {
            const QString numero = vb::Replace(f.TextoCampoFijo(cmd.PuertoSerie), QStringLiteral("COM"), QString(), 1, -1,
                                               vb::Compare::Text);
            com.CommPort(vb::CInt(numero));
        });
        try {
            com.PortOpen(true);
        } catch (const vb::VbError&) {
            ui::MsgBox(QStringLiteral("Error de Comunicacion con el Puerto seleccionado (") + cmd.PuertoSerie
                           + QStringLiteral(") verifiquelo y vuelva a intentarlo. EL COMPROBANTE NO SE HA IMPRESO"),
                       ui::vbCritical, QStringLiteral("Aviso al operador!!"));
            return;
        }

        r([&] {
            db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTE WITH(NOLOCK) WHERE TC = ? AND IDCOMPROBANTE = ?"),
                              QVariantList{TC, IdComprobante}, documento, nullptr, 0, 1, -1, true);
        });
        r([&] {
            db.AbrirRecordset(
                QStringLiteral("SELECT V_MV_CpteInsumos.IDARTICULO,V_MV_CpteInsumos.DESCRIPCION,V_MV_CpteInsumos.CANTIDAD,"
                               "V_MV_CpteInsumos.Cantidadpreparada,V_MV_CpteInsumos.CANTIDADAFACTURAR, "
                               "V_MV_CpteInsumos.IMPORTE_S_IVA, V_MV_CpteInsumos.IMPORTE, v_ma_articulos.Pesable, "
                               "v_ma_articulos.talledefault FROM V_MV_CPTEINSUMOS LEFT OUTER JOIN dbo.V_MA_ARTICULOS ON "
                               "dbo.V_MV_CpteInsumos.IDARTICULO = dbo.V_MA_ARTICULOS.IDARTICULO WHERE TC = ? AND "
                               "IDCOMPROBANTE = ? ORDER BY V_MV_CpteInsumos.ID"),
                QVariantList{TC, IdComprobante}, items, nullptr, 0, 1, -1, true);
        });

        // Header.
        if (Activado(cmd.ImprimeTitulo)) {
            modo(kModoDobleAncho, kCentro);
            r([&] {
                QString titulo = f.TextoCampoFijo(cmd.TextoTitulo).trimmed();
                if (titulo.isEmpty())
                    titulo = app::Cfg(QStringLiteral("NOMBRE"));
                com.Output(titulo + QLatin1Char('\n'));
            });
        }
        if (Activado(cmd.ImprimeDireccion)) {
            modo(kModoNormal, kCentro);
            r([&] {
                QString direccion = f.TextoCampoFijo(cmd.TextoDireccion).trimmed();
                if (direccion.isEmpty())
                    direccion = app::Cfg(QStringLiteral("CALLE")) + QLatin1Char(' ') + app::Cfg(QStringLiteral("NUMERO"))
                                + QStringLiteral(" - ") + app::Cfg(QStringLiteral("LOCALIDAD"));
                com.Output(direccion + QLatin1Char('\n'));
            });
        }
        modo(kModoNormal, kDerecha);
        linea(QString());
        r([&] {
            const QDateTime ahora = vb::Now();
            com.Output(vb::Format(ahora, QStringLiteral("DD/MM/YY")) + QLatin1Char(' ')
                       + vb::Format(ahora, QStringLiteral("HH:MM")) + QLatin1Char('\n'));
        });
        r([&] {
            const QString mozo = db.DatosTabla(QStringLiteral("V_TA_VENDEDORES"),
                                               TextoCampo(documento, QStringLiteral("IdVendedor")).trimmed(),
                                               QStringLiteral("NOMBRE"), QStringLiteral("IdVendedor"), 8, QString(), true,
                                               false)
                                     .toString();
            com.Output(QStringLiteral("MESA:") + TextoCampo(documento, QStringLiteral("transporte")).trimmed()
                       + QStringLiteral("  Mozo:") + f.AlinearIzquierda(mozo, 15).trimmed() + QLatin1Char('\n'));
        });
        if (Activado(cmd.ImprimeTipoNumero)) {
            modo(kModoNormal, kDerecha);
            linea(TC + QLatin1Char(' ') + IdComprobante);
        }
        if (Activado(cmd.ImprimeCliente)) {
            modo(kModoNormal, kIzquierda);
            r([&] { com.Output(TextoCampo(documento, QStringLiteral("nombre")).trimmed() + QLatin1Char('\n')); });
            linea(QString());
            linea(QString());
        }

        // Items, in the order they were entered.
        while (items.State() != 0 && !items.Eof()) {
            QString descripcion;
            vb::Currency precio, cantidad;
            bool saltar = false;
            r([&] {
                descripcion = TextoCampo(items, QStringLiteral("Descripcion"));
                precio = f.TextoAMoneda(Campo(items, QStringLiteral("Importe")));
                cantidad = f.TextoAMoneda(Campo(items, QStringLiteral("Cantidad")));
                const QString talle = TextoCampo(items, QStringLiteral("talledefault"));
                if (SoloCocina) {
                    cantidad = cantidad - f.TextoAMoneda(Campo(items, QStringLiteral("Cantidadpreparada")));
                    saltar = cantidad.isZero() || !talle.contains(QLatin1Char('C'), Qt::CaseInsensitive);
                } else if (SoloBarra) {
                    cantidad = cantidad - f.TextoAMoneda(Campo(items, QStringLiteral("CANTIDADAFACTURAR")));
                    saltar = cantidad.isZero() || !talle.contains(QLatin1Char('B'), Qt::CaseInsensitive);
                }
                // A weighed article carries its weight as its quantity, which is what is printed
                // and charged.
            });
            if (!saltar) {
                vb::Currency importe;
                r([&] { importe = (precio * cantidad).rounded(2); });
                if (Activado(cmd.PrecioAparte))
                    modo(kModoNormal, kIzquierda);
                const QString corchete = QStringLiteral("[") + vb::Format(cantidad, QStringLiteral("###0.00"))
                                         + QStringLiteral(" X $ ") + vb::Format(precio, QStringLiteral("#####0.00"))
                                         + QStringLiteral("]");
                if (!filtrado && Activado(cmd.PrecioAparte)) {
                    linea(corchete);
                    linea(LineaConImporte(descripcion, importe, 33));
                } else if (!filtrado) {
                    linea(LineaConImporte(corchete + QLatin1Char(' ') + descripcion, importe, 33));
                } else {
                    linea(vb::Format(cantidad, QStringLiteral("###0.00  ")) + descripcion.left(kAnchoDescripcion));
                    for (int parte = 1; parte < 3 && descripcion.size() > parte * kAnchoDescripcion; ++parte)
                        linea(QStringLiteral("      ") + descripcion.mid(parte * kAnchoDescripcion, kAnchoDescripcion));
                }
            }
            r([&] { items.MoveNext(); });
        }

        // Total and the kitchen or bar mark.
        linea(QString());
        linea(QString());
        modo(kModoDobleAncho, kDerecha);
        if (!filtrado)
            r([&] {
                com.Output(QStringLiteral("TOTAL $")
                           + f.AlinearDerecha(vb::Format(f.TextoAMoneda(Campo(documento, QStringLiteral("Importe"))),
                                                         QStringLiteral("#######0.00")),
                                              9)
                           + QLatin1Char('\n'));
            });
        else
            linea(QString());
        linea(QString());
        if (SoloCocina)
            linea(QStringLiteral("** COCINA **"));
        if (SoloBarra)
            linea(QStringLiteral("** BARRA **"));
        linea(QString());
        linea(QString());
        if (Activado(cmd.ImprimePie) && !filtrado) {
            modo(kModoNormal, kCentro);
            linea(f.TextoCampoFijo(cmd.TextoPie).trimmed());
        }
        linea(QString());
        linea(QString());
        linea(QString());
        r([&] { com.Output(CorteDePapel()); });
        r([&] { com.PortOpen(false); });
    } catch (const SalirRutina&) {
        try {
            com.PortOpen(false);
        } catch (const vb::VbError&) {
        }
    }
    db.CierraRecordset(items);
    db.CierraRecordset(documento);
}

} // namespace printing
