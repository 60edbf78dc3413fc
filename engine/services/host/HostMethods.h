#pragma once
// The host's ad methods: the one list of their names. The game calls each by the number the host
// gives its kind of ad request (1 to 20); the hosts that answer by themselves (the desktop
// stand-in, and the scripted host when told to answer at once) read here which kind of ad a method
// is about, whether it shows or closes one, and which family of ad it belongs to.
#include <cstdint>
#include <string_view>

namespace cc {

enum class AdKind { None, Reward, Interstitial, Banner, Patch, FloatIcon };

/// The host's families of ad; the game's own features use only the waterfall ones.
enum class AdFamily { Plain, Native, WaterFall };

struct AdMethod {
    AdKind kind = AdKind::None;
    bool shows = false;  // false: the method closes an ad of that kind
    AdFamily family = AdFamily::Plain;
};

struct HostAdMethod {
    const char* name;
    AdMethod ad;
};

/// The method of the host's ad request number `number`, or nullptr for a number outside 1 to 20.
const HostAdMethod* hostAdMethodNumbered(int32_t number);
/// The ad a host method is about; kind None for methods that are not ad requests.
AdMethod adMethodOf(std::string_view method);
/// The waterfall method that closes an ad of `kind` (a banner, patch or floating icon), or nullptr
/// for a kind that is not closed by the game.
const char* waterfallCloserOf(AdKind kind);

}  // namespace cc
