#include "reports/ledger/DialogoLibro.h"

#include "reports/ledger/PedidosLibros.h"

#include "accounting/rules/NumerosAsiento.h"
#include "app/Configuracion.h"
#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "data/SqlLiterals.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"

#include <QRegularExpression>

namespace ledger {

namespace {

bool EsSi(const QString& valor)
{
    return vb::UCase(vb::Trim(valor)) == QLatin1String("SI");
}

QString FechaDeTabla(const QVariant& v)
{
    if (!v.isValid() || v.isNull() || !vb::IsDate(v))
        return QString();
    return vb::Format(QVariant(vb::CDate(v)), QStringLiteral("dd/mm/yyyy"));
}

} // namespace

DialogoLibro::DialogoLibro(const QString& nombre, const QString& caption, double anchoCliente, double altoCliente,
                           double anchoBarra)
    : ReportDialogFrame(nombre, caption, anchoCliente, altoCliente, anchoBarra)
{
    // Every print checks the boxes first: a listing of the wrong range is worse than none.
    validaAntesDe = Validaciones{true, true, true};
}

QString DialogoLibro::SentenciaConsultaCuentas() const
{
    return QStringLiteral("MA_CUENTAS");
}

// --- validation -----------------------------------------------------------------------------

void DialogoLibro::ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c)
{
    const QString& campo = c.campo;
    EjecutarPasos(QStringLiteral("Campo_Valida"), {
        [&] {
            if (campo == QLatin1String("CUENTA_DESDE") || campo == QLatin1String("CUENTA_HASTA"))
                ValidarCuenta(Index, Texto, campo.endsWith(QLatin1String("HASTA")));
            else if (campo == QLatin1String("FECHA_DESDE") || campo == QLatin1String("FECHA_HASTA"))
                ValidarFecha(Index, Texto, campo.endsWith(QLatin1String("HASTA")));
            else if (campo == QLatin1String("ASIENTO_DESDE") || campo == QLatin1String("ASIENTO_HASTA"))
                ValidarAsiento(Index, Texto, campo.endsWith(QLatin1String("HASTA")));
        },
    });
}

void DialogoLibro::ValidarCuenta(int Index, ui::TextBox* Texto, bool hasta)
{
    const QString texto = vb::Trim(Texto->Text());
    if (texto.isEmpty())
        return;
    // Found by its alternate code the box shows the account's code; an unknown code is a bound.
    CuentaExistente(Texto, rsCuenta_);
    if (!hasta)
        return;
    const QString desde = Valor(QStringLiteral("CUENTA_DESDE"));
    if (!desde.isEmpty() && vb::Trim(Texto->Text()).compare(desde, Qt::CaseInsensitive) < 0)
        Rechazar(Index, QStringLiteral("Cuenta desde mayor a Cuenta Hasta"));
}

void DialogoLibro::ValidarFecha(int Index, ui::TextBox* Texto, bool hasta)
{
    const QString texto = vb::Trim(Texto->Text());
    if (texto.isEmpty())
        return;
    if (!vb::IsDate(texto)) {
        Rechazar(Index, QStringLiteral("La fecha ingresada no es correcta!!"));
        return;
    }
    if (!hasta) {
        FechaDesde = vb::CDate(texto);
        return;
    }
    FechaHasta = vb::CDate(texto);
    const QString desde = Valor(QStringLiteral("FECHA_DESDE"));
    if (vb::IsDate(desde) && vb::CDate(desde).date() > FechaHasta.date())
        Rechazar(Index, QStringLiteral("La fecha desde es mayor que la fecha Hasta"));
}

void DialogoLibro::ValidarAsiento(int Index, ui::TextBox* Texto, bool hasta)
{
    const QString texto = vb::Trim(Texto->Text());
    if (texto.isEmpty())
        return;
    const QString numero = rules::FMTNroAsiento(texto);
    if (ClaveAsiento(numero) < 0) {
        Rechazar(Index, QStringLiteral("El número de asiento no es correcto: escríbalo como mes y número (03-0000125)"));
        return;
    }
    Texto->Text(numero);
    if (!hasta)
        return;
    const qint64 desde = ClaveAsiento(rules::FMTNroAsiento(Valor(QStringLiteral("ASIENTO_DESDE"))));
    if (desde >= 0 && ClaveAsiento(numero) < desde)
        Rechazar(Index, QStringLiteral("Asiento desde mayor a Asiento Hasta"));
}

qint64 DialogoLibro::ClaveAsiento(const QString& numero)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d{2})-(\\d{7,9})$"));
    const QRegularExpressionMatch m = forma.match(vb::Trim(numero));
    if (!m.hasMatch())
        return -1;
    const int mes = m.captured(1).toInt();
    if (mes < 1 || mes > 12)
        return -1;
    return qint64(mes) * 10000000 + m.captured(2).toLongLong();
}

// --- pro-forma vouchers ---------------------------------------------------------------------

void DialogoLibro::AgregarExcluirProformas(ui::Frame* marco, double left, double top)
{
    chkExcProforma = add<ui::CheckBox>(QStringLiteral("chkExcProforma"), marco);
    chkExcProforma->Caption(QStringLiteral("Excluir Proformas"));
    chkExcProforma->Move(left, top, 2415, 255);
}

void DialogoLibro::PrepararExcluirProformas()
{
    if (!chkExcProforma)
        return;
    data::DB_Dll& db = data::gDB();
    chkExcProforma->Visible(false);
    if (vb::Trim(app::gUsuarioLogeado).isEmpty()) {
        chkExcProforma->Visible(true);
    } else if (EsSi(app::Cfg(QStringLiteral("UsaFacturaProforma")))
               && db.ExisteEnTabla(QStringLiteral("TA_USUARIOS"), db.gUsuario, QStringLiteral("NOMBRE"), nullptr, 8,
                                   QStringLiteral("NOMBRE=") + data::ComillasSQL(app::gUsuarioLogeado)
                                       + QStringLiteral(" AND VERPROFORMA=1"))) {
        chkExcProforma->Visible(true);
    }
}

bool DialogoLibro::ExcluyeProformas()
{
    if (!chkExcProforma)
        return false;
    data::DB_Dll& db = data::gDB();
    if (!app::EsVerdadero(TextoDe(db.DatosTabla(QStringLiteral("TA_USUARIOS"), db.gUsuario, QStringLiteral("VerProforma"),
                                                QStringLiteral("nombre"), 8))))
        chkExcProforma->Value(ui::vbChecked);
    return chkExcProforma->Value() != ui::vbUnchecked;
}

QString DialogoLibro::TextoProformas(bool excluidas)
{
    return ledger::TextoProformas(excluidas);
}

// --- print helpers --------------------------------------------------------------------------

bool DialogoLibro::RangoDeFechasInformado()
{
    if (!Valor(QStringLiteral("FECHA_DESDE")).isEmpty() && !Valor(QStringLiteral("FECHA_HASTA")).isEmpty())
        return true;
    ui::MsgBox(QStringLiteral("Debe informar un rango de fechas!!!"), ui::vbInformation,
               QStringLiteral("Aviso al operador"));
    return false;
}

void DialogoLibro::FechasEjercicioActual(QString& desde, QString& hasta)
{
    data::DB_Dll& db = data::gDB();
    const QString periodo = vb::Trim(app::Cfg(QStringLiteral("periodo")));
    desde.clear();
    hasta.clear();
    if (periodo.isEmpty() || !vb::IsNumeric(periodo))
        return;
    desde = FechaDeTabla(db.DatosTabla(QStringLiteral("MV_EJERCICIOS"), periodo, QStringLiteral("FECHA DESDE"),
                                       QStringLiteral("PERIODO"), 3));
    hasta = FechaDeTabla(db.DatosTabla(QStringLiteral("MV_EJERCICIOS"), periodo, QStringLiteral("FECHA HASTA"),
                                       QStringLiteral("PERIODO"), 3));
}

QString DialogoLibro::TextoRango(const QString& titulo, const QString& desde, const QString& hasta,
                                 const QString& sinLimites)
{
    return ledger::TextoRango(titulo, desde, hasta, sinLimites);
}

QString DialogoLibro::UnirTextos(const QStringList& partes)
{
    return ledger::UnirTextos(partes);
}

QString DialogoLibro::FormulaRangos(const QString& texto)
{
    return ledger::FormulaRangos(texto);
}

QString DialogoLibro::TextoDe(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    return v.metaType().id() == QMetaType::QString ? v.toString() : vb::CStr(v);
}

QString DialogoLibro::LiteralFormula(const QString& texto)
{
    return ledger::LiteralFormula(texto);
}

} // namespace ledger
