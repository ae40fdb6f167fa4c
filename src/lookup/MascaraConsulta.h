#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace lookup {

// One record of the look-up definitions file "consultas.qxm": five fixed-length text fields,
// one byte per character in Windows-1252, 1202 bytes in all, records back to back from the
// first byte of the file.
struct MascaraConsulta {
    static constexpr int kLargoRegistro = 1202;
    static constexpr int kPosReservado1 = 0, kLargoReservado1 = 100;
    static constexpr int kPosTabla = 100, kLargoTabla = 100;
    static constexpr int kPosColumnas = 200, kLargoColumnas = 500;
    static constexpr int kPosCriterio = 700, kLargoCriterio = 500;
    static constexpr int kPosReservado2 = 1200, kLargoReservado2 = 2;

    // The fields exactly as stored, fill included.
    QString Reservado1;
    QString Tabla;
    QString Columnas;
    QString Criterio;
    QString Reservado2;

    // The record's table name: characters 0 and 255 removed, then the blanks at both ends.
    QString TablaLimpia() const;
    // The column list of the statement: "|" read as ",", trimmed, one leading and then one
    // trailing "," dropped; "*" when nothing is left.
    QString ColumnasLimpias() const;
    // The record's fixed condition: characters 0 and 255 removed, then trimmed.
    QString CriterioLimpio() const;
};

// A record as read from its bytes; a short record (the last one of a file cut short) reads as
// if its missing bytes were fill.
MascaraConsulta LeerRegistroMascara(const QByteArray& registro);

// The bytes of a record: every field cut or padded on the right with blanks to its length.
// Returns nothing, with `error` set, when a field is longer than its length or holds a character
// that Windows-1252 cannot store.
std::optional<QByteArray> EscribirRegistroMascara(const MascaraConsulta& mascara, QString* error = nullptr);

// Whether a record is one the program could have written: only printable characters besides
// the fill, a table or view name, a list of column names (or none), and a condition whose
// quotes, brackets and parentheses close and that holds no ";". A damaged record is not.
bool RegistroMascaraValido(const MascaraConsulta& mascara);

// The text with every character 0 and character 255 ("ÿ") removed.
QString QuitarRelleno(const QString& texto);

// The first record of the file whose cleaned table name equals `tabla` trimmed (letter case
// ignored) that is valid. Nothing when the file is missing or unreadable or has no such record. Records are
// read in file order and reading stops at the first match; a last record that the file cuts
// short is read as far as it goes.
std::optional<MascaraConsulta> BuscarMascara(const QString& ruta, const QString& tabla);

} // namespace lookup
