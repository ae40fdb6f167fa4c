#include "reports/cashflow_assets/AnexoAVerificacion.h"

#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/ServiciosSistema.h"
#include "platform/sys/Folders.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace cashflow_assets {

namespace {

const QString kFinDeLinea = QStringLiteral("\r\r\n");

// Title accounts compare as the server compares texts.
QString Clave(const QString& cuenta)
{
    return vb::Trim(cuenta).toUpper();
}

QString Texto(const QVariant& valor)
{
    return vb::CStr(maker::gFunciones().ValorNoNulo(valor));
}

vb::Currency Importe(const QVariant& valor)
{
    const maker::Funciones& f = maker::gFunciones();
    return f.TextoAMoneda(f.ValorNoNulo(valor));
}

bool Abrir(const QString& sql, const QVariantList& valores, ado::Recordset& rs)
{
    data::DB_Dll& db = data::gDB();
    db.AbrirRecordset(sql, valores, rs, &db.gCnn, 0, 1, -1, true);
    return rs.State() != 0;
}

} // namespace

std::vector<DiferenciaAnexoA> DiferenciasAnexoA(qint32 periodo)
{
    const QString clave = vb::Trim(app::gClaveEstacion);

    struct Titulo {
        QString cuenta;
        vb::Currency neto;
        vb::Currency debe;
        vb::Currency haber;
    };
    std::vector<Titulo> titulos;
    QHash<QString, size_t> porClave;
    {
        ado::Recordset rs;
        if (!Abrir(QStringLiteral("SELECT CUENTA_TITULO, SUM(COLUMNA10) AS ELNETO FROM AUX_ANEXOA "
                                  "WHERE LTRIM(RTRIM(USUARIO)) = ? GROUP BY CUENTA_TITULO ORDER BY CUENTA_TITULO"),
                   {clave}, rs))
            return {};
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString cuenta = vb::Trim(Texto(rs.Fields("CUENTA_TITULO").Value()));
            const vb::Currency neto = Importe(rs.Fields("ELNETO").Value());
            const auto it = porClave.constFind(Clave(cuenta));
            if (it != porClave.constEnd()) {
                titulos[*it].neto += neto;
                continue;
            }
            porClave.insert(Clave(cuenta), titulos.size());
            titulos.push_back({cuenta, neto, {}, {}});
        }
    }

    // The journal once for every length of title account, grouped by the code cut to it.
    QSet<int> largos;
    for (const Titulo& t : titulos)
        largos.insert(int(t.cuenta.size()));
    for (int largo : largos) {
        const QString prefijo = QStringLiteral("LTRIM(RTRIM(SUBSTRING(CUENTA, 1, %1)))").arg(largo);
        ado::Recordset rs;
        if (!Abrir(QStringLiteral("SELECT %1 AS PREFIJO, [DEBE-HABER] AS DH, SUM(IMPORTE) AS IMPORTE "
                                  "FROM MV_ASIENTOS WHERE PERIODO <= ? AND ESRESUMEN = 0 "
                                  "AND NOT (PERIODO = ? AND ESCIERRE <> 0) GROUP BY %1, [DEBE-HABER]")
                       .arg(prefijo),
                   {periodo, periodo}, rs))
            return {};
        for (; !rs.Eof(); rs.MoveNext()) {
            const auto it = porClave.constFind(Clave(Texto(rs.Fields("PREFIJO").Value())));
            if (it == porClave.constEnd() || titulos[*it].cuenta.size() != largo)
                continue;
            const QString lado = Clave(Texto(rs.Fields("DH").Value()));
            const vb::Currency importe = Importe(rs.Fields("IMPORTE").Value());
            if (lado == QLatin1String("D"))
                titulos[*it].debe += importe;
            else if (lado == QLatin1String("H"))
                titulos[*it].haber += importe;
        }
    }

    std::vector<DiferenciaAnexoA> diferencias;
    for (const Titulo& t : titulos) {
        const vb::Currency saldo = t.debe - t.haber;
        if (t.neto != saldo)
            diferencias.push_back({t.cuenta, t.neto, saldo});
    }
    return diferencias;
}

QString TextoRegistroAnexoA(const std::vector<DiferenciaAnexoA>& diferencias)
{
    QString texto = QStringLiteral("Errores Detectados") + kFinDeLinea + QStringLiteral("======= ==========") + kFinDeLinea;
    for (const DiferenciaAnexoA& d : diferencias)
        texto += QStringLiteral("El Neto Resultante de la Cuenta Titulo ") + vb::Trim(d.cuentaTitulo)
                 + QStringLiteral(" ($ ") + d.neto.toString() + QStringLiteral(") no coincide con el saldo de la misma ($")
                 + d.saldo.toString() + QStringLiteral(")") + kFinDeLinea;
    return texto;
}

QString TextoAvisoDiferenciasAnexoA(const QString& rutaRegistro)
{
    return QStringLiteral("Se han detectado diferencias entre el Saldo de las ")
           + QStringLiteral("cuentas Titulo y el neto resultante de las mismas, para obtener más ")
           + QStringLiteral("información consulte el Archivo ") + rutaRegistro
           + QStringLiteral(" con cualquier editor de texto ") + QChar(13) + QChar(13)
           + QStringLiteral("¿Desea abrirlo Ahora con NOTEPAD?");
}

QString VerificarAnexoA(qint32 Periodo)
{
    const maker::Funciones& f = maker::gFunciones();
    const QString hora = f.QuitarTexto(vb::Now().time().toString(QStringLiteral("HH:mm:ss")), QStringLiteral(":"),
                                       QStringLiteral("/"));
    const QString ruta = sys::outputPath(QStringLiteral("CN") + hora + QStringLiteral(".LOG"));

    const std::vector<DiferenciaAnexoA> diferencias = DiferenciasAnexoA(Periodo);
    if (diferencias.empty())
        return {};
    try {
        vb::WriteTextFileCp1252(ruta, TextoRegistroAnexoA(diferencias));
        QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } catch (const vb::VbError& error) {
        // Without the log the print still goes on; the operator learns why there is none.
        f.DialogoError(error, ui::vbOKOnly + ui::vbCritical, QStringLiteral("VerificarAnexoA"));
        return {};
    }
    if (ui::MsgBox(TextoAvisoDiferenciasAnexoA(ruta), ui::vbYesNo + ui::vbCritical, QStringLiteral("Aviso al Operador"))
        == ui::vbYes)
        maker::gSistema().EjecutarArchivo(ruta, 2);
    return ruta;
}

} // namespace cashflow_assets
