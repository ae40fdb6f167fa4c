#pragma once

#include "platform/report/CrystalReport.h"
#include "platform/ui/Form.h"

namespace app {

// A window that is never shown: it only carries the report control that some dialogs drive.
class FrmMdi : public ui::Form {
public:
    FrmMdi() : Form(QStringLiteral("FrmMdi")) { Caption(QStringLiteral("FrmMdi")); }
    report::CrystalReport CrystalReport1;
};

// The shared window, made on first use of its control.
FrmMdi* Mdi();

} // namespace app
