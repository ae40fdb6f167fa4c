#pragma once

#include <QByteArray>
#include <QString>

namespace balances {

// One saved account selection of "Resumen.lst": a record of 30,052 bytes in Windows-1252, the
// name (50), the codes of the checked accounts ("|1|11|111|", 30,000) and a line end. A name of
// blanks marks a free record.
struct RegistroResumen {
    static constexpr int kLargo = 30052;
    static constexpr int kLargoNombre = 50;
    static constexpr int kLargoCuentas = 30000;
    static constexpr int kLargoFin = 2;

    // The three fields as fixed-length texts, padded with blanks.
    QString NombreResumen = QString(kLargoNombre, QLatin1Char(' '));
    QString CuentasResumen = QString(kLargoCuentas, QLatin1Char(' '));
    QString FinDeLinea = QStringLiteral("\r\n");

    static RegistroResumen DesdeBytes(const QByteArray& bytes);
    QByteArray ABytes() const;
};

// A name as its field keeps it: trimmed, in the code page of the file (a character it cannot
// hold becomes "?") and cut to 50 characters. Names are looked up in this form, so that a long
// name finds the record it was stored in.
QString NombreComoSeGuarda(const QString& nombre);

// "Resumen.lst" of the program folder, shared by every operator of the installation. When the
// program folder takes no new file the file lives in the user's data folder, starting as a copy
// of the program folder's. Each operation opens the file for itself, so the file is never held
// between two commands; errors are VB's file errors (VbError).
class ArchivoResumenes {
public:
    ArchivoResumenes();

    QString Ruta() const { return ruta_; }
    // Creates the file, empty, when it is not there.
    void Abrir();
    // The whole records; a shorter piece at the end is none.
    qint64 Cantidad() const;
    // Record n, from 1.
    RegistroResumen Leer(qint64 numero) const;
    // Writes record n (1 to Cantidad() + 1) and keeps every other byte of the file: the file is
    // written anew beside the old one and put in its place, so it holds the whole record or the
    // file stays as it was. One station at a time (a lock file beside it): the records another
    // station wrote meanwhile are kept. Error 70 when another station holds the file too long.
    void Escribir(qint64 numero, const RegistroResumen& registro);
    // Writes the record after the last whole one (over a shorter piece at the end); its number.
    // Two stations adding at once get a record each.
    qint64 Agregar(const RegistroResumen& registro);

private:
    QByteArray LeerTodo() const;
    void EscribirConCerrojo(qint64 numero, const RegistroResumen& registro);
    QString ruta_;
};

} // namespace balances
