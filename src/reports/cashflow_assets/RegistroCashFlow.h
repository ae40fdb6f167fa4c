#pragma once

namespace cashflow_assets {

// Registers the cash-flow dialog with the report dispatcher: the menu code "Rp_CASHFLOW" shows
// RP_CASHFLOW modeless. Calling it again registers it anew.
void registerCashFlowReport();

} // namespace cashflow_assets
