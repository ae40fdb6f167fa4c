#include "platform/maker/NumeroTexto.h"

#include <limits>

namespace maker::detail {

namespace {

bool esDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString sinCerosIniciales(const QString& d)
{
    qsizetype i = 0;
    while (i < d.size() && d.at(i) == QLatin1Char('0'))
        ++i;
    return d.mid(i);
}

} // namespace

std::optional<NumeroDecimal> leerNumero(const QString& texto, QChar decimal, QChar miles,
                                        const QString& simboloMoneda)
{
    QString s = texto.trimmed();
    NumeroDecimal n;

    auto quitarSimbolo = [&] {
        if (!simboloMoneda.isEmpty() && s.startsWith(simboloMoneda))
            s = s.mid(simboloMoneda.size()).trimmed();
        else if (!simboloMoneda.isEmpty() && s.endsWith(simboloMoneda))
            s = s.left(s.size() - simboloMoneda.size()).trimmed();
    };

    if (s.size() >= 2 && s.startsWith('(') && s.endsWith(')')) {
        n.negativo = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    quitarSimbolo();
    if (!s.isEmpty() && (s.at(0) == QLatin1Char('-') || s.at(0) == QLatin1Char('+'))) {
        if (s.at(0) == QLatin1Char('-')) {
            if (n.negativo)
                return std::nullopt;
            n.negativo = true;
        }
        s = s.mid(1).trimmed();
        quitarSimbolo();
    }
    if (s.isEmpty())
        return std::nullopt;

    // Which character is the decimal mark of this text.
    QChar marca = decimal;
    QChar separador = miles;
    if (!s.contains(decimal) && decimal == QLatin1Char(',') && s.count(QLatin1Char('.')) == 1) {
        marca = QLatin1Char('.');
        separador = QChar();
    }

    QString enteros;
    QString decimales;
    bool hayMarca = false;
    qsizetype i = 0;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (esDigito(c)) {
            (hayMarca ? decimales : enteros).append(c);
        } else if (c == marca && !hayMarca) {
            hayMarca = true;
        } else if (!separador.isNull() && c == separador && !hayMarca) {
            // Thousands separators stand between digits of the whole part.
            if (enteros.isEmpty() || i + 1 >= s.size() || !esDigito(s.at(i + 1)))
                return std::nullopt;
        } else {
            break;
        }
    }
    if (enteros.isEmpty() && decimales.isEmpty())
        return std::nullopt;

    int exponente = 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('E') || s.at(i) == QLatin1Char('e'))) {
        ++i;
        bool negativo = false;
        if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) {
            negativo = s.at(i) == QLatin1Char('-');
            ++i;
        }
        const qsizetype inicio = i;
        while (i < s.size() && esDigito(s.at(i))) {
            if (exponente < 100000)
                exponente = exponente * 10 + (s.at(i).unicode() - '0');
            ++i;
        }
        if (i == inicio)
            return std::nullopt;
        if (negativo)
            exponente = -exponente;
    }
    if (i != s.size())
        return std::nullopt;

    n.digitos = sinCerosIniciales(enteros + decimales);
    n.exponente = exponente - static_cast<int>(decimales.size());
    if (n.digitos.isEmpty())
        n.negativo = false;
    return n;
}

std::optional<qint64> escalar(const NumeroDecimal& n, int escala, qint64 minimo, qint64 maximo)
{
    if (n.digitos.isEmpty())
        return 0 >= minimo && 0 <= maximo ? std::optional<qint64>(0) : std::nullopt;

    QString enteros = n.digitos;
    const long long desplazamiento = static_cast<long long>(n.exponente) + escala;
    bool subir = false;
    if (desplazamiento >= 0) {
        if (enteros.size() + desplazamiento > 20)
            return std::nullopt;
        enteros += QString(static_cast<qsizetype>(desplazamiento), QLatin1Char('0'));
    } else {
        const long long corte = -desplazamiento;
        QString resto;
        if (corte >= enteros.size()) {
            resto = QString(static_cast<qsizetype>(corte - enteros.size()), QLatin1Char('0'))
                + enteros;
            enteros.clear();
        } else {
            resto = enteros.right(static_cast<qsizetype>(corte));
            enteros.chop(static_cast<qsizetype>(corte));
        }
        // Halves go to the even neighbour, as VB rounds.
        const QChar primera = resto.at(0);
        bool masDeMitad = primera > QLatin1Char('5');
        bool mitadExacta = false;
        if (primera == QLatin1Char('5')) {
            bool ceros = true;
            for (qsizetype k = 1; k < resto.size(); ++k)
                if (resto.at(k) != QLatin1Char('0')) {
                    ceros = false;
                    break;
                }
            masDeMitad = !ceros;
            mitadExacta = ceros;
        }
        const bool impar = !enteros.isEmpty() && (enteros.back().unicode() - '0') % 2 == 1;
        subir = masDeMitad || (mitadExacta && impar);
    }
    enteros = sinCerosIniciales(enteros);
    if (enteros.size() > 19)
        return std::nullopt;
    unsigned long long magnitud = 0;
    for (QChar c : enteros)
        magnitud = magnitud * 10 + static_cast<unsigned long long>(c.unicode() - '0');
    if (subir)
        ++magnitud;
    if (n.negativo) {
        const unsigned long long limite = static_cast<unsigned long long>(-(minimo + 1)) + 1;
        if (magnitud > limite)
            return std::nullopt;
        return magnitud == limite ? minimo : -static_cast<qint64>(magnitud);
    }
    if (magnitud > static_cast<unsigned long long>(maximo))
        return std::nullopt;
    return static_cast<qint64>(magnitud);
}

} // namespace maker::detail
