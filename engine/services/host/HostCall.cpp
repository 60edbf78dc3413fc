/*
 * Turns a call into log text and reads single arguments back out of it, where a wrong index or
 * type yields a default instead of an exception.
 */
#include "engine/services/host/HostCall.h"

#include <nlohmann/json.hpp>

namespace cc {

std::string HostCall::toString() const {
    std::string s = method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) s += ", ";
        // Dumping through JSON quotes and escapes the text, and the replace handler keeps invalid
        // UTF-8 from throwing.
        if (auto* text = std::get_if<std::string>(&args[i]))
            s += nlohmann::json(*text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        else
            s += std::to_string(std::get<int32_t>(args[i]));
    }
    return s + ")";
}

std::string hostArgText(const HostCall& call, size_t index) {
    if (index >= call.args.size()) return "";
    auto* text = std::get_if<std::string>(&call.args[index]);
    return text ? *text : "";
}

int32_t hostArgInt(const HostCall& call, size_t index, int32_t fallback) {
    if (index >= call.args.size()) return fallback;
    auto* n = std::get_if<int32_t>(&call.args[index]);
    return n ? *n : fallback;
}

}  // namespace cc
