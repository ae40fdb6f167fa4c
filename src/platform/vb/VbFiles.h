#pragma once

#include "platform/vb/Currency.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <initializer_list>
#include <memory>

// VB's file statements over Windows-1252 files: random-access files of fixed-length records
// (Get #/Put #), and sequential text files read with Input #/Line Input # and written with
// Write #/Print #. Each open file is an object; closing happens at Close() or destruction.
namespace vb {

// A record read or written by Get #/Put #: fixed-length text fields at byte offsets.
// The field's text exactly as stored (fill included), decoded from Windows-1252; a field that
// reaches past the record gives what there is.
QString FixedField(const QByteArray& record, int offset, int length);
// Stores text into a fixed-length field as VB assigns a fixed-length string: cut to the length
// or padded with blanks; the record grows when the field reaches past it. Error 5 for a
// negative offset or length.
void SetFixedField(QByteArray& record, int offset, int length, const QString& text);

// Open ... For Random ... Len = recordLength.
class RecordFile {
public:
    enum class Access { ReadWrite, ReadOnly };

    // ReadWrite creates a missing file, as VB's Open For Random does; ReadOnly never creates
    // (error 53 when missing). Errors: 5 for a record length below 1, 76 when the folder does
    // not exist, 75 when the file cannot be opened.
    RecordFile(const QString& path, int recordLength, Access access = Access::ReadWrite);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    int RecordLength() const { return recordLength_; }
    QString Path() const { return path_; }
    qint64 Lof() const;
    // Whole records only; the bytes of an incomplete last record are told apart, not dropped.
    qint64 RecordCount() const;
    qint64 PartialRecordBytes() const;

    // Get #: record n, counting from 1. Error 63 when n < 1, 62 when no byte of it is in the
    // file. An incomplete last record comes back padded with zero bytes; `partial` (when
    // given) tells whether it was.
    QByteArray Get(qint64 recordNumber, bool* partial = nullptr) const;
    // Put #: writes record n; shorter data is padded with zero bytes, longer data is error 59.
    // Past the end the file grows. Error 63 when n < 1, 57 when the write fails.
    void Put(qint64 recordNumber, const QByteArray& data);

    void Flush();
    void Close();
    bool IsOpen() const;

private:
    QString path_;
    int recordLength_ = 0;
    std::unique_ptr<QFile> file_;
};

// Open ... For Input: the whole file is read at once as Windows-1252. A Ctrl+Z (byte 26) ends
// the readable text, as in VB's sequential input.
class TextInputFile {
public:
    // Errors: 53 when the file does not exist, 75 when it cannot be read.
    explicit TextInputFile(const QString& path);

    bool Eof() const;
    qint64 Lof() const { return size_; }

    // Line Input #: the text up to CR, LF or CR LF, without it. Error 62 at the end.
    QString LineInput();
    // Input #: the next item as written: a quoted text (quotes removed, no escapes), #date#,
    // #TRUE#/#FALSE#, #NULL# (a Null), #ERROR n# (a number), or an unquoted text up to the next
    // comma or line end with its blanks trimmed (a QString). Error 62 at the end.
    QVariant InputItem();
    // Input # into a variable of that type. Unquoted numbers use "." as Write # writes them;
    // error 13 for an item that is not of the type.
    QString InputString();
    double InputNumber();
    QDateTime InputDate();
    bool InputBool();
    // Input(n, #f): n characters, line breaks included. Error 62 when fewer are left.
    QString InputChars(int count);

    void Close() { text_.clear(); pos_ = end_ = 0; }

private:
    void skipToDelimiter();
    QString text_;
    qsizetype pos_ = 0;
    qsizetype end_ = 0;
    qint64 size_ = 0;
};

// One item of a Print # list: a value, or the separators ";" (nothing) and "," (next zone of
// 14 columns), or Tab(n) / Spc(n).
class PrintItem {
public:
    enum class Kind { Value, Semicolon, Comma, Tab, Spc };

    PrintItem(const QVariant& value) : value_(value) {}
    PrintItem(const QString& value) : value_(value) {}
    PrintItem(const char* value) : value_(QString::fromUtf8(value)) {}
    PrintItem(int value) : value_(value) {}
    PrintItem(qint64 value) : value_(value) {}
    PrintItem(double value) : value_(value) {}
    PrintItem(bool value) : value_(value) {}
    PrintItem(const QDateTime& value) : value_(value) {}
    PrintItem(const QDate& value) : value_(value) {}
    PrintItem(const Currency& value) : value_(value.toVariant()) {}
    PrintItem(Kind kind, int count = 0) : kind_(kind), count_(count) {}

    Kind kind() const { return kind_; }
    const QVariant& value() const { return value_; }
    int count() const { return count_; }

private:
    Kind kind_ = Kind::Value;
    QVariant value_;
    int count_ = 0;
};

inline const PrintItem PrintSemicolon{PrintItem::Kind::Semicolon};
inline const PrintItem PrintComma{PrintItem::Kind::Comma};
inline PrintItem Tab(int column) { return PrintItem(PrintItem::Kind::Tab, column); }
inline PrintItem Spc(int count) { return PrintItem(PrintItem::Kind::Spc, count); }

// Open ... For Output (replacing the file) or For Append, written as Windows-1252 with CR LF.
class TextOutputFile {
public:
    enum class Mode { Output, Append };

    // Errors: 76 when the folder does not exist, 75 when the file cannot be opened.
    explicit TextOutputFile(const QString& path, Mode mode = Mode::Output);
    ~TextOutputFile();
    TextOutputFile(const TextOutputFile&) = delete;
    TextOutputFile& operator=(const TextOutputFile&) = delete;

    // Write #: items separated by ",", texts in double quotes, dates as #yyyy-mm-dd hh:mm:ss#,
    // Booleans #TRUE#/#FALSE#, Null #NULL#, Empty as nothing, numbers with "." and no blank;
    // then CR LF.
    void Write(const QVariantList& items);
    // Print #: numbers with the regional decimal, a blank before positives and after every
    // number; dates as CStr; Booleans "True"/"False"; Null "Null". A line end follows unless the
    // last item is a separator.
    void Print(std::initializer_list<PrintItem> items);
    // Print #f, text  (the text and CR LF).
    void PrintLine(const QString& text = {});
    // Print #f, text;  (no line end).
    void PrintText(const QString& text);

    void Flush();
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

private:
    void put(const QString& text);
    QString path_;
    std::unique_ptr<QFile> file_;
    int column_ = 1;
};

} // namespace vb
