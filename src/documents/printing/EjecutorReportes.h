#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace printing {

// The report runner as the document prints drive it: the library's shared DLL_Print, or what
// a test puts in front of it to see every call.
class EjecutorReportes {
public:
    virtual ~EjecutorReportes() = default;

    virtual int Destino() const;
    virtual void Destino(int valor);
    int DestinoVentana() const;
    int DestinoImpresora() const;
    int DestinoArchivo() const;
    int DestinoEmail() const;

    virtual void PedirImpresora(bool pedir);
    virtual void ImpresoraControlador(const QString& texto);
    virtual void ImpresoraNombre(const QString& texto);
    virtual void ImpresoraPuerto(const QString& texto);
    virtual void AsignarFormulas(const QStringList& formulas, int posicion);
    // `formulas` holds the five assignment places (an invalid QVariant for one not given).
    virtual bool Imprimir(const QString& reporte, const QStringList& orden, const QString& seleccion,
                          const QString& conexion, const QVariantList& formulas, const QString& subreporte1,
                          const QString& subreporte2, const QString& subreporte3);
    virtual void FinImpresion(int codigo);
};

// The runner in use: the one installed, else the library's.
EjecutorReportes& Ejecutor();
// Installs a runner (not owned); nullptr goes back to the library's.
void InstalarEjecutor(EjecutorReportes* ejecutor);

} // namespace printing
