#pragma once
// Counts heap allocations made through operator new in this process (the binary replaces the
// global operator new to keep the count). Always 0 in sanitizer builds.
#include <cstdint>

uint64_t allocationCount();
