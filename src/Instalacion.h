#pragma once

// Installs every module's dialogs, hooks and builders, before the dispatcher runs. The program's
// one place for it: the modules never register themselves, since the linker drops a static
// library's object that nothing references.
void InstalarModulos();
