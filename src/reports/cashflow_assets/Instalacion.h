#pragma once

namespace cashflow_assets {

// Puts the module's dialogs in the report dispatcher's table, each shown modeless: "RP_ANEXOA"
// (Rp_AnexoA), "RP_BIENES", "RP_BIENESKARDEX", "RP_BIENESSTOCK" and "Rp_CASHFLOW". The program
// calls it once at start-up; calling it again registers them anew.
void Instalar();

} // namespace cashflow_assets
