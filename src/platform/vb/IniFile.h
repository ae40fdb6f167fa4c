#pragma once

#include <QString>
#include <QStringList>

// INI files with the rules of Windows' private-profile functions (QSettings follows others):
// - sections "[name]" and keys "key=value" are found ignoring case; blanks around section
//   names, keys and values do not count; a line starting with ";" is a comment;
// - the first section of a name and the first key of a name in it win;
// - a value between matching double (or single) quotes comes back without them;
// - an empty value is found and gives "" (not the default); the default, with its trailing
//   blanks removed, comes back when the file, the section or the key is missing;
// - a value longer than the caller's buffer is cut to bufferSize - 1 characters.
// Files are Windows-1252 (a file that starts with a UTF-8 byte order mark is read and kept as
// UTF-8). Writing replaces a value in place and keeps every other line and comment, adds a
// missing key at the end of its section and a missing section at the end of the file, writes
// CR LF line ends, and replaces the file through a temporary file and a rename.
namespace vb {

// GetPrivateProfileString for one key. `count` receives the API's result: the number of
// characters returned.
QString GetPrivateProfileString(const QString& section, const QString& key,
                                const QString& defaultValue, int bufferSize, const QString& file,
                                int* count = nullptr);
// GetPrivateProfileInt: the value's leading whole number (0 when it has none); the default when
// the key is missing or its value empty.
int GetPrivateProfileInt(const QString& section, const QString& key, int defaultValue,
                         const QString& file);
// The section names and the key names of a section, in file order, each once.
QStringList GetPrivateProfileSectionNames(const QString& file);
QStringList GetPrivateProfileKeyNames(const QString& section, const QString& file);

// WritePrivateProfileString: creates the file, the section or the key as needed.
// Errors: 5 for an empty section or key name, 76 when the folder does not exist, 75 when the
// file cannot be written.
void WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file);
// WritePrivateProfileString with a null value / a null key: removes the key, or the section
// with all its lines. Nothing happens when it is not there.
void DeletePrivateProfileKey(const QString& section, const QString& key, const QString& file);
void DeletePrivateProfileSection(const QString& section, const QString& file);

// One INI file by path, with the same rules.
class IniFile {
public:
    static constexpr int DefaultBufferSize = 1024;

    explicit IniFile(QString path) : path_(std::move(path)) {}
    const QString& Path() const { return path_; }

    // The raw Windows answer: "" for an empty value, the default only when the key is missing.
    QString Read(const QString& section, const QString& key, const QString& defaultValue = {},
                 int bufferSize = DefaultBufferSize) const;
    // The default also when the value is empty.
    QString ReadOrDefault(const QString& section, const QString& key, const QString& defaultValue,
                          int bufferSize = DefaultBufferSize) const;
    int ReadInt(const QString& section, const QString& key, int defaultValue) const;
    bool Contains(const QString& section, const QString& key) const;
    QStringList Sections() const;
    QStringList Keys(const QString& section) const;

    void Write(const QString& section, const QString& key, const QString& value) const;
    void DeleteKey(const QString& section, const QString& key) const;
    void DeleteSection(const QString& section) const;

private:
    QString path_;
};

} // namespace vb
