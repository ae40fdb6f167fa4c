#pragma once

namespace ledger {

// Puts the module's dialogs in the report dispatcher's table, each shown modeless: "RP_PLANCTAS"
// (Rp_PlanCtas), "RP_ASIENTOS", "RP_MAYOR" (Rp_Mayor) and "RP_SUBDIARIOS". The program calls it
// once at start-up; calling it again registers them anew.
void Instalar();

} // namespace ledger
