#pragma once
// The figure's body parts as the crash report names them. The figure is one body per part: the
// head, three for the torso (chest, waist, belly), and on each side an upper arm, a lower arm that
// carries the hand, an upper leg and a lower leg that carries the foot. It has no neck body: the
// neck is a picture on the head. Facing right, the figure shows its left side: the "_F" parts are
// the left ones, the "_B" parts (drawn behind) the right ones.
#include <array>
#include <optional>
#include <string_view>

struct BodyPartName {
    std::string_view object;   // the part's object in the figure template
    std::string_view key;      // its name in the round_end line
    std::string_view caption;  // its name on screen
};

inline constexpr std::array<BodyPartName, 12> kBodyParts = {{
    {"head", "head", "头部"},
    {"spine (2)", "chest", "胸部"},
    {"spine (1)", "waist", "腰部"},
    {"spine", "belly", "腹部"},
    {"armUpper_F", "upperArmLeft", "左上臂"},
    {"armUpper_B", "upperArmRight", "右上臂"},
    {"armLower_F", "lowerArmLeft", "左前臂"},
    {"armLower_B", "lowerArmRight", "右前臂"},
    {"legUpper_F", "upperLegLeft", "左大腿"},
    {"legUpper_B", "upperLegRight", "右大腿"},
    {"legLower_F", "lowerLegLeft", "左小腿"},
    {"legLower_B", "lowerLegRight", "右小腿"},
}};

inline constexpr int kBodyPartCount = int(kBodyParts.size());

/// The index in kBodyParts of the part whose object is named `object`; none for any other name.
inline std::optional<int> bodyPartOfObject(std::string_view object) {
    for (int i = 0; i < kBodyPartCount; ++i)
        if (kBodyParts[size_t(i)].object == object) return i;
    return std::nullopt;
}
