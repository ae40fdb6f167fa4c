#include "documents/data/SeriesLotes.h"

#include "documents/data/PasosConError.h"
#include "platform/maker/Funciones.h"
#include "platform/vb/VbStrings.h"

namespace docdata {

namespace {

// Entry indexes are 16-bit: the last index of a list is at most 32767.
constexpr qsizetype kMaximoEntradas = 32768;

} // namespace

void Cuenta_Series_Y_Lotes(const QString& texto, QStringList& lista)
{
    const QString rutina = QStringLiteral("Cuenta_Series_Y_Lotes%");
    lista = QStringList{QString()};
    auto guardar = [&](const QString& entrada) {
        return detail::PasoTratado(rutina, [&] {
            if (lista.size() >= kMaximoEntradas)
                throw vb::VbError(6, QStringLiteral("Desbordamiento"), QStringLiteral("Cuenta_Series_Y_Lotes"));
            lista.last() = vb::Trim(entrada);
            lista.append(QString());
        });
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
    const QString rutina = QStringLiteral("Cuenta_Series_Lotes");
    const maker::Funciones& f = maker::gFunciones();
    QStringList listaCantidades;
    QStringList listaIds;
    QString resultado;
    if (!detail::PasoTratado(rutina, [&] { identificadores = f.QuitarTexto(identificadores, vb::Chr(255)); }))
        return {};
    if (!detail::PasoTratado(rutina, [&] { Cuenta_Series_Y_Lotes(cantidades, listaCantidades); }))
        return {};
    if (!detail::PasoTratado(rutina, [&] { Cuenta_Series_Y_Lotes(identificadores, listaIds); }))
        return {};
    for (qsizetype k = 0; k < listaIds.size(); ++k) {
        if (k >= listaCantidades.size())
            continue;
        const bool seguir = detail::PasoTratado(rutina, [&] {
            if (f.TextoAMoneda(listaCantidades[k]) > vb::Currency())
                resultado += listaIds[k] + u' ';
        });
        if (!seguir)
            return {};
    }
    return resultado;
}

} // namespace docdata
