#pragma once
// Numbers read from the command line and from scripts: the whole text must spell the number, with
// nothing before or after it (no blanks, no NUL byte), and it must lie within the given range.
#include <optional>
#include <string>

/// The finite number `text` spells, when it lies from `min` to `max`.
std::optional<double> numberWithin(const std::string& text, double min, double max);
/// The whole number `text` spells, when it lies from `min` to `max`.
std::optional<long long> wholeWithin(const std::string& text, long long min, long long max);
/// "0.5", "86400": a range end as the messages show it.
std::string numberText(double v);
