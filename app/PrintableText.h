#pragma once
// Text from the command line or a script, made safe to print in an error line.
#include <string>
#include <string_view>

/// `text` with every byte outside printable ASCII written as \xNN (and the backslash as \\), so
/// that a control character or a broken byte in a flag or a script shows as what it is.
std::string printableText(std::string_view text);
