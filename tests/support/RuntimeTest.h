#pragma once

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace platform {

/// The fixture for whatever needs a running application. An uncaught error that the test did not take fails it.
class RuntimeTest : public testing::Test, public TestRuntime {
protected:
    explicit RuntimeTest(const TestHostOptions& options = {}) : TestRuntime(options) {}

    ~RuntimeTest() override {
        quit();
        for (const std::string& message : takeUncaughtErrors()) {
            ADD_FAILURE() << "Uncaught error: " << message;
        }
    }
};

} // namespace platform
