// Writes the look-up definitions file "consultas.qxm" from its readable source:
//
//     GenerarConsultas SOURCE.txt OUTPUT.qxm
//
// The source is UTF-8 text. Lines starting with "#" and blank lines are skipped; every other
// line is "key = value", with the keys tabla (starts a new definition), columnas and criterio.
// Each definition becomes one 1202-byte record in Windows-1252, fields padded with blanks.
// Any fault in the source (an unknown key, a field too long, a character Windows-1252 lacks)
// stops the generator with a message and no output file.

#include "lookup/MascaraConsulta.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

int fallar(const QString& mensaje)
{
    std::fprintf(stderr, "GenerarConsultas: %s\n", mensaje.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fallar(QStringLiteral("uso: GenerarConsultas FUENTE.txt SALIDA.qxm"));

    QFile fuente(args[1]);
    if (!fuente.open(QIODevice::ReadOnly | QIODevice::Text))
        return fallar(QStringLiteral("no se puede leer %1").arg(args[1]));
    QTextStream in(&fuente);
    in.setEncoding(QStringConverter::Utf8);

    std::vector<lookup::MascaraConsulta> mascaras;
    int numero = 0;
    while (!in.atEnd()) {
        const QString linea = in.readLine();
        ++numero;
        const QString t = linea.trimmed();
        if (t.isEmpty() || t.startsWith(u'#'))
            continue;
        const qsizetype igual = t.indexOf(u'=');
        if (igual < 0)
            return fallar(QStringLiteral("%1:%2: falta \"=\"").arg(args[1]).arg(numero));
        const QString clave = t.left(igual).trimmed().toLower();
        const QString valor = t.mid(igual + 1).trimmed();
        if (clave == QLatin1String("tabla")) {
            if (valor.isEmpty())
                return fallar(QStringLiteral("%1:%2: tabla vacía").arg(args[1]).arg(numero));
            lookup::MascaraConsulta m;
            m.Tabla = valor;
            mascaras.push_back(m);
        } else if (clave == QLatin1String("columnas") || clave == QLatin1String("criterio")) {
            if (mascaras.empty())
                return fallar(QStringLiteral("%1:%2: \"%3\" antes de la primera tabla").arg(args[1]).arg(numero).arg(clave));
            (clave == QLatin1String("columnas") ? mascaras.back().Columnas : mascaras.back().Criterio) = valor;
        } else {
            return fallar(QStringLiteral("%1:%2: clave desconocida \"%3\"").arg(args[1]).arg(numero).arg(clave));
        }
    }

    QByteArray archivo;
    for (const lookup::MascaraConsulta& m : mascaras) {
        QString error;
        const std::optional<QByteArray> registro = lookup::EscribirRegistroMascara(m, &error);
        if (!registro)
            return fallar(QStringLiteral("%1: %2").arg(m.Tabla, error));
        archivo += *registro;
    }

    QSaveFile salida(args[2]);
    if (!salida.open(QIODevice::WriteOnly) || salida.write(archivo) != archivo.size() || !salida.commit())
        return fallar(QStringLiteral("no se puede escribir %1").arg(args[2]));
    return 0;
}
