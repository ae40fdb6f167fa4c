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
    // The program's version: as set, else QCoreApplication's applicationVersion ("2.1.5").
    int Major() const { return version(0); }
    int Minor() const { return version(1); }
    int Revision() const { return version(2); }
    void setVersion(int major, int minor, int revision);
    QString HelpFile() const { return helpFile_; }
    void HelpFile(const QString& file) { helpFile_ = file; }

private:
    int version(int part) const;
    QString title_;
    QString helpFile_;
    bool versionSet_ = false;
    int parts_[3] = {1, 0, 0};
};

inline AppObject App;

} // namespace ui
