#pragma once

// Files in tests: reading back what the program wrote, writing what a test gives it, and the
// program folder every test binary runs against (REPORTES_HOME, made by TestMain).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// The whole file as bytes, or as UTF-8 text; empty when it cannot be read.
QByteArray ReadBytes(const QString& path);
QString ReadText(const QString& path);
// The file made of these bytes, its folder made when missing; false when it cannot be written.
bool WriteBytes(const QString& path, const QByteArray& bytes);

// The program folder of the test run.
QString ProgramFolder();
// A path in the program folder where no file is.
QString FreshFile(const QString& name);

// The files of a folder (those matching the name filters, every one when none is given) copied
// into another, which is made when missing; a file already there is replaced only when asked.
void CopyFiles(const QString& from, const QString& to, bool replace, const QStringList& nameFilters = {});

// Where tests leave pictures for a person to look at (<build>/screenshots).
QString ScreenshotsFolder();

} // namespace testsupport
