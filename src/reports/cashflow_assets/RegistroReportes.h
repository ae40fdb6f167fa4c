#pragma once

namespace cashflow_assets {

// Registers the fixed-asset dialogs with the report dispatcher: "RP_BIENES", "RP_BIENESKARDEX"
// and "RP_BIENESSTOCK", each shown modeless. It runs by itself when the program loads this
// library (the program links the report modules whole); calling it again registers them anew.
void registerCashflowAssetsReports();

} // namespace cashflow_assets
