#pragma once

// Test support for code that shows windows: include only from tests (it needs GoogleTest).

#include "platform/ui/ScriptedResponder.h"

#include <gtest/gtest.h>

namespace uitest {

// The message-box responder of a test: unexpected boxes and unused answers fail the test.
class Boxes : public ui::ScriptedResponder {
public:
    Boxes()
    {
        setFailureHandler([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    }
};

} // namespace uitest
