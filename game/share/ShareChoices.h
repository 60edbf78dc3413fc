#pragma once
// What the share dialog offers for a clip of the replay open, and the clip each pick makes: the
// span (the best moment, each marked moment, or the whole round), the speed (real time or slow
// motion), the size (640x360 up to 1280x720) and the file type (GIF or WebP). A marked moment is
// shown like the best moment: from a second before it to two seconds after it.
#include <string>
#include <vector>

#include "engine/services/clip/ClipTimeline.h"
#include "engine/services/replay/ReplayRecord.h"

/// The dialog's pick: an index into each list, the first of each by default.
struct SharePick {
    size_t span = 0, speed = 0, size = 0, format = 0;
};

/// The clip a pick asks for.
struct ClipOrder {
    cc::ClipSpan span;
    int width = 640, height = 360;
    std::string extension;  // ".gif" or ".webp"
};

class ShareChoices {
public:
    struct Speed {
        const char* label;
        double speed;
    };
    struct Size {
        int width, height;
    };
    struct Format {
        const char* label;
        const char* extension;
    };
    static constexpr Speed kSpeeds[] = {{"实时", 1.0}, {"慢动作", 0.25}};
    static constexpr Size kSizes[] = {{640, 360}, {960, 540}, {1280, 720}};
    static constexpr Format kFormats[] = {{"GIF", ".gif"}, {"WebP", ".webp"}};

    /// Over a record that outlives it.
    explicit ShareChoices(const cc::ReplayRecord& record);

    size_t spanCount() const { return spans_.size(); }
    const std::string& spanLabel(size_t index) const { return spans_.at(index).label; }
    static std::string sizeLabel(size_t index);
    /// The clip of `pick`; an index past its list counts from its start again.
    ClipOrder order(const SharePick& pick) const;

private:
    struct Span {
        std::string label;
        cc::ClipSpan span;
    };

    const cc::ReplayRecord& record_;
    std::vector<Span> spans_;
};
