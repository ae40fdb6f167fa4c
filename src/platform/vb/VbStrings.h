#pragma once

#include <QString>
#include <QStringList>

// VB's string functions. Positions are 1-based and lengths count UTF-16 units, as in VB.
// Arguments VB refuses raise VbError 5 (invalid procedure call).
namespace vb {

// VB's compare modes: Binary compares character codes, Text ignores case and orders as the
// regional (Spanish) collation does.
enum class Compare { Binary = 0, Text = 1 };

qint64 Len(const QString& s);

QString Left(const QString& s, qint64 length);                 // error 5 when length < 0
QString Right(const QString& s, qint64 length);                // error 5 when length < 0
QString Mid(const QString& s, qint64 start);                   // error 5 when start < 1
QString Mid(const QString& s, qint64 start, qint64 length);    // error 5 when start < 1 or length < 0

// The Mid statement: `Mid(target, start[, length]) = replacement` overwrites characters in place;
// the target never changes length. Error 5 when start < 1, start > Len(target) or length < 0.
void MidAssign(QString& target, qint64 start, const QString& replacement);
void MidAssign(QString& target, qint64 start, qint64 length, const QString& replacement);

// InStr([start,] string1, string2[, compare]): the position of string2 in string1 from start,
// 0 when absent; start when string2 is empty; 0 when string1 is empty or start > Len(string1).
qint64 InStr(const QString& string1, const QString& string2, Compare compare = Compare::Binary);
qint64 InStr(qint64 start, const QString& string1, const QString& string2,
             Compare compare = Compare::Binary);   // error 5 when start < 1

// InStrRev(string1, string2[, start[, compare]]): the last match lying wholly within the first
// `start` characters; start -1 means the whole text. Error 5 when start is 0 or below -1.
qint64 InStrRev(const QString& string1, const QString& string2, qint64 start = -1,
                Compare compare = Compare::Binary);

// Replace(expression, find, replace[, start[, count[, compare]]]): as VB, the result begins at
// `start` (the part before it is dropped). count -1 means all. Error 5 when start < 1 or
// count < -1.
QString Replace(const QString& expression, const QString& find, const QString& replacement,
                qint64 start = 1, qint64 count = -1, Compare compare = Compare::Binary);

// Blanks (U+0020) only; tabs and other white space stay.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);

// Character by character: the text keeps its length ("ß" stays "ß").
QString UCase(const QString& s);
QString LCase(const QString& s);

QString Space(qint64 count);                                   // error 5 when count < 0
// String(count, character): error 5 when count < 0 or the text is empty.
QString String(qint64 count, const QString& character);
QString String(qint64 count, QChar character);
// A character code is taken Mod 256 and read in Windows-1252, as VB does.
QString String(qint64 count, int characterCode);

// -1, 0 or 1.
int StrComp(const QString& a, const QString& b, Compare compare = Compare::Binary);

// VB's Like: ? one character, * any run, # one digit, [list] [!list] with ranges a-z; "[" "?"
// "#" "*" are matched literally inside brackets. Text compare ignores case and takes ranges in
// collation order. Error 93 for a malformed pattern (an unclosed "[", a descending range).
bool Like(const QString& text, const QString& pattern, Compare compare = Compare::Binary);

// Windows-1252 codes. Asc of a character outside the code page gives 63 ("?"), as Windows'
// conversion does; Asc("") is error 5.
int Asc(const QString& s);
QString Chr(int code);          // 0..255, else error 5; Chr(128) = "€", Chr(255) = "ÿ"
// AscW gives VB's Integer: codes from &H8000 up come out negative.
int AscW(const QString& s);     // error 5 for ""
QString ChrW(int code);         // -32768..65535, else error 5

// Split("") is an empty list; an empty delimiter gives the whole text as one item; limit -1
// means no limit. Error 5 when limit < -1.
QStringList Split(const QString& expression, const QString& delimiter = QStringLiteral(" "),
                  qint64 limit = -1, Compare compare = Compare::Binary);
QString Join(const QStringList& items, const QString& delimiter = QStringLiteral(" "));

QString StrReverse(const QString& s);

} // namespace vb
