#include "platform/report/CrystalReport.h"

#include "platform/report/DLL_Print.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Printing.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/Sinks.h"
#include "platform/vb/VbError.h"

#include <QFileInfo>

namespace report {

void CrystalReport::setProperty(int id, const QVariant& value)
{
    const QString sub = props_.value(SubreportToChange).toString().trimmed();
    switch (id) {
    case Connect: logon_[sub].connect = value.toString(); return;
    case LogOnServer: logon_[sub].server = value.toString(); return;
    case LogOnUser: logon_[sub].user = value.toString(); return;
    case LogOnPassword: logon_[sub].password = value.toString(); return;
    case Action:
        props_[id] = value;
        if (value.toInt() == 1)
            run();
        return;
    case Destination:
        props_[id] = value;
        if (value.toInt() == 2 || value.toInt() == 3) {
            if (!gDllPrint().printFileName().isEmpty())
                run();
        }
        return;
    default:
        props_[id] = value;
        return;
    }
}

QVariant CrystalReport::property(int id) const
{
    const QString sub = props_.value(SubreportToChange).toString().trimmed();
    const auto it = logon_.constFind(sub);
    switch (id) {
    case Connect: return it == logon_.constEnd() ? QVariant(QString()) : QVariant(it->connect);
    case LogOnServer: return it == logon_.constEnd() ? QVariant(QString()) : QVariant(it->server);
    case LogOnUser: return it == logon_.constEnd() ? QVariant(QString()) : QVariant(it->user);
    case LogOnPassword: return it == logon_.constEnd() ? QVariant(QString()) : QVariant(it->password);
    default: return props_.value(id);
    }
}

void CrystalReport::setIndexed(int id, int index, const QVariant& value) { indexed_[id][index] = value.toString(); }

QVariant CrystalReport::indexed(int id, int index) const { return indexed_.value(id).value(index); }

void CrystalReport::invoke(int) {}

QString CrystalReport::connectOf(const QString& subreport) const
{
    const auto it = logon_.constFind(subreport.trimmed());
    return it == logon_.constEnd() ? QString() : it->connect;
}

QString CrystalReport::connectString() const
{
    const auto it = logon_.constFind(QString());
    if (it == logon_.constEnd())
        return {};
    if (!it->connect.trimmed().isEmpty())
        return it->connect;
    if (it->server.isEmpty())
        return {};
    return QStringLiteral("DSN=%1; UID=%2; PWD=%3").arg(it->server, it->user, it->password);
}

void CrystalReport::run()
{
    const QString file = props_.value(ReportFileName).toString();
    PrintRequest req;
    req.report = file;
    req.selection = props_.value(SelectionFormula).toString();
    req.connect = connectString();
    for (const QString& f : indexed_.value(Formulas))
        req.formulas << f;
    for (const QString& s : indexed_.value(SortFields))
        req.sortFields << s;
    for (const QString& p : indexed_.value(ParameterFields))
        req.parameters << p;
    for (auto it = logon_.constBegin(); it != logon_.constEnd(); ++it)
        if (!it.key().isEmpty())
            req.subreports << it.key();
    QString f = file;
    f.replace('\\', '/');
    const QString folder = f.contains('/') ? QFileInfo(f).absolutePath() : gDllPrint().pPathSistema;
    RunResult result = runReport(req, folder);
    const int destination = props_.value(Destination).toInt();
    if (destination == 0) {
        auto* w = new PreviewWindow(std::move(result.pages));
        w->show();
    } else if (destination == 1) {
        SavedReportReader reader(result.pages->path());
        PrinterChoice c;
        c.name = gDllPrint().impresora();
        c.copies = std::max(1, props_.value(CopiesToPrinter, 1).toInt());
        c.fromPage = props_.value(PrinterStartPage).toInt();
        c.toPage = props_.value(PrinterStopPage).toInt();
        c.outputFile = gDllPrint().printerOutputFile();
        printPages(reader, c);
    } else {
        const QString out = gDllPrint().printFileName();
        const int type = gDllPrint().printFileType();
        if (type == kFormatSaved || !isKnownFormat(type)) {
            result.pages->commitTo(out);
        } else {
            SavedReportReader reader(result.pages->path());
            exportPages(reader, out, type);
        }
    }
}

} // namespace report
