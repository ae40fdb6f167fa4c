#include "accounting/auxtables/clsStufLibContable.h"

namespace auxtables {

clsStufLibContable::clsStufLibContable() = default;
clsStufLibContable::~clsStufLibContable() = default;

} // namespace auxtables
