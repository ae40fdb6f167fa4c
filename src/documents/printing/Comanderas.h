#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace printing {

// One record of "Comanderas.cfg": a station bound to one named ticket printer, its serial port
// and the layout of its tickets. Fields hold their text exactly as stored, fill included; read
// them through Funciones.TextoCampoFijo.
struct RegistroComandera {
    static constexpr int kLargo = 910;

    QString ClaveEstacion;      // 254: workstation name, "|", user name
    QString NombreComandera;    // 150
    QString PuertoSerie;        // 5: "COM" and the port number
    QString Reservado1;         // 2
    QString ImprimeTitulo;      // 1: "S" the ticket starts with the title line
    QString TextoTitulo;        // 150: blank means the company name
    QString ImprimeDireccion;   // 1
    QString TextoDireccion;     // 150: blank means the company address
    QString ImprimeTipoNumero;  // 1
    QString ImprimeCliente;     // 1
    QString ImprimePie;         // 1
    QString TextoPie;           // 150
    QString Reservado2;         // 1
    QString Reservado3;         // 20
    QString Reservado4;         // 20
    QString PrecioAparte;       // 1: "S" each item's price bracket on a line of its own
    QString Reservado5;         // 2

    // The 910 bytes of a record (Windows-1252), and back. Missing bytes read as NUL fill; a
    // field is cut or filled with blanks to its length when written.
    static RegistroComandera DesdeBytes(const QByteArray& bytes);
    QByteArray ABytes() const;

    // A new record as the writer makes it: every field filled with blanks.
    static RegistroComandera Nuevo();
};

// The record last read by BuscarComandera, for the ticket printer right after the search.
extern RegistroComandera gComandera;

// The path of "Comanderas.cfg" in the program folder (where the program writes it when that
// folder takes no file).
QString RutaComanderas();

// Looks for this station's ticket printer of that name (any printer of the station when the
// name is empty) and leaves its record in gComandera; sets `Encontrada` only when one is found.
// A missing file is created empty. Nothing is reported: a file that cannot be read finds nothing.
void BuscarComandera(bool& Encontrada, const QString& NombreBuscado);

// The whole file: its records in order, and the bytes of an incomplete last record, which are
// kept so that writing the file back leaves them as they were.
struct ArchivoComanderas {
    std::vector<RegistroComandera> registros;
    QByteArray resto;
};

// Errors: 53 when the file does not exist, 75 when it cannot be read.
ArchivoComanderas LeerComanderas(const QString& ruta);
// Replaces the file at once (a new file renamed over the old one), so that a reader never sees a
// half-written file. Errors: 76 when the folder does not exist, 75 when it cannot be written.
void GrabarComanderas(const QString& ruta, const ArchivoComanderas& archivo);

} // namespace printing
