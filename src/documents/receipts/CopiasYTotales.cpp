#include "documents/receipts/ConstruccionRecibo.h"

#include "documents/data/ImporteEnLetras.h"

#include "app/Utilidades.h"
#include "data/DB_Dll.h"
#include "platform/maker/Funciones.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"

namespace receipts::detail {

namespace {

// The amounts of the formulas: two decimals, thousands grouped.
QString TextoFormula(vb::Currency importe)
{
    return app::FmtMoneda(importe.toString(), 2, true, 0);
}

// Every word with its first letter in capitals and the rest in small letters.
QString PalabrasConMayuscula(const QString& texto)
{
    QString r = texto.toLower();
    bool inicio = true;
    for (QChar& c : r) {
        if (c.isSpace() || c == QChar(0)) {
            inicio = true;
        } else if (inicio) {
            c = c.toUpper();
            inicio = false;
        }
    }
    return r;
}

} // namespace

void ConstruccionRecibo::FilasEnBlanco()
{
    data::DB_Dll& db = data::gDB();
    ado::Recordset rs;
    long cantidad = 0;
    pasos_([&] {
        db.AbrirRecordset(QStringLiteral("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ? "
                                         "AND USUARIO = ?"),
                          QVariantList{tc_, idComprobante_, clave_}, rs, nullptr, 0, 1, -1, true);
    });
    pasos_([&] { cantidad = vb::CLng(rs.Fields(0).Value()); });
    if (cantidad >= items_ || cantidad == 0)
        return;
    for (long i = cantidad; i < items_; ++i) {
        pasos_([&] {
            cnn_.Execute(QStringLiteral(" INSERT INTO AUX_MV_CPTE (TC,IDCOMPROBANTE,IDCOMPLEMENTO, USUARIO,COLUMNA4,TIPO) "
                                        "VALUES (?,?,0,?,'  ','1')"),
                         QVariantList{tc_, idComprobante_, clave_}, nullptr, -1);
        });
    }
}

void ConstruccionRecibo::Copias()
{
    for (qint32 copia = 2; copia <= copias_; ++copia) {
        // Each copy is made from the rows of the first one, in their order.
        pasos_([&] {
            cnn_.Execute(QStringLiteral("INSERT INTO AUX_MV_CPTE (TC, USUARIO, TIPO, SECCION, IDCOMPROBANTE, IDCOMPLEMENTO, "
                                        "COLUMNA1, COLUMNA2, COLUMNA3, COLUMNA4, COLUMNA5, COLUMNA6, COLUMNA7, COLUMNA8, "
                                        "Encabezado, PieDePagina, COLUMNA9, COLUMNA10, COLUMNA11) "
                                        "SELECT TC, USUARIO, ?, Seccion, IDCOMPROBANTE, IDCOMPLEMENTO, COLUMNA1, COLUMNA2, "
                                        "COLUMNA3,  COLUMNA4, COLUMNA5, COLUMNA6, COLUMNA7,  COLUMNA8, Encabezado, "
                                        "PieDePagina, COLUMNA9,  COLUMNA10, COLUMNA11 FROM AUX_MV_CPTE WHERE "
                                        "IDCOMPROBANTE = ? AND TC = ? AND USUARIO = ? AND TIPO = '1' ORDER BY ID"),
                         QVariantList{QString::number(copia), idComprobante_, tc_, clave_}, nullptr, -1);
        });
    }
}

void ConstruccionRecibo::TotalesDelComprobante()
{
    data::DB_Dll& db = data::gDB();
    ado::Recordset rs;
    const auto abrir = [&] {
        pasos_([&] {
            db.AbrirRecordset(QStringLiteral("SELECT * From V_MV_CPTE  WHERE TC = ? AND IDCOMPROBANTE = ?"),
                              QVariantList{codigoTc_, idComprobante_}, rs, nullptr, 0, 1, -1, true);
        });
    };

    // A receipt without journal lines has its withholdings and discount on its voucher only.
    if ((totalRetGanancias_ + totalRetIVA_ + totalRetIBrutos_ + totalDescuentos_).isZero() && cantLineas_ == 0) {
        abrir();
        if (ConFila(rs)) {
            pasos_([&] { totalRetGanancias_ = MonedaDe(rs, QStringLiteral("RetGan_Importe")); });
            pasos_([&] { totalRetIVA_ = MonedaDe(rs, QStringLiteral("RetIVA_importe")); });
            pasos_([&] { totalRetIBrutos_ = MonedaDe(rs, QStringLiteral("RETIBR_Importe")); });
            pasos_([&] { totalDescuentos_ = MonedaDe(rs, QStringLiteral("ImpDescuento1")); });
            pasos_([&] { totalRetSUSS_ = MonedaDe(rs, QStringLiteral("retsuss_importe")); });
        }
        pasos_([&] { db.CierraRecordset(rs); });
    }
    if (totalRetSUSS_.isZero()) {
        abrir();
        // The voucher's social-security figure stands in for a missing line; a line of other
        // withholdings whose account is not marked "SU" already holds that withholding, so only
        // what the lines did not count comes from the voucher.
        if (ConFila(rs))
            pasos_([&] {
                const vb::Currency delComprobante = MonedaDe(rs, QStringLiteral("retsuss_importe"));
                const vb::Currency resto = delComprobante - totalRetOtras_;
                totalRetSUSS_ = totalRetOtras_.isZero() ? delComprobante
                                : resto > vb::Currency() ? resto
                                                         : vb::Currency();
            });
        pasos_([&] { db.CierraRecordset(rs); });
    }
}

void ConstruccionRecibo::Formulas()
{
    vb::Currency anticipo;
    pasos_([&] {
        anticipo = totalMediosPago_ + totalDescuentos_ + totalRetGanancias_ + totalRetIBrutos_ + totalRetIVA_
            + totalRetOtras_ + totalRetSUSS_ - totalImporteAplicado_;
    });

    pasos_([&] { AgregarFormula(QStringLiteral("Prm_ImporteCpte = '") + TextoFormula(totalImporteCpte_) + u'\''); });
    pasos_([&] {
        // In the regional form, as every other amount of the receipt.
        AgregarFormula(QStringLiteral("Prm_ImporteAplicado = '") + TextoFormula(totalImporteAplicado_) + u'\'');
    });
    pasos_([&] { AgregarFormula(QStringLiteral("Prm_ImporteSaldo = '") + TextoFormula(totalImporteSaldo_) + u'\''); });
    pasos_([&] {
        const QString letras = docdata::ImporteEnLetras(totalMediosPago_.toString(), 0, QStringLiteral(" Pesos "));
        AgregarFormula(QStringLiteral("Prm_ImporteEnLetras = '") + PalabrasConMayuscula(letras) + u'\'');
    });
    pasos_([&] { AgregarFormula(QStringLiteral("Prm_ImporteMP = '") + TextoFormula(totalMediosPago_) + u'\''); });
    pasos_([&] { AgregarFormula(QStringLiteral("Prm_RetGanancias = '") + TextoFormula(totalRetGanancias_) + u'\''); });
    pasos_([&] {
        AgregarFormula(QStringLiteral("Prm_RetIVA = '") + TextoFormula(totalRetIVA_ + totalRetOtras_) + u'\'');
    });
    pasos_([&] { AgregarFormula(QStringLiteral("Prm_RetIBrtos = '") + TextoFormula(totalRetIBrutos_) + u'\''); });
    pasos_([&] { AgregarFormula(QStringLiteral("Prm_RetSUSS = '") + TextoFormula(totalRetSUSS_) + u'\''); });
    pasos_([&] {
        AgregarFormula(QStringLiteral("Prm_DescuentosOtorgados = '") + TextoFormula(totalDescuentos_) + u'\'');
    });
    pasos_([&] {
        AgregarFormula(QStringLiteral("Prm_Concepto = '") + maker::gFunciones().LimpiarTexto(textoConcepto_) + u'\'');
    });
    pasos_([&] {
        if (tc_.startsWith(QStringLiteral("CB"), Qt::CaseInsensitive))
            AgregarFormula(QStringLiteral("TOTAL =  '") + TextoFormula(anticipo) + u'\'');
        else if (anticipo > vb::Currency())
            AgregarFormula(QStringLiteral("Anticipo =  '") + TextoFormula(anticipo) + u'\'');
        else
            AgregarFormula(QStringLiteral("Anticipo =  '0'"));
    });
}

} // namespace receipts::detail
