#pragma once

#include <QString>

namespace receipts {

// What the receipt builder takes from the commercial document data: the accounts of the
// withholding and discount concepts, the payment-medium tests of an account (each finds the
// account by its code, answers for its medium and gives its description) and the amount in
// words. The builder always names accounts by their main code.
class ServiciosCuentas {
public:
    virtual ~ServiciosCuentas() = default;

    // The VAT-withholding, gross-income, income-tax and discount accounts of collections
    // (`cobranza`) or payments.
    virtual void CuentaIVADF(QString& retIva, QString& retIBrutos, QString& retGanancias, QString& descuento,
                             bool cobranza) = 0;
    // Cash or a withholding ("EF", "RI", "RG", "RB", "RO").
    virtual bool EsCuentaEfectivoRetencion(const QString& codigo, QString& descripcion) = 0;
    virtual bool EsCuentaMedioCH(const QString& codigo, QString& descripcion) = 0;
    // A bank account ("BC") whose medium is the cheque.
    virtual bool EsCuentaBancoCheque(const QString& codigo, QString& descripcion) = 0;
    virtual bool EsCuentaMedioDB(const QString& codigo, QString& descripcion) = 0;
    virtual bool EsCuentaMedioTJ(const QString& codigo, QString& descripcion) = 0;
    virtual bool EsCuentaMedioDC(const QString& codigo, QString& descripcion) = 0;
    // The amount text (regional decimal separator) in Spanish words, the currency word after the
    // number and the cents as "con nn/100".
    virtual QString ImporteEnLetras(const QString& importe, const QString& moneda) = 0;
};

// The services in use: the ones installed, else those of the document data.
ServiciosCuentas& serviciosCuentas();
// Installs other services (nullptr puts the document data's back); the caller keeps them alive
// while they are installed. Returns the ones installed before.
ServiciosCuentas* instalarServiciosCuentas(ServiciosCuentas* servicios);

} // namespace receipts
