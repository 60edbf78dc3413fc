#include "game/bridge/CallBackJson.h"

#include "engine/services/host/HostPayload.h"

bool CallBackJson::parse(const std::string& json, CallBackJson& out, std::string& error) {
    auto p = cc::HostPayload::parse(json, {"type", "param", "msg"});
    out = {p.text("type"), p.text("param"), p.text("msg")};
    error = p.error();
    return p.ok();
}

bool payCallBackInfo::parse(const std::string& json, payCallBackInfo& out, std::string& error) {
    auto p = cc::HostPayload::parse(json, {"param", "msg"});
    out = {p.text("param"), p.text("msg")};
    error = p.error();
    return p.ok();
}

bool loginOrRealNameCallBackInfo::parse(const std::string& json, loginOrRealNameCallBackInfo& out,
                                        std::string& error) {
    auto p = cc::HostPayload::parse(json, {"code", "msg"});
    out = {p.text("code"), p.text("msg")};
    error = p.error();
    return p.ok();
}
