#include "app/FormulaSeleccion.h"

#include "platform/maker/Funciones.h"
#include "platform/vb/Currency.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

#include <QRegularExpression>

namespace app {

namespace {

bool EsTipoNumerico(int tipo)
{
    return tipo == 2 || tipo == 4 || tipo == 5 || tipo == 6 || tipo == 20;
}

// Lower bound greater than the upper one, compared in the kind's own number type.
bool DesdeMayorNumerico(int tipo, const QString& desde, const QString& hasta)
{
    const QVariant d(desde), h(hasta);
    switch (tipo) {
    case 2:
        return vb::CInt(d) > vb::CInt(h);
    case 4:
        return vb::CSng(d) > vb::CSng(h);
    case 6:
        return vb::CCur(d) > vb::CCur(h);
    case 20:
        return vb::CLng(d) > vb::CLng(h);
    default:
        return vb::CDbl(d) > vb::CDbl(h);
    }
}

// A number written into the formula as it was typed must be a plain number: anything else would
// become part of the condition.
void ExigirNumeroPlano(const QString& valor)
{
    static const QRegularExpression plano(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!plano.match(vb::Trim(valor)).hasMatch())
        vb::Raise(vb::err::TypeMismatch);
}

// A text literal of the formula language: quotes inside are doubled.
QString Literal(const QString& valor)
{
    QString v = valor;
    v.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

} // namespace

void ArmarFormulaSeleccion(const std::vector<RangoSeleccion>& rangos, QString& formula, QString& error)
{
    const maker::Funciones& f = maker::gFunciones();
    QString salida;
    qint16 cantidad = 0;

    for (const RangoSeleccion& r : rangos) {
        QString palabra = vb::Trim(r.Conector);
        if (palabra.isEmpty())
            palabra = QStringLiteral("AND");
        if (palabra.compare(QLatin1String("AND"), Qt::CaseInsensitive) != 0
            && palabra.compare(QLatin1String("OR"), Qt::CaseInsensitive) != 0) {
            error = QStringLiteral("Operador logico incorrecto");
            return;
        }
        const QString union_ = QLatin1Char(' ') + palabra + QLatin1Char(' ');

        const int tipo = r.Tipo;
        const bool esFecha = tipo == 7;
        const bool esTexto = !esFecha && !EsTipoNumerico(tipo);
        QString desde = r.Desde;
        QString hasta = r.Hasta;
        if (esFecha) {
            desde = f.QuitarTexto(desde, QString(QChar(0)));
            hasta = f.QuitarTexto(hasta, QString(QChar(0)));
        }
        const QString desdeT = vb::Trim(desde);
        const QString hastaT = vb::Trim(hasta);

        // Checks.
        if (esFecha) {
            // The ends come from date boxes: a box left with part of a date ("11/24/") is no date.
            if ((!desdeT.isEmpty() && !vb::ParseCompleteDate(desdeT)) || (!hastaT.isEmpty() && !vb::ParseCompleteDate(hastaT))) {
                error = QStringLiteral("Fecha Desde Incorrecta , Campo : ") + r.Campo;
                return;
            }
            if (!desdeT.isEmpty() && !hastaT.isEmpty() && vb::CDate(hastaT) < vb::CDate(desdeT)) {
                error = QStringLiteral("Fecha Desde Mayor que Hasta , Campo : ") + r.Campo;
                return;
            }
        } else if (!esTexto) {
            if (!desdeT.isEmpty() && !hastaT.isEmpty() && DesdeMayorNumerico(tipo, desdeT, hastaT)) {
                error = QStringLiteral("Desde Mayor que Hasta, Campo : ") + r.Campo;
                return;
            }
        } else if (!desdeT.isEmpty() && !hastaT.isEmpty()
                   && vb::StrComp(desdeT, hastaT, vb::Compare::Text) > 0) {
            error = QStringLiteral("Desde Mayor que Hasta, Campo : ") + r.Campo;
            return;
        }

        // Field.
        QString campo = r.Campo;
        if (tipo == 5)
            campo = QStringLiteral("tonumber(") + r.Campo + QLatin1Char(')');
        else if (esTexto && r.SinTrim == 0)
            campo = QStringLiteral("TrimLeft(TrimRight(") + r.Campo + QStringLiteral("))");

        // One side of the range: ">=" or "<=", or LIKE for a "*" where the kind allows it.
        auto parte = [&](const QString& valor, const QString& valorT, const QString& op) -> QString {
            const bool like = !esFecha && tipo != 5 && valor.contains(QLatin1Char('*'));
            if (valorT.isEmpty() && !like)
                return {};
            if (like)
                return campo + QStringLiteral(" LIKE ") + Literal(valor) + QLatin1Char(' ');
            if (esFecha)
                return campo + op + f.FechaFormula(vb::CDate(valorT)) + QLatin1Char(' ');
            if (esTexto)
                return campo + op + Literal(valor) + QLatin1Char(' ');
            ExigirNumeroPlano(valor);
            return campo + op + valor + QLatin1Char(' ');
        };
        const QString inferior = parte(desde, desdeT, QStringLiteral(" >= "));
        QString superior = parte(hasta, hastaT, QStringLiteral(" <= "));
        if (!inferior.isEmpty() && !superior.isEmpty())
            superior = QStringLiteral(" AND ") + superior;
        const QString comparacion = inferior + superior;

        if (!vb::Trim(comparacion).isEmpty()) {
            if (cantidad == 0)
                salida = comparacion;
            else
                salida += union_ + comparacion;
            if (cantidad == 32767)
                vb::Raise(vb::err::Overflow);
            ++cantidad;
        }
    }
    formula = salida;
}

} // namespace app
