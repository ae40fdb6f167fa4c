#pragma once

#include "platform/vb/VbError.h"
#include "support/Printers.h"

#include <QString>
#include <gtest/gtest.h>

#include <ostream>

// Runs the expression and checks that it raises the VB error number.
#define EXPECT_VB_ERROR(expr, number)                                                             \
    do {                                                                                          \
        try {                                                                                     \
            (void)(expr);                                                                         \
            ADD_FAILURE() << #expr " raised nothing, expected error " << (number);                \
        } catch (const vb::VbError& e__) {                                                        \
            EXPECT_EQ(e__.Number, (number)) << #expr << ": " << e__.what();                       \
        }                                                                                         \
    } while (0)
