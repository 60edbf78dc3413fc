/*
 * Sets stderr logging to Error, then runs the linked GoogleTest cases.
 */
#include <gtest/gtest.h>

#include "engine/scene/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    cc::setStderrLogLevel(cc::LogLevel::Error);
    return RUN_ALL_TESTS();
}
