#pragma once
// Test names made from free text (a file path, a case's description): GoogleTest allows only letters,
// digits and underscores, so everything else becomes '_'.
#include <cctype>
#include <string>

inline std::string testNameOf(std::string text) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return text;
}
