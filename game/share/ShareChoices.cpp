/*
 * Builds the spans a replay offers and turns a pick of four indices into a clip order. The
 * constructor fills the list once: the default span, one for each mark in the record's order, then
 * the whole round. It is therefore never empty, which the modulo in order() relies on.
 */
#include "game/share/ShareChoices.h"

#include <cstdio>
#include <iterator>

namespace {

constexpr double kBeforeMoment = 1, kAfterMoment = 2;

const char* markName(cc::ReplayMarkKind kind) {
    switch (kind) {
        case cc::ReplayMarkKind::Launch: return "发射";
        case cc::ReplayMarkKind::BoneBreak: return "骨折";
        case cc::ReplayMarkKind::Explosion: return "爆炸";
        case cc::ReplayMarkKind::Eject: return "弹射";
        case cc::ReplayMarkKind::Hit: return "撞击";
    }
    return "时刻";
}

/// "撞击 1.7 秒": the moment and when it happened.
std::string markLabel(const cc::ReplayMark& mark, double seconds) {
    char at[32];
    std::snprintf(at, sizeof at, " %.1f 秒", seconds);
    return markName(mark.kind) + std::string(at);
}

}  // namespace

ShareChoices::ShareChoices(const cc::ReplayRecord& record) : record_(record) {
    const double step = record.header.stepSeconds;
    spans_.push_back({"精彩瞬间", cc::defaultClipSpan(record)});
    for (const cc::ReplayMark& mark : record.marks) {
        // Marks are counted in steps: step 85 at 0.02 seconds is 1.7, which asks for 0.7 to 3.7
        // before clamping.
        const double at = mark.step * step;
        spans_.push_back({markLabel(mark, at), cc::clampedClipSpan(record, {at - kBeforeMoment, at + kAfterMoment})});
    }
    spans_.push_back({"整局", cc::clampedClipSpan(record, {0, record.header.steps * step})});
}

std::string ShareChoices::sizeLabel(size_t index) {
    const Size& size = kSizes[index % std::size(kSizes)];
    return std::to_string(size.width) + "×" + std::to_string(size.height);
}

ClipOrder ShareChoices::order(const SharePick& pick) const {
    ClipOrder order;
    order.span = spans_[pick.span % spans_.size()].span;
    // Set on the order's copy, so the stored span keeps its own speed for later picks.
    order.span.speed = kSpeeds[pick.speed % std::size(kSpeeds)].speed;
    const Size& size = kSizes[pick.size % std::size(kSizes)];
    order.width = size.width;
    order.height = size.height;
    order.extension = kFormats[pick.format % std::size(kFormats)].extension;
    return order;
}
