/*
 * Reads host JSON into three kinds of record along one path: the engine's parser gets the record's
 * field names, each text is copied out, then the parser's error and verdict are passed on. The
 * outputs are assigned even when parsing fails, so a reused record keeps nothing from its previous
 * payload.
 */
#include "game/bridge/CallBackJson.h"

#include <string_view>

#include "engine/services/host/HostPayload.h"

namespace {
// A new field must be added both here and in the matching parse function.
constexpr std::string_view kAdFields[] = {"type", "param", "msg"};
constexpr std::string_view kPayFields[] = {"param", "msg"};
constexpr std::string_view kIdentityFields[] = {"code", "msg"};
}  // namespace

bool CallBackJson::parse(const std::string& json, CallBackJson& out, std::string& error) {
    auto p = cc::HostPayload::parse(json, kAdFields);
    out.type = p.text("type");
    out.param = p.text("param");
    out.msg = p.text("msg");
    out.paramWrittenPlainly = p.writtenPlainly("param");
    error = p.error();
    return p.ok();
}

bool payCallBackInfo::parse(const std::string& json, payCallBackInfo& out, std::string& error) {
    auto p = cc::HostPayload::parse(json, kPayFields);
    out.param = p.text("param");
    out.msg = p.text("msg");
    error = p.error();
    return p.ok();
}

bool loginOrRealNameCallBackInfo::parse(const std::string& json, loginOrRealNameCallBackInfo& out,
                                        std::string& error) {
    auto p = cc::HostPayload::parse(json, kIdentityFields);
    out.code = p.text("code");
    out.msg = p.text("msg");
    error = p.error();
    return p.ok();
}
