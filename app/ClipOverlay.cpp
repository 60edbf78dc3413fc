/*
 * Draws the clip's text labels over a finished game picture. The watermark text is built once,
 * while the damage and time are worked out again on each paint from the step last given to
 * showStep, so that call has to come before the frame is drawn. Both labels are laid out in canvas
 * pixels and pass through one helper that maps them into the letterboxed view.
 */
#include "app/ClipOverlay.h"

#include <cstdio>

using namespace cc;

namespace {

// Canvas pixels (1280x720): the labels' size and the watermark's box in the corner.
constexpr float kFontSize = 26;
constexpr float kMargin = 14;
constexpr float kBoxWidth = 520, kBoxHeight = 40;
const Color kLabelColour = Color::rgba8(255, 255, 255, 230);
const Color kShade = Color::rgba8(0, 0, 0, 110);

}  // namespace

// Only a reference to the record is kept, so the record must outlive the overlay.
ClipOverlay::ClipOverlay(const ReplayRecord& record, std::string mapName, bool hud)
    : record_(record),
      watermark_("Crashcourse · " + mapName + " · " + std::to_string(record.header.score)),
      hud_(hud) {}

// Adds up the hits from the start each time, the given step included, and keeps no running total.
// Frames can therefore be drawn in any order and still show the right damage.
int ClipOverlay::damageUpTo(uint32_t step) const {
    int damage = 0;
    for (const ReplayMark& mark : record_.marks)
        if (mark.kind == ReplayMarkKind::Hit && mark.step <= step) damage += mark.value;
    return damage;
}

void ClipOverlay::label(DrawList& list, const Letterbox& view, const std::string& text, PixelRect at,
                        TextAlign align) const {
    const float s = view.scale();
    // Canvas to output pixels: at scale 0.5 with no offset, the watermark's box at 746, 666 of 520
    // by 40 lands at 373, 333 and measures 260 by 20.
    const PixelRect box{float(view.x) + at.x * s, float(view.y) + at.y * s, at.w * s, at.h * s};
    list.fillRect(box, kShade);
    TextDraw& draw = list.addText();
    draw.runs.assign(1, TextRun{text, kLabelColour});
    draw.fontSize = kFontSize;
    draw.rectMin = {8, 0};
    // Leaves 8 units free on both the left and the right, so text aligned to either side does not
    // touch the box's edge.
    draw.rectSize = {at.w - 16, at.h};
    // Label units are canvas pixels with y up, from the box's bottom left corner.
    draw.toPixels = Affine2::translation({box.x, box.y + box.h}) * Affine2::scaling({s, -s});
    draw.align = align;
    draw.valign = TextVAlign::Middle;
    draw.wrap = false;
}

void ClipOverlay::paint(DrawList& list, const Letterbox& view) const {
    label(list, view, watermark_,
          {kCanvasWidth - kMargin - kBoxWidth, kCanvasHeight - kMargin - kBoxHeight, kBoxWidth, kBoxHeight},
          TextAlign::Right);
    if (!hud_) return;
    char text[96];
    // The time is the step times the step length: step 150 at 0.02 s a step reads 3.00 s.
    std::snprintf(text, sizeof text, "DAMAGE %d   %.2f s", damageUpTo(step_),
                  double(step_) * double(record_.header.stepSeconds));
    label(list, view, text, {kMargin, kMargin, 360, kBoxHeight}, TextAlign::Left);
}
