/*
 * Lets the C library parse a number, accepts it only if the parser stopped at the very end of the
 * text, and gives an empty optional for any failure, leaving the message to the caller.
 */
#include "app/NumberValue.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// strtod and strtoll skip leading blanks and stop at a NUL byte; a value must be nothing but the number.
bool spellsOnlyANumber(const std::string& text) {
    return !text.empty() && !std::isspace((unsigned char)text[0]) && text.find('\0') == std::string::npos;
}

}  // namespace

std::optional<double> numberWithin(const std::string& text, double min, double max) {
    if (!spellsOnlyANumber(text)) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // strtod also reads "inf" and "nan". The range comparisons are false for nan, so isfinite has
    // to catch it.
    if (*end || errno == ERANGE || !std::isfinite(v) || v < min || v > max) return std::nullopt;
    return v;
}

std::optional<long long> wholeWithin(const std::string& text, long long min, long long max) {
    if (!spellsOnlyANumber(text)) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (*end || errno == ERANGE || v < min || v > max) return std::nullopt;
    return v;
}

std::string numberText(double v) {
    // %g keeps six significant digits: 86400 stays whole, 1234567 becomes 1.23457e+06.
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}
