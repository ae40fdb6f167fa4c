#include "documents/data/SeriesLotes.h"

#include "data/DB_Dll.h"
#include "platform/maker/Funciones.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbStrings.h"

namespace docdata {

namespace {

// Entry indexes are 16-bit: the last index of a list is at most 32767.
constexpr qsizetype kMaximoEntradas = 32768;

// The routines trap their errors through the data-access error dialog.
vb::StepErrorHandler tratamiento(const QString& rutina)
{
    return [rutina](const vb::VbError& e, int, const QString&) { return data::gDB().TratamientoErrores(e, 18, rutina); };
}

} // namespace

void Cuenta_Series_Y_Lotes(const QString& texto, QStringList& lista)
{
    lista = QStringList{QString()};
    vb::StepRunner pasos(tratamiento(QStringLiteral("Cuenta_Series_Y_Lotes%")));
    // False when the operator left the routine.
    auto guardar = [&](const QString& entrada) {
        return pasos.Statement([&] {
                   if (lista.size() >= kMaximoEntradas)
                       throw vb::VbError(6, QStringLiteral("Desbordamiento"), QStringLiteral("Cuenta_Series_Y_Lotes"));
                   lista.last() = vb::Trim(entrada);
                   lista.append(QString());
               })
            != vb::RunOutcome::Left;
    };

    QString resto = vb::Trim(texto);
    if (resto.startsWith(u'|'))
        resto.remove(0, 1);
    qsizetype p = resto.indexOf(u'|');
    if (p < 0) {
        if (!resto.isEmpty())
            guardar(resto);
        return;
    }
    for (;;) {
        if (!guardar(resto.left(p)))
            return;
        resto = resto.mid(p + 1);
        if (vb::Trim(resto).isEmpty())
            return;
        p = resto.indexOf(u'|');
        if (p < 0)
            p = resto.size();
    }
}

QString Cuenta_Series_Lotes(QString& identificadores, const QString& cantidades)
{
    const maker::Funciones& f = maker::gFunciones();
    QStringList listaCantidades;
    QStringList listaIds;
    QString resultado;
    // The lists trap their own errors.
    identificadores = f.QuitarTexto(identificadores, vb::Chr(255));
    Cuenta_Series_Y_Lotes(cantidades, listaCantidades);
    Cuenta_Series_Y_Lotes(identificadores, listaIds);
    vb::StepRunner pasos(tratamiento(QStringLiteral("Cuenta_Series_Lotes")));
    for (qsizetype k = 0; k < listaIds.size(); ++k) {
        if (k >= listaCantidades.size())
            continue;
        const vb::RunOutcome fin = pasos.Statement([&] {
            if (f.TextoAMoneda(listaCantidades[k]) > vb::Currency())
                resultado += listaIds[k] + u' ';
        });
        if (fin == vb::RunOutcome::Left)
            return {};
    }
    return resultado;
}

} // namespace docdata
