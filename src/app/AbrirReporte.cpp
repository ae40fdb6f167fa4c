#include "app/AbrirReporte.h"

#include "app/FrmInfo.h"
#include "app/IndicesAjuste.h"

#include "platform/ui/App.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace app {

namespace {

enum class Fila { Dialogo, Nada, MensajeLibroIva, AcercaDe };

struct Entrada {
    const char* codigo;
    Fila fila;
};

// The dispatch table, in its order.
constexpr Entrada kTabla[] = {
    {"RP_ANEXOA", Fila::Dialogo},
    {"RP_PLANCTAS", Fila::Dialogo},
    {"RP_ASIENTOS", Fila::Dialogo},
    {"RP_BALANCESS", Fila::Dialogo},
    {"RP_BALANCES", Fila::Dialogo},
    {"RP_MAYOR", Fila::Dialogo},
    {"RP_SUBDIARIOS", Fila::Dialogo},
    {"RP_LibrosIvaC", Fila::Nada},
    {"RP_LIBROSIVAV", Fila::MensajeLibroIva},
    {"RP_BIENES", Fila::Dialogo},
    {"RP_BIENESKARDEX", Fila::Dialogo},
    {"RP_BIENESSTOCK", Fila::Dialogo},
    {"Rp_CASHFLOW", Fila::Dialogo},
    {"RP_SALDOSMENSUALESA", Fila::Dialogo},
    {"RP_SALDOSMENSUALES", Fila::Dialogo},
    {"FRMARCHIVOLEGALINF", Fila::Nada},
    {"FRMINFO", Fila::AcercaDe},
};

const Entrada* Buscar(const QString& codigo)
{
    const QString c = vb::Trim(codigo);
    for (const Entrada& e : kTabla)
        if (c.compare(QLatin1String(e.codigo), Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

QString Clave(const QString& codigo)
{
    return vb::Trim(codigo).toUpper();
}

QHash<QString, AccionReporte>& Registro()
{
    static QHash<QString, AccionReporte> registro;
    return registro;
}

} // namespace

const QStringList& CodigosReportes()
{
    static const QStringList codigos = [] {
        QStringList l;
        for (const Entrada& e : kTabla)
            l << QString::fromLatin1(e.codigo);
        return l;
    }();
    return codigos;
}

bool RegistrarReporte(const QString& codigo, AccionReporte accion)
{
    const Entrada* e = Buscar(codigo);
    if (!e || e->fila != Fila::Dialogo || !accion)
        return false;
    Registro().insert(Clave(codigo), std::move(accion));
    return true;
}

void QuitarRegistroReporte(const QString& codigo)
{
    if (codigo.isEmpty())
        Registro().clear();
    else
        Registro().remove(Clave(codigo));
}

bool ReporteRegistrado(const QString& codigo)
{
    return Registro().contains(Clave(codigo));
}

RegistroReporte::RegistroReporte(const QString& codigo, AccionReporte accion)
{
    RegistrarReporte(codigo, std::move(accion));
}

QString AnioDeCodigoIndices(const QString& codigo)
{
    const qsizetype barra = codigo.indexOf(QLatin1Char('|'));
    const QString resto = barra < 0 ? codigo : codigo.mid(barra + 1);
    // The year goes into the report's selection: it is written back from the number read, so
    // nothing else of the code can reach the formula.
    const double anio = vb::Val(resto);
    if (std::isfinite(anio) && anio == std::floor(anio) && std::fabs(anio) < 1e15)
        return QString::number(qint64(anio));
    return QString::number(anio, 'f', 6).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

void AbrirReporte(const QString& codigo)
{
    if (const Entrada* e = Buscar(codigo)) {
        switch (e->fila) {
        case Fila::Dialogo: {
            const auto it = Registro().constFind(Clave(codigo));
            if (it != Registro().constEnd() && *it)
                (*it)();
            return;
        }
        case Fila::Nada:
            return;
        case Fila::MensajeLibroIva:
            ui::MsgBox(QStringLiteral("RP_LIBROIVA.EXE"), ui::vbOKOnly, ui::App.Title());
            return;
        case Fila::AcercaDe:
            MostrarFrmInfo();
            return;
        }
        return;
    }
    if (codigo.contains(QLatin1String("IndicesDeAjuste"), Qt::CaseInsensitive))
        ImprimirIndicesAjuste(AnioDeCodigoIndices(codigo));
}

} // namespace app
