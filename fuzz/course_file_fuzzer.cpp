// Feeds arbitrary bytes to the course file loader, as a damaged or hostile course file copied into
// the courses folder would reach it. Besides the sanitizers, it checks what the round relies on: a
// refusal is always an invalid_argument that says why, and an accepted course has a launch platform
// and a finish, at most the set number of pieces, each of a known kind inside the world's limits,
// and builds into a course scene without throwing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "game/courses/CourseFile.h"
#include "game/courses/CourseScene.h"

namespace {

bool inWorld(double v) { return std::isfinite(v) && std::fabs(v) <= CourseFile::kWorldLimit; }

bool sound(const CoursePiece& p) {
    const auto& kinds = CourseFile::kKinds;
    return std::find(kinds.begin(), kinds.end(), p.kind) != kinds.end() && inWorld(p.x) && inWorld(p.y) &&
           inWorld(p.rotation);
}

bool hasKind(const CourseFile& c, const char* kind) {
    return std::any_of(c.pieces.begin(), c.pieces.end(), [&](const CoursePiece& p) { return p.kind == kind; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        CourseFile c = CourseFile::parse(text);
        if (c.pieces.size() > CourseFile::kMaxPieces || !std::all_of(c.pieces.begin(), c.pieces.end(), sound) ||
            !hasKind(c, "launch_platform") || !hasKind(c, "finish") || c.format != CourseFile::kFormat)
            std::abort();
        if (!CourseScene::build(c).contains("root")) std::abort();
    } catch (const std::invalid_argument& e) {
        if (std::string(e.what()).empty()) std::abort();
    }
    return 0;
}
