#include "Instalacion.h"

#include "app/Principal.h"

#include "platform/ui/App.h"
#include "platform/ui/Program.h"
#include "platform/ui/ScriptRunner.h"
#include "platform/ui/WindowRules.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("reportes"));
    ui::App.Title(QStringLiteral("Reportes"));
    ui::App.setVersion(REPORTES_VERSION_MAJOR, REPORTES_VERSION_MINOR, REPORTES_VERSION_PATCH);
    // Qt's own dialogs and buttons speak the operator's language; every window fits the screen
    // and opens over the one it comes from.
    ui::LoadQtTranslations();
    ui::InstallWindowRules();
    InstalarModulos();
    // Only for the tests of the program as shipped: nothing happens unless REPORTES_GUION names
    // a script.
    ui::ScriptRunner::StartFromEnvironment();
    // The program lives while one of its windows is open.
    return ui::RunProgram([] { app::Main(); });
}
