#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

namespace report {

// The report control that two dialogs place on their form and drive by dispatch number: report
// file (3), selection formula (13), connect string (20) and log-on values (94, 95, 96), formulas
// (29, by slot), sort fields (30, by slot), parameter fields (81, by slot), the sub-report to
// change (108), destination (24), copies (16), page range (50, 51) and the action (17: 1 runs the
// report). The other numbers the dialogs set are accepted and kept.
//
// Running raises vb::VbError: 20000 when the operator cancels, the report runtime's numbers for
// the other failures. The destinations 2 (file) and 3 (e-mail), which never get an action, write
// the file named by the shared runner's "PrintFileName" and "PrintFileType" as soon as they are set.
class CrystalReport {
public:
    enum Id {
        ReportFileName = 3,
        PreviewSetting5 = 5,
        SelectionFormula = 13,
        CopiesToPrinter = 16,
        Action = 17,
        Connect = 20,
        Destination = 24,
        Formulas = 29,
        SortFields = 30,
        PrinterStartPage = 50,
        PrinterStopPage = 51,
        PreviewSetting67 = 67,
        ParameterFields = 81,
        LogOnServer = 94,
        LogOnUser = 95,
        LogOnPassword = 96,
        SubreportToChange = 108,
        Reset112 = 112,
    };

    void setProperty(int id, const QVariant& value);
    QVariant property(int id) const;
    void setIndexed(int id, int index, const QVariant& value);
    QVariant indexed(int id, int index) const;
    void invoke(int id);

    // The connection that the main report (empty name) or a sub-report got.
    QString connectOf(const QString& subreport = {}) const;

    // Runs the report to the control's destination (what Action = 1 does).
    void run();

private:
    QString connectString() const;
    QMap<int, QVariant> props_;
    QMap<int, QMap<int, QString>> indexed_;
    struct LogOn {
        QString connect, server, user, password;
    };
    QMap<QString, LogOn> logon_;  // by sub-report, "" for the main report
};

} // namespace report
