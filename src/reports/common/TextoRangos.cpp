#include "reports/common/TextoRangos.h"

namespace reports {

namespace {

QString todos(Genero genero)
{
    return genero == Genero::Femenino ? QStringLiteral("todas") : QStringLiteral("todos");
}

} // namespace

QString DescribirRango(const QString& nombre, const QString& desde, const QString& hasta, Genero genero)
{
    const QString d = desde.trimmed();
    const QString h = hasta.trimmed();
    QString valor;
    if (d.isEmpty() && h.isEmpty())
        valor = todos(genero);
    else if (h.isEmpty())
        valor = QStringLiteral("desde ") + d;
    else if (d.isEmpty())
        valor = QStringLiteral("hasta ") + h;
    else
        valor = d + QStringLiteral(" a ") + h;
    return nombre + QStringLiteral(": ") + valor;
}

QString DescribirValor(const QString& nombre, const QString& valor, Genero genero)
{
    const QString v = valor.trimmed();
    return nombre + QStringLiteral(": ") + (v.isEmpty() ? todos(genero) : v);
}

QString UnirRangos(const QStringList& partes)
{
    QStringList usadas;
    for (const QString& p : partes)
        if (!p.trimmed().isEmpty())
            usadas << p.trimmed();
    return usadas.join(QStringLiteral(" \u2014 "));
}

QString FormulaRangos(const QString& texto)
{
    // A line break would end the header's line: the ranges read as one line.
    QString una = texto;
    una.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("rangos = '") + una + QLatin1Char('\'');
}

} // namespace reports
