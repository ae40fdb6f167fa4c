#include "platform/vb/Vb.h"

#include "TestHelpers.h"

// The one include gives the whole run time.
TEST(Umbrella, OneIncludeServesACaller)
{
    using namespace vb;
    const Currency total = CCur("1.234,5") + CCur(0.5);
    EXPECT_EQ(Format(total, "#,##0.00"), "1.235,00");
    EXPECT_EQ(Format(DateSerial(2024, 12, 31), "dd/mm/yyyy"), "31/12/2024");
    EXPECT_EQ(Trim(Mid("  abc  ", 2)), "abc");
}
