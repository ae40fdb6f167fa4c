#include "documents/data/ImporteEnLetras.h"

#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"

#include <QRegularExpression>

#include <cmath>

namespace docdata {

namespace {

// The word tables, by digit (index 0 has no word).
struct PalabrasNumero {
    QString unidades[10];
    QString decenas[10];
    QString prefijos[10];
    QString centenas[10];
    QString once[6]; // 11 to 15 at 1 to 5
};

const PalabrasNumero& CargarPalabrasNumero()
{
    static const PalabrasNumero p = [] {
        PalabrasNumero t;
        const char* unidades[] = {"", "un", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"};
        const char* decenas[] = {"",        "diez",    "veinte",  "treinta", "cuarenta",
                                 "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
        const char* prefijos[] = {"",           "dieci",        "veinti",      "treinta y ",  "cuarenta y ",
                                  "cincuenta y ", "sesenta y ", "setenta y ", "ochenta y ", "noventa y "};
        const char* centenas[] = {"",           "ciento",      "doscientos",  "trescientos", "cuatrocientos",
                                  "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};
        const char* once[] = {"", "once", "doce", "trece", "catorce", "quince"};
        for (int i = 0; i < 10; ++i) {
            t.unidades[i] = QString::fromLatin1(unidades[i]);
            t.decenas[i] = QString::fromLatin1(decenas[i]);
            t.prefijos[i] = QString::fromLatin1(prefijos[i]);
            t.centenas[i] = QString::fromLatin1(centenas[i]);
        }
        for (int i = 0; i < 6; ++i)
            t.once[i] = QString::fromLatin1(once[i]);
        return t;
    }();
    return p;
}

// The words of a group of three digits, followed by a blank.
QString palabrasGrupo(const QString& grupo)
{
    const PalabrasNumero& p = CargarPalabrasNumero();
    const int c = grupo[0].digitValue();
    const int d = grupo[1].digitValue();
    const int u = grupo[2].digitValue();
    QString cientos = grupo == QStringLiteral("100") ? QStringLiteral("cien") : p.centenas[c];
    QString resto;
    if (u == 0)
        resto = p.decenas[d];
    else if (d == 1 && u <= 5)
        resto = p.once[u];
    else
        resto = p.prefijos[d] + p.unidades[u];
    return cientos + u' ' + resto + u' ';
}

} // namespace

QString NumeroEnLetras(const QString& numero)
{
    double valor = 0;
    if (!numero.trimmed().isEmpty() && vb::IsNumeric(QVariant(numero))) {
        try {
            valor = vb::CDbl(QVariant(numero));
        } catch (const vb::VbError&) {
            valor = 0;
        }
    }
    const double a = std::fabs(valor);
    const bool negativo = valor != a;
    if (a < 1)
        return QStringLiteral("cero");

    // The whole digits; beyond twelve only the last twelve are worded.
    QString cifras = QString::number(std::floor(a), 'f', 0);
    cifras = (QString(12, u'0') + cifras).right(12);
    const QString grupos[4] = {cifras.mid(9, 3), cifras.mid(6, 3), cifras.mid(3, 3), cifras.mid(0, 3)};
    int mayor = 0;
    for (int i = 3; i >= 0; --i)
        if (grupos[i] != QStringLiteral("000")) {
            mayor = i;
            break;
        }

    QString texto = palabrasGrupo(grupos[0]);
    if (mayor >= 1) {
        if (grupos[1] != QStringLiteral("000"))
            texto.prepend(QStringLiteral(" mil "));
        texto.prepend(palabrasGrupo(grupos[1]));
    }
    if (mayor >= 2) {
        if (a > 999999.0)
            texto.prepend(a > 1999999.0 ? QStringLiteral(" millones ") : QStringLiteral("un millón "));
        // "un millón " already stands for the millions group of a number below two millions.
        if (!(a >= 1000000.0 && a <= 1999999.0))
            texto.prepend(palabrasGrupo(grupos[2]));
    }
    if (mayor >= 3) {
        texto.prepend(QStringLiteral(" mil "));
        texto.prepend(palabrasGrupo(grupos[3]));
    }

    static const QRegularExpression blancos(QStringLiteral(" {2,}"));
    texto = texto.trimmed().replace(blancos, QStringLiteral(" "));
    if (negativo)
        texto = (QStringLiteral("menos ") + texto).trimmed();
    return texto;
}

QString ImporteEnLetras(const QString& importe, int ancho, const std::optional<QString>& moneda,
                        const std::optional<QString>&)
{
    const QString palabra = moneda ? u' ' + vb::Trim(*moneda) + u' ' : QStringLiteral(" ");
    const QString separador = vb::Format(QVariant(25.5), QStringLiteral("#.#")).contains(u',') ? QStringLiteral(",")
                                                                                              : QStringLiteral(".");
    QString texto = importe;
    texto.remove(u' ');

    auto ajustar = [ancho](const QString& t) {
        if (ancho == 0)
            return t;
        return ancho < 0 ? QString() : t.leftJustified(ancho, u' ', true);
    };

    const qsizetype pos = texto.indexOf(separador);
    if (pos >= 0) {
        const QString entero = texto.left(pos);
        const QString centavos = (texto.mid(pos + separador.size()) + QStringLiteral("000")).left(2);
        QString r;
        if (vb::Val(centavos) >= 1)
            r = vb::RTrim(NumeroEnLetras(entero) + palabra + QStringLiteral("con ") + centavos + QStringLiteral("/100"));
        else
            r = vb::RTrim(NumeroEnLetras(entero) + palabra);
        return ajustar(r);
    }
    return ajustar(vb::RTrim(NumeroEnLetras(texto) + palabra)) + QStringLiteral(" con 00/100");
}

bool TieneApostrofe(const QString& texto)
{
    return texto.contains(u'\'');
}

} // namespace docdata
