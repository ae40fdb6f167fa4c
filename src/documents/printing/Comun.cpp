#include "documents/printing/Comun.h"

#include "app/Globals.h"
#include "app/ManejarError.h"
#include "app/Utilidades.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/ServiciosSistema.h"
#include "platform/sys/FileLookup.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace printing {

QString ClaveEstacionNueva()
{
    return maker::gSistema().NombreEquipo() + QLatin1Char('|') + maker::gSistema().UsuarioWindows();
}

QString CarpetaReportes() { return app::CarpetaPrograma(); }

QString TextoFormula(const QString& valor)
{
    QString t = valor;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString NumeroSinComillas(const QString& valor)
{
    static const QRegularExpression entero(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (!entero.match(valor).hasMatch())
        throw vb::VbError(vb::err::TypeMismatch,
                          QStringLiteral("No coinciden los tipos: \"%1\" no es un número").arg(valor),
                          QStringLiteral("Comprobantes"));
    return valor.trimmed();
}

QString RutaEnCarpetaReportes(const QString& ruta)
{
    const QString r = sys::toInternalSeparators(ruta.trimmed());
    if (r.isEmpty() || QDir::isAbsolutePath(r))
        return r;
    return CarpetaReportes() + r;
}

bool ArchivoLegible(const QString& ruta)
{
    const QString r = RutaEnCarpetaReportes(ruta);
    if (r.isEmpty())
        return false;
    return app::ArchivoAccesible(r);
}

bool Igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool Marcado(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return false;
    if (valor.typeId() == QMetaType::Bool)
        return valor.toBool();
    const QString t = valor.toString().trimmed();
    if (t.isEmpty())
        return false;
    bool numero = false;
    const double d = t.toDouble(&numero);
    if (numero)
        return d != 0;
    return Igual(t, QStringLiteral("True")) || Igual(t, QStringLiteral("Verdadero"));
}

QVariant Campo(ado::Recordset& rs, const QString& nombre)
{
    try {
        return maker::gFunciones().ValorNoNulo(rs.Fields(nombre).Value());
    } catch (const vb::VbError& e) {
        // No current row reads as an empty text, as the library's reading of a field does.
        if (e.Number != maker::Funciones::kSinFilaActual)
            throw;
        return QString(QLatin1String(""));
    }
}

QString TextoCampo(ado::Recordset& rs, const QString& nombre) { return Campo(rs, nombre).toString(); }

Rutina Rutina::ConDialogo(const QString& nombre)
{
    return Rutina([nombre](const vb::VbError& e) { return app::ManejarError(e, 18, nombre); });
}

void Rutina::operator()(const std::function<void()>& sentencia) const
{
    const vb::RunOutcome fin = vb::RunSteps(
        [this](const vb::VbError& e, int, const QString&) { return manejador_(e); }, {vb::RoutineStep(sentencia)});
    if (fin == vb::RunOutcome::Left)
        throw SalirRutina{};
}

} // namespace printing
