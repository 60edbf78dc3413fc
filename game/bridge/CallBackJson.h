#pragma once
// The records the host's JSON texts are read into. Every field is a text; members the host adds
// beyond these are ignored.
#include <string>

/// The payload of every ad callback. `param` carries the placement number in decimal.
struct CallBackJson {
    std::string type;
    std::string param;
    std::string msg;
    /// `param` stood in the text as it reads, without escapes.
    bool paramWrittenPlainly = false;

    /// Reads `json` into `out`. False, with `error` saying what was wrong, for a text that is not
    /// a JSON object with text members (or is too large or too deeply nested); `out` is then empty.
    static bool parse(const std::string& json, CallBackJson& out, std::string& error);
};

/// The payload of the payment callbacks.
struct payCallBackInfo {
    std::string param;
    std::string msg;

    static bool parse(const std::string& json, payCallBackInfo& out, std::string& error);
};

/// The payload of login and identity-verification results. No handler reads it.
struct loginOrRealNameCallBackInfo {
    std::string code;
    std::string msg;

    static bool parse(const std::string& json, loginOrRealNameCallBackInfo& out, std::string& error);
};
