#include "documents/printing/EjecutorReportes.h"

#include "platform/report/DLL_Print.h"

namespace printing {

namespace {
EjecutorReportes*& instalado()
{
    static EjecutorReportes* e = nullptr;
    return e;
}
} // namespace

int EjecutorReportes::Destino() const { return report::gDllPrint().Destino(); }
void EjecutorReportes::Destino(int valor) { report::gDllPrint().setDestino(valor); }
int EjecutorReportes::DestinoVentana() const { return report::gDllPrint().DestinoVentana(); }
int EjecutorReportes::DestinoImpresora() const { return report::gDllPrint().DestinoImpresora(); }
int EjecutorReportes::DestinoArchivo() const { return report::gDllPrint().DestinoArchivo(); }
int EjecutorReportes::DestinoEmail() const { return report::gDllPrint().DestinoEmail(); }
void EjecutorReportes::PedirImpresora(bool pedir) { report::gDllPrint().PedirImpresora = pedir; }
void EjecutorReportes::ImpresoraControlador(const QString& texto) { report::gDllPrint().ImpresoraControlador(texto); }
void EjecutorReportes::ImpresoraNombre(const QString& texto) { report::gDllPrint().ImpresoraNombre(texto); }
void EjecutorReportes::ImpresoraPuerto(const QString& texto) { report::gDllPrint().ImpresoraPuerto(texto); }

void EjecutorReportes::AsignarFormulas(const QStringList& formulas, int posicion)
{
    report::gDllPrint().AsignarFormulas(formulas, posicion);
}

bool EjecutorReportes::Imprimir(const QString& reporte, const QStringList& orden, const QString& seleccion,
                                const QString& conexion, const QVariantList& formulas, const QString& subreporte1,
                                const QString& subreporte2, const QString& subreporte3)
{
    return report::gDllPrint().Imprimir(reporte, orden, seleccion, conexion, formulas, subreporte1, subreporte2,
                                        subreporte3);
}

void EjecutorReportes::FinImpresion(int codigo) { report::gDllPrint().FinImpresion(codigo); }

EjecutorReportes& Ejecutor()
{
    static EjecutorReportes biblioteca;
    return instalado() ? *instalado() : biblioteca;
}

void InstalarEjecutor(EjecutorReportes* ejecutor) { instalado() = ejecutor; }

} // namespace printing
