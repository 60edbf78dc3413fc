/*
 * Reads a range from content, reporting through the load context anything that is neither one
 * number nor an ordered pair.
 */
#include "engine/render/particles/ValueRange.h"

#include <nlohmann/json.hpp>

namespace cc {

void readValue(ValueRange& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    if (j.is_number()) {
        out = ValueRange(j.get<float>());
        return;
    }
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        ctx.fail(ptr, "a number or a range [min, max]", j);
    out = ValueRange(j[0].get<float>(), j[1].get<float>());
    // Equal bounds pass: [2, 2] gives the same range as 2.
    if (out.max < out.min) ctx.fail(ptr, "a range [min, max] with min at or below max", j);
}

}  // namespace cc
