#include "app/Principal.h"
#include "reports/cashflow_assets/RegistroAnexoA.h"
#include "reports/cashflow_assets/RegistroReportes.h"

#include "platform/ui/App.h"
#include "platform/ui/Program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("reportes"));
    ui::App.Title(QStringLiteral("Reportes"));
    ui::App.setVersion(REPORTES_VERSION_MAJOR, REPORTES_VERSION_MINOR, REPORTES_VERSION_PATCH);
    // The report modules put their dialogs in the dispatcher's table before the command line is read.
    cashflow_assets::registerCashflowAssetsReports();
    cashflow_assets::registerAnexoAReport();
    // The program lives while one of its windows is open.
    return ui::RunProgram([] { app::Main(); });
}
