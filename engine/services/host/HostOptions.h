#pragma once
// How the host bridge is set up for a run: which host answers the game, the channel it reports,
// whether ads are answered at once without a person, and whether this is a demo build.
#include <optional>
#include <string>

namespace cc {

enum class HostKind { Desktop, Scripted, Jni };

/// How a host answers ad requests: Person waits for someone to watch or close the ad; the other
/// three answer every request at once, as a watched-to-the-end, a closed-early or a failed ad.
enum class AdsAnswer { Person, Complete, Close, Fail };

struct HostOptions {
    HostKind host = HostKind::Desktop;
    std::string channel = "desktop";
    AdsAnswer ads = AdsAnswer::Person;
    bool demo = false;
    /// The desktop host draws every ad placement where a phone shows it (`--ads-preview`).
    bool adsPreview = false;

    /// Builds options from the command-line texts (`--host`, `--channel`, `--ads`, `--demo`).
    /// An empty `ads` means Person. Throws std::invalid_argument naming the flag and the value.
    static HostOptions fromFlags(const std::string& host, const std::string& channel, const std::string& ads,
                                 bool demo);
};

std::optional<HostKind> hostKindFromName(const std::string& name);
std::optional<AdsAnswer> adsAnswerFromName(const std::string& name);
const char* adsAnswerName(AdsAnswer a);

}  // namespace cc
