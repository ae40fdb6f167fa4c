#include "platform/vb/VbError.h"

#include <gtest/gtest.h>

TEST(VbError, CarriesNumberDescriptionAndSource)
{
    try {
        throw vb::VbError(6, "Desbordamiento", "CInt");
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 6);
        EXPECT_EQ(e.Description, "Desbordamiento");
        EXPECT_EQ(e.Source, "CInt");
        EXPECT_STREQ(e.what(), "6: Desbordamiento");
    }
}
