#pragma once
// What the test binary's Java VM warned about, and in which test.
#include <string>

namespace cc::test {

/// Every warning the VM printed so far, each after the name of the test that was running.
std::string javaWarnings();

}  // namespace cc::test
