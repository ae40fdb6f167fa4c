#include "documents/data/FmtNroAS400.h"

#include "platform/vb/Regional.h"
#include "platform/vb/VbStrings.h"

namespace docdata {

namespace {

// The whole number with which a text begins: blanks skipped, an optional sign, digits; its
// digits without leading zeros ("0" when none) and its sign.
void numeralInicial(const QString& texto, QString& cifras, bool& negativo)
{
    cifras.clear();
    negativo = false;
    qsizetype i = 0;
    auto saltarBlancos = [&] {
        while (i < texto.size() && (texto[i] == u' ' || texto[i] == u'\t'))
            ++i;
    };
    saltarBlancos();
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+')) {
        negativo = texto[i] == u'-';
        ++i;
        saltarBlancos();
    }
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u' ')
            continue;
        if (c < u'0' || c > u'9')
            break;
        cifras += c;
    }
    while (cifras.size() > 1 && cifras.startsWith(u'0'))
        cifras.remove(0, 1);
    if (cifras.isEmpty())
        cifras = QStringLiteral("0");
    if (cifras == QStringLiteral("0"))
        negativo = false;
}

} // namespace

QString FmtNumeroFijo(const QString& texto, qint16 ancho, qint16 decimales)
{
    const QString separador = vb::Regional().decimalSeparator;
    const qsizetype pos = separador.isEmpty() ? -1 : texto.indexOf(separador);

    QString cifras;
    bool negativo = false;
    numeralInicial(pos >= 0 ? texto.left(pos) : texto, cifras, negativo);
    QString entero = cifras.rightJustified(qMax<int>(0, ancho), u'0');
    if (negativo)
        entero.prepend(u'-');

    QString fraccion;
    const int d = qMax<int>(0, decimales);
    if (pos >= 0) {
        fraccion = texto.mid(pos + separador.size());
        const qsizetype largo = vb::Trim(fraccion).size();
        if (largo < d)
            fraccion += QString(d - largo, u'0');
        else
            fraccion = fraccion.left(d);
    } else if (d > 0) {
        fraccion = QString(d, u'0');
    }
    return entero + vb::Trim(fraccion);
}

qint16 CodigoComprobanteQR(const QString& TC, const QString& letra, const bool& credito)
{
    const QString tipo = vb::UCase(vb::Trim(TC));
    const QString l = vb::UCase(vb::Trim(letra));
    int base;
    if (tipo == QStringLiteral("FC"))
        base = 0;
    else if (tipo == QStringLiteral("ND"))
        base = 1;
    else if (tipo == QStringLiteral("NC"))
        base = 2;
    else
        return 0;
    if (credito) {
        if (l == QStringLiteral("A"))
            return qint16(201 + base);
        if (l == QStringLiteral("B"))
            return qint16(206 + base);
        if (l == QStringLiteral("C"))
            return qint16(211 + base);
        return 0;
    }
    if (l == QStringLiteral("A"))
        return qint16(1 + base);
    if (l == QStringLiteral("B"))
        return qint16(6 + base);
    if (l == QStringLiteral("C"))
        return qint16(11 + base);
    if (l == QStringLiteral("M"))
        return qint16(51 + base);
    if (l == QStringLiteral("E"))
        return qint16(19 + base);
    return 0;
}

qint16 CodigoDocumentoQR(const QString& documentotipo)
{
    const QString t = vb::UCase(vb::Trim(documentotipo));
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (ok)
        return n >= 0 && n <= 32767 ? qint16(n) : qint16(0);
    struct Nombre {
        const char* nombre;
        qint16 codigo;
    };
    static const Nombre nombres[] = {
        {"CUIT", 80}, {"CUIL", 86}, {"CDI", 87}, {"LE", 89}, {"LC", 90}, {"PASAPORTE", 94}, {"DNI", 96},
    };
    for (const Nombre& x : nombres)
        if (t == QLatin1String(x.nombre))
            return x.codigo;
    return 0;
}

} // namespace docdata
