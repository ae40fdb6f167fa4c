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

// The largest whole amount of the money type (922.337.203.685.477,5807), and its cents.
constexpr double kMayorEntero = 922337203685477.0;
const QString kCentavosMayores = QStringLiteral("58");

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
    // Money holds whole amounts up to 922.337.203.685.477: beyond that there is no amount to word.
    if (std::floor(a) > kMayorEntero)
        throw vb::VbError(6, QStringLiteral("Desbordamiento"), QStringLiteral("ImporteEnLetras"));

    // Five groups of three digits: units, thousands, millions, thousands of millions, billones.
    QString cifras = QString::number(std::floor(a), 'f', 0);
    cifras = (QString(15, u'0') + cifras).right(15);
    const QString grupos[5] = {cifras.mid(12, 3), cifras.mid(9, 3), cifras.mid(6, 3), cifras.mid(3, 3),
                               cifras.mid(0, 3)};
    const QString cero = QStringLiteral("000");
    int mayor = 0;
    for (int i = 4; i >= 0; --i)
        if (grupos[i] != cero) {
            mayor = i;
            break;
        }

    QString texto = palabrasGrupo(grupos[0]);
    if (mayor >= 1) {
        if (grupos[1] != cero)
            texto.prepend(QStringLiteral(" mil "));
        texto.prepend(palabrasGrupo(grupos[1]));
    }
    // The millions are the last six digits of the amount's millions: with none (an amount of
    // whole billones) there is no marker.
    const double millones = std::fmod(std::floor(a / 1e6), 1e6);
    if (mayor >= 2 && millones >= 1) {
        texto.prepend(millones > 1 ? QStringLiteral(" millones ") : QStringLiteral("un millón "));
        // "un millón " already stands for a millions group of one.
        if (millones > 1)
            texto.prepend(palabrasGrupo(grupos[2]));
        if (grupos[3] != cero) {
            texto.prepend(QStringLiteral(" mil "));
            texto.prepend(palabrasGrupo(grupos[3]));
        }
    }
    if (mayor >= 4) {
        if (grupos[4] == QStringLiteral("001")) {
            texto.prepend(QStringLiteral("un billón "));
        } else {
            texto.prepend(QStringLiteral(" billones "));
            texto.prepend(palabrasGrupo(grupos[4]));
        }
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
        // The largest amount itself fits with at most its own cents.
        QString entera = entero;
        entera.remove(u'-');
        if (entera == QString::number(kMayorEntero, 'f', 0) && vb::Val(centavos) > vb::Val(kCentavosMayores))
            throw vb::VbError(6, QStringLiteral("Desbordamiento"), QStringLiteral("ImporteEnLetras"));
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
