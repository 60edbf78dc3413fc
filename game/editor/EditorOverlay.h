#pragma once
// What the editor draws over the course: the grid lines of the part of the world in view, and the
// frame of the selected piece with its resize handle at the top right.
#include <nlohmann/json.hpp>
#include <optional>

#include "game/courses/CourseDraft.h"

class EditorOverlay {
public:
    static constexpr double kHandle = 0.6;  // metres across the resize handle

    /// The template of the overlay for a view centred on (cx, cy) of half height `halfHeight`.
    static nlohmann::json build(double cx, double cy, double halfHeight,
                                const std::optional<CourseDraft::Bounds>& selected);
};
