#include "lookup/ArbolConsulta.h"

#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"
#include "platform/vb/VbVariant.h"

#include <QHash>

namespace lookup {

QString SentenciaFamilias()
{
    return QStringLiteral("SELECT     TOP 100 PERCENT IdFamilia, Descripcion, ")
           + QStringLiteral("(SELECT     TOP 1 idfamilia FROM @Admin_v_ta_familias a  ")
           + QStringLiteral(" Where a.IdFamilia < b.IdFamilia And (Len(LTrim(RTrim(a.IdFamilia))) < "
                            "Len(LTrim(RTrim(b.IdFamilia)))) ")
           + QStringLiteral(" ORDER BY idfamilia DESC) AS [relative] FROM dbo.V_TA_FAMILIAS b Where IdFamilia<>'' "
                            "ORDER BY IdFamilia");
}

QString ClaveNodo(const QVariant& codigo)
{
    if (vb::IsNull(codigo))
        vb::Raise(vb::err::InvalidUseOfNull, QStringLiteral("Lib_FrmCons3Tree"));
    return kClaveRaiz + vb::CStr(codigo);
}

QString TextoNodo(const QVariant& codigo, const QVariant& descripcion)
{
    const QString c = vb::IsNull(codigo) ? QString() : vb::CStr(codigo);
    const QString d = vb::IsNull(descripcion) ? QString() : vb::CStr(descripcion);
    return c + QStringLiteral(" - ") + d;
}

QString CodigoDeClave(const QString& clave) { return clave.mid(1); }

QString PadreAutomatico(const QString& clave, const std::function<QString(const QString&)>& buscar)
{
    // Keys are unique ignoring case, so no two candidates of one length can both match.
    for (qsizetype largo = clave.size() - 1; largo >= 1; --largo) {
        const QString existente = buscar(clave.left(largo));
        if (!existente.isEmpty())
            return existente;
    }
    return kClaveRaiz;
}

QString PadreFamilia(const QVariant& codigoPadre)
{
    if (!codigoPadre.isValid() || codigoPadre.isNull())
        return kClaveRaiz;
    return kClaveRaiz + vb::CStr(codigoPadre);
}

QList<NodoArbol> ArmarArbolAutomatico(const QList<QVariantList>& filas)
{
    QList<NodoArbol> nodos;
    QHash<QString, QString> claves{{kClaveRaiz.toLower(), kClaveRaiz}};
    for (const QVariantList& f : filas) {
        NodoArbol n;
        n.clave = ClaveNodo(f.value(0));
        n.texto = TextoNodo(f.value(0), f.value(1));
        n.padre = PadreAutomatico(n.clave, [&](const QString& k) { return claves.value(k.toLower()); });
        claves.insert(n.clave.toLower(), n.clave);
        nodos << n;
    }
    return nodos;
}

QList<NodoArbol> ArmarArbolFamilias(const QList<QVariantList>& filas)
{
    QList<NodoArbol> nodos;
    for (const QVariantList& f : filas) {
        NodoArbol n;
        n.clave = ClaveNodo(f.value(0));
        n.texto = TextoNodo(f.value(0), f.value(1));
        n.padre = PadreFamilia(f.value(2));
        nodos << n;
    }
    return nodos;
}

bool NodoCoincide(const QString& textoNodo, const QString& buscado)
{
    const qsizetype guion = textoNodo.indexOf(u'-');
    const QString codigo = guion < 0 ? QString() : vb::Trim(textoNodo.left(guion));
    const QString descripcion = guion < 0 ? vb::Trim(textoNodo) : vb::Trim(textoNodo.mid(guion + 1));
    return codigo.startsWith(buscado, Qt::CaseInsensitive) || descripcion.startsWith(buscado, Qt::CaseInsensitive);
}

} // namespace lookup
