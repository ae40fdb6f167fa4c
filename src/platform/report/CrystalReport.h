#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

namespace report {

// The report control that two dialogs place on their form and drive by dispatch number: report
// file, selection formula, connect string and log-on values, formulas, sort fields and parameter
// fields (by slot), the sub-report to change, destination, copies, page range and the action (1
// runs the report). The other numbers the dialogs set are accepted and kept; their names say where
// the dialogs use them, since the report runtime gives them no meaning of its own.
//
// Running raises vb::VbError: 20000 when the operator cancels, the report runtime's numbers for
// the other failures. The destinations 2 (file) and 3 (e-mail), which never get an action, write
// the file named by the shared runner's "PrintFileName" and "PrintFileType" as soon as they are set.
class CrystalReport {
public:
    // The dispatch numbers, and the type each one is set with.
    enum Id {
        ReportFileName = 3,          // String
        PreviewSetting5 = 5,         // Integer, 0 before a window print
        OutputSetting12 = 12,        // String, cleared after every run
        SelectionFormula = 13,       // String
        FormulaSetting14 = 14,       // String: the selection of the cash-flow control list, kept
        CopiesToPrinter = 16,        // Integer
        Action = 17,                 // Integer, 1 runs the report
        Connect = 20,                // String
        Destination = 24,            // Long: 0 window, 1 printer, 2 file, 3 e-mail
        OutputSetting25 = 25,        // Long, 0 after every run
        Formulas = 29,               // String, by slot
        SortFields = 30,             // String, by slot
        OutputSetting35 = 35,        // String, cleared after every run
        OutputSetting36 = 36,        // ditto
        OutputSetting37 = 37,        // ditto
        OutputSetting38 = 38,        // ditto
        OutputSetting47 = 47,        // ditto
        OutputSetting48 = 48,        // ditto
        OutputSetting49 = 49,        // ditto
        PrinterStartPage = 50,       // Integer
        PrinterStopPage = 51,        // Integer
        OutputSetting52 = 52,        // String, cleared after every run
        OutputSetting53 = 53,        // ditto
        PreviewSetting67 = 67,       // Long, 2 before a window print
        ParameterFields = 81,        // String by slot, "@NAME;value;TRUE"
        LogOnServer = 94,            // String: the data-source name
        LogOnUser = 95,              // String
        LogOnPassword = 96,          // String
        SubreportToChange = 108,     // String, "" for the main report
        Reset112 = 112,              // the method called after a trial-balance or balance-sheet print
        PrintSetting115 = 115,       // Boolean, set by the trial balance before its print
        PrintSetting124 = 124,       // Boolean, True before a trial-balance or balance-sheet print
        PrintSetting126 = 126,       // Boolean, True before a trial-balance print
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
