#pragma once

#include "documents/printing/EjecutorReportes.h"

#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "platform/maker/Funciones.h"
#include "platform/report/DLL_Print.h"
#include "platform/report/PreviewWindow.h"
#include "platform/ui/MsgBox.h"
#include "support/db/ProgramDatabase.h"
#include "support/db/TestDatabase.h"
#include "support/Printers.h"
#include "support/files/Files.h"
#include "support/files/Pdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace printingtest {

// The station key of the fixed machine.
inline const QString kEstacion = QStringLiteral("ESTACION1|operador");

// One call the document prints made to the report runner.
struct Impresion {
    QString reporte;
    QStringList orden;
    QString seleccion;
    QString conexion;
    QStringList formulas;  // the five places, "-" for one not given
    QStringList subreportes;
    int destino = -1;
    QStringList asignadas;  // the formula list assigned before it
};

// Sees every call to the report runner; with `reenviar` the library's runner then does the
// work (a file, the preview window).
class Grabador : public printing::EjecutorReportes {
public:
    bool reenviar = false;
    std::vector<Impresion> impresiones;
    std::vector<QStringList> asignaciones;
    QStringList sucesos;  // "Destino=1", "Controlador=x", "Nombre=x", "Puerto=x", "Pedir=1", "Fin=30"
    std::vector<int> fines;

    int Destino() const override { return reenviar ? EjecutorReportes::Destino() : destino_; }
    void Destino(int valor) override
    {
        destino_ = valor;
        sucesos << QStringLiteral("Destino=%1").arg(valor);
        if (reenviar)
            EjecutorReportes::Destino(valor);
    }
    void PedirImpresora(bool pedir) override
    {
        sucesos << QStringLiteral("Pedir=%1").arg(pedir ? 1 : 0);
        if (reenviar)
            EjecutorReportes::PedirImpresora(pedir);
    }
    void ImpresoraControlador(const QString& t) override
    {
        sucesos << QStringLiteral("Controlador=") + t;
        if (reenviar)
            EjecutorReportes::ImpresoraControlador(t);
    }
    void ImpresoraNombre(const QString& t) override
    {
        sucesos << QStringLiteral("Nombre=") + t;
        if (reenviar)
            EjecutorReportes::ImpresoraNombre(t);
    }
    void ImpresoraPuerto(const QString& t) override
    {
        sucesos << QStringLiteral("Puerto=") + t;
        if (reenviar)
            EjecutorReportes::ImpresoraPuerto(t);
    }
    void AsignarFormulas(const QStringList& formulas, int posicion) override
    {
        asignaciones.push_back(formulas);
        asignadas_ = formulas;
        sucesos << QStringLiteral("Asignar");
        if (reenviar)
            EjecutorReportes::AsignarFormulas(formulas, posicion);
    }
    bool Imprimir(const QString& reporte, const QStringList& orden, const QString& seleccion, const QString& conexion,
                  const QVariantList& formulas, const QString& s1, const QString& s2, const QString& s3) override
    {
        Impresion i;
        i.reporte = reporte;
        i.orden = orden;
        i.seleccion = seleccion;
        i.conexion = conexion;
        for (const QVariant& f : formulas)
            i.formulas << (f.isValid() ? f.toString() : QStringLiteral("-"));
        i.subreportes = QStringList{s1, s2, s3};
        i.destino = Destino();
        i.asignadas = asignadas_;
        impresiones.push_back(i);
        sucesos << QStringLiteral("Imprimir");
        if (reenviar)
            return EjecutorReportes::Imprimir(reporte, orden, seleccion, conexion, formulas, s1, s2, s3);
        return true;
    }
    void FinImpresion(int codigo) override
    {
        fines.push_back(codigo);
        asignadas_.clear();
        sucesos << QStringLiteral("Fin=%1").arg(codigo);
        if (reenviar)
            EjecutorReportes::FinImpresion(codigo);
    }

    QStringList reportes() const
    {
        QStringList r;
        for (const Impresion& i : impresiones)
            r << i.reporte;
        return r;
    }

private:
    int destino_ = 0;
    QStringList asignadas_;
};

inline QString CarpetaPrograma() { return QDir(qEnvironmentVariable("REPORTES_HOME")).absolutePath() + QLatin1Char('/'); }

// A file in the program folder (which is the report folder) with that text.
inline QString Archivo(const QString& nombre, const QByteArray& contenido = "report X\nsource table TA_CONFIGURACION\n")
{
    const QString ruta = CarpetaPrograma() + nombre;
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(contenido);
    return ruta;
}

// The company's settings every document print reads.
inline QString ConfiguracionEmpresa()
{
    return QStringLiteral(
        "INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES "
        "('NOMBRE', 'Distribuidora del Plata S.A.'), ('CUIT', '30-71482537-9'), ('CALLE', 'Av. Belgrano'),"
        "('NUMERO', '1452'), ('PISO', '3'), ('DEPARTAMENTO', 'B'), ('LOCALIDAD', 'Ciudad Autónoma de Buenos Aires'),"
        "('CPOSTAL', 'C1093AAR'), ('PROVINCIA', 'Buenos Aires'), ('TELEFONO', ' (011) 4383-5520 '), ('CONDIVA', '1'),"
        "('NROINGRESOSBRUTOS', '901-548213-7'), ('INICIOACTIVIDADES', '01/03/2009');"
        "INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('   1', 'Responsable Inscripto');");
}

// The program's connection open on a fresh database of the suite's schema with the test's rows,
// the fixed machine ESTACION1 / operador, the report folder in the program folder, and the
// report runner replaced by a recorder.
class PrintingTest : public testdb::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        Preparar(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, Administrador) VALUES ('ADMIN', 1);") + extraSql(),
                 {QStringLiteral("*.rpt"), QStringLiteral("*.RPT"), QStringLiteral("Comanderas.cfg"),
                  QStringLiteral("PuertosSerie.ini")});
    }

    void TearDown() override
    {
        Terminar();
        EXPECT_EQ(maker::Funciones::NivelEspera(), 0) << "the wait state was left on";
    }

    virtual QString extraSql() const { return ConfiguracionEmpresa(); }

    // The files that match `viejos` gone from the program folder, the program on a fresh database
    // of `sql`, the report runner set for the tests and the recorder in its place.
    void Preparar(const QString& sql, const QStringList& viejos)
    {
        for (const QString& viejo : QDir(CarpetaPrograma()).entryList(viejos, QDir::Files))
            QFile::remove(CarpetaPrograma() + viejo);
        data::hooks().nombrePrograma = [] { return QStringLiteral("REPORTES"); };
        AbrirBase(sql);
        app::gUsuarioAux = kEstacion;
        app::gClaveEstacion = kEstacion;
        app::gConexionReportes = QStringLiteral("DSN=") + base.name + QStringLiteral("; UID=sa; PWD=Clave#9");
        report::DLL_Print& p = report::gDllPrint();
        p.pPathSistema = CarpetaPrograma();
        p.setDestino(0);
        p.setPrinterOutputFile(QString());
        p.PedirImpresora = false;
        p.FinImpresion(0);
        printing::InstalarEjecutor(&grabador);
    }

    void Terminar()
    {
        printing::InstalarEjecutor(nullptr);
        while (report::PreviewWindow* w = report::lastPreview())
            delete w;
        CerrarBase();
        data::hooks().nombrePrograma = nullptr;
        app::gUsuarioLogeado.clear();
    }

    // The notice of a report file that cannot be read, as the operator reads it.
    static QString AvisoArchivo(const QString& candidato, const QString& codigo)
    {
        return QStringLiteral("No se encuentra el Archivo ") + candidato + QStringLiteral(" (") + codigo
               + QStringLiteral(") por favor verifique la configuración de Reportes\r\n Se tomara en su lugar el formulario ")
               + CarpetaPrograma() + codigo + QStringLiteral(".rpt");
    }

    Grabador grabador;
};

} // namespace printingtest
