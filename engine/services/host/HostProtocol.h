#pragma once
// The fixed shape of what the host app may send the game. The host addresses every message to one
// object by name and names one operation; only the operations listed here are ever delivered, so a
// message cannot reach any other handler of that object (scheduled calls, button handlers).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cc {

/// The object the host addresses its messages to.
inline constexpr std::string_view kHostObjectName = "SDKManager";

/// A message text longer than this is dropped unread.
inline constexpr std::size_t kHostMessageMaxBytes = 64 * 1024;

/// Objects and arrays nested deeper than this make a payload malformed.
inline constexpr int kHostPayloadMaxDepth = 16;

inline constexpr std::array<std::string_view, 9> kHostInboundOperations = {
    "onAdReady", "onAdShow", "onAdClose", "onAdFailed", "onAdClick", "onAdComplete",
    "paySuccess", "payFailed", "payCancel",
};

/// Whether the host may send `operation` to the object named `object`.
bool isHostInboundMessage(std::string_view object, std::string_view operation);

/// At most `limit` bytes of `text` for a log line, with control bytes and bytes outside printable
/// ASCII shown as \xNN, and "...(N bytes)" when cut.
std::string printableExcerpt(std::string_view text, std::size_t limit = 80);

}  // namespace cc
