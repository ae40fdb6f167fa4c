#pragma once

#include <QString>

namespace ui {

// VB's App object: what the program knows of itself.
class AppObject {
public:
    // The program folder (REPORTES_HOME when set, else the executable's folder), without a
    // trailing separator, as VB gives it.
    QString Path() const;
    // The executable's name without folder and extension.
    QString EXEName() const;
    // The title of the program: message boxes without a title of their own show it.
    QString Title() const;
    void Title(const QString& title);
    int Major() const { return major_; }
    int Minor() const { return minor_; }
    int Revision() const { return revision_; }
    void setVersion(int major, int minor, int revision);
    QString HelpFile() const { return helpFile_; }
    void HelpFile(const QString& file) { helpFile_ = file; }

private:
    QString title_;
    QString helpFile_;
    int major_ = 1;
    int minor_ = 0;
    int revision_ = 0;
};

inline AppObject App;

} // namespace ui
