#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Windows-1252, the ANSI code page of the suite's files. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, as
// Windows' own conversion does, so every byte survives a round trip.
namespace vb {

// The character of one byte.
QChar Cp1252ToChar(quint8 byte);

// The byte of one character, or -1 when the code page has none for it.
int CharToCp1252(QChar ch);

QString DecodeCp1252(const QByteArray& bytes);

// Characters the code page cannot hold become "?"; `lossless` (when given) tells whether any did.
QByteArray EncodeCp1252(const QString& text, bool* lossless = nullptr);

// A whole text file read as Windows-1252, exactly as stored (line ends untouched).
// Errors: 53 when the file does not exist, 75 when it cannot be read.
QString ReadTextFileCp1252(const QString& path);

// Writes the text as Windows-1252, replacing the file through a temporary file and a rename.
// Line ends are written as given. Errors: 76 when the folder does not exist, 75 otherwise.
void WriteTextFileCp1252(const QString& path, const QString& text);

// Appends the text as Windows-1252, creating the file when missing. Errors as above.
void AppendTextFileCp1252(const QString& path, const QString& text);

} // namespace vb
