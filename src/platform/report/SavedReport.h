#pragma once

#include "platform/report/PageModel.h"

#include <QFile>
#include <QString>

#include <memory>
#include <vector>

namespace report {

// The saved report (file type 7): the rendered pages and the data behind their cells, so that it
// can be exported or printed later without the database. It is also the page store of every
// print: pages are written here as the layout finishes them and read back one at a time by the
// sinks, so a long listing never sits in memory whole.
//
// Layout: "RPTQSAV1", then one block per page (a 32-bit length and the page), then the
// page index and the document information, and at the end the index's offset and "RPTQEND1".
class SavedReportWriter {
public:
    // Writes into a new unique file of the private temporary folder (or of `folder`); the file is
    // removed unless commitTo() moves it into place.
    explicit SavedReportWriter(const QString& folder = {});
    ~SavedReportWriter();
    SavedReportWriter(const SavedReportWriter&) = delete;
    SavedReportWriter& operator=(const SavedReportWriter&) = delete;

    void addPage(const Page& page);
    // Writes the index and the document information; after it the file is a complete saved report.
    void close(const DocumentInfo& info);
    const QString& path() const { return path_; }
    // Moves the finished file to `destination` (replacing what is there); VbError when it cannot.
    void commitTo(const QString& destination);
    // Keep the file where it is (a spool that lives on with a preview window).
    void release() { keep_ = true; }

private:
    QString path_;
    QFile file_;
    int ownerLock_ = -1;   // holds a shared lock on the spool for as long as this object lives
    std::vector<qint64> offsets_;
    bool closed_ = false;
    bool keep_ = false;
};

// Removes the print spools ("spool-*.rptq") of the private temporary folder (or of `folder`)
// that no living process holds: a writer locks its spool for as long as it exists, so what a
// killed program left is unlocked. A spool changed in the last `graceSeconds` is kept, as its
// writer may not have locked it yet. Returns how many were removed.
int RemoveStaleSpools(const QString& folder = {}, int graceSeconds = 60);

class SavedReportReader {
public:
    // Opens a saved report; VbError (number 20504) when it is not one.
    explicit SavedReportReader(const QString& path);
    const DocumentInfo& info() const { return info_; }
    const QString& path() const { return path_; }
    int pageCount() const { return int(offsets_.size()); }
    // 0-based; without `values` the cells' values (`PageText::raw`) are left empty.
    Page page(int index, bool values = true);
    static bool isSavedReport(const QString& path);

private:
    QString path_;
    QFile file_;
    DocumentInfo info_;
    std::vector<qint64> offsets_;
};

} // namespace report
