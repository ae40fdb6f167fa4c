#pragma once

namespace cashflow_assets {

// Registers the fixed-asset schedule (Annex A) with the report dispatcher: "RP_ANEXOA" shows
// `Rp_AnexoA` modeless. Calling it again registers it anew.
void registerAnexoAReport();

} // namespace cashflow_assets
