#pragma once

#include <QString>

// The settings routines that both button bars read their settings through: folder texts, the
// settings file "hv700pr.ini", the Windows user, the station and the database, and the colour
// style of a user and database. Nothing is cached: every call reads the environment, the
// command line and the file again.
namespace controls::ModUtilNetBar {

// The bars' settings file, in the program folder.
inline constexpr const char* kSettingsFile = "hv700pr.ini";

// Trimmed; empty stays empty; a separator is appended unless the text already ends in "/" or
// "\" (folders are written with "/" here).
QString NormalizeFolder(const QString& path);

// USERNAME, trimmed (the login name where the variable is not set); "DEFAULT" when empty.
QString WindowsUser();

// "@dbname" of the command line, else WQE_DBNAME, GDBNAME, DBNAME; "DEFAULT" when none.
QString DatabaseName();

// The value of key=value on the command line (the first occurrence of the key text, ignoring
// case), cut at ";", trimmed and without surrounding double quotes; empty when absent.
QString CommandLineValue(const QString& key);

// The file of a settings-file name: a bare name lies in the program folder (found whatever its
// letter case); a name with a folder is used as it stands.
QString SettingsFilePath(const QString& file);

// One value of an INI file, or the default when the file name is blank, the file, section or
// key is missing or the value is empty. At most 1023 characters.
QString ReadIniValue(const QString& file, const QString& section, const QString& key,
                     const QString& def);

// The skin number under "Styles" of the section, when it is 0..99; else -1. A number beyond the
// 16-bit range raises error 6.
short SectionStyleNumber(const QString& file, const QString& section);

// The first section of the file whose name ends in "STYLES" (any case), or empty.
QString FirstStylesSection(const QString& file);

// The section that holds the user's style: user & "Styles", station & "|" & user & "Styles",
// user & "_" & db & "Styles", station & "|" & user & "_" & db & "Styles", db & "_" & db &
// "Styles", the first whose style number answers; else FirstStylesSection.
QString FindStylesSection(const QString& file, const QString& user, const QString& db);

// The colour style 1..5 of a user and database (blank names: the Windows user, the command
// line's database). Never fails.
void GetSkinStyle(short& style, const QString& user, const QString& db);

// 0 → 1, 2 → 3, 3 → 4, 4 → 5, any other → 2.
short SkinToStyle(short skin);

// The report toolbar's names for the same routines.
QString LeerIniBarra(const QString& file, const QString& section, const QString& key,
                     const QString& def);
QString CarpetaConBarra(const QString& path);
QString UsuarioBarra();
QString BaseDeDatosBarra();
short EstiloDeContexto(const QString& user, const QString& db);

} // namespace controls::ModUtilNetBar
