/*
 * Makes a ScrollView settle on whole pages. created turns the pages into normalized positions from
 * 0 to 1; the end of a drag or another scroll picks a page, and update then eases the view towards
 * it. pageTo jumps there instead. isDrag and stopMove keep update from moving the view during a
 * drag or after a glide.
 */
#include "game/menus/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/ui/RectTransform.h"

// The view can travel contentWidth - viewWidth, so page i sits at i view widths divided by that.
// Content 4000 and view 1000 with 4 pages give 0, 1/3, 2/3 and 1. With two pages or fewer the
// division is not reached.
std::vector<float> PageView::pagePositions(float contentWidth, float viewWidth, int pages) {
    std::vector<float> positions{0};
    for (int i = 1; i <= pages - 2; ++i) positions.push_back(viewWidth * float(i) / (contentWidth - viewWidth));
    positions.push_back(1);
    return positions;
}

int PageView::nearestPage(const std::vector<float>& positions, float p) {
    int best = 0;
    for (int i = 1; i < int(positions.size()); ++i)
        if (std::abs(positions[i] - p) < std::abs(positions[best] - p)) best = i;
    return best;
}

// A move beyond kSame leads on to a page in its direction: with pages at 0, 0.5 and 1, scrolling
// from page 0 to 0.1 gives page 1, where nearestPage would give page 0.
int PageView::pageTowards(const std::vector<float>& positions, int from, float p) {
    constexpr float kSame = 1e-3f;
    if (positions.empty()) return -1;
    from = std::clamp(from, 0, int(positions.size()) - 1);
    if (p > positions[from] + kSame) {
        for (int i = from + 1; i < int(positions.size()); ++i)
            if (positions[i] >= p - kSame) return i;
        return int(positions.size()) - 1;
    }
    if (p < positions[from] - kSame) {
        for (int i = from - 1; i >= 0; --i)
            if (positions[i] <= p + kSame) return i;
        return 0;
    }
    return from;
}

void PageView::created() {
    rect = gameObject().getBehaviour<cc::ScrollView>();
    cc::ScrollView* view = rect.get();
    cc::RectTransform* own = gameObject().getBehaviour<cc::RectTransform>();
    cc::RectTransform* content = view ? view->content.get() : nullptr;
    if (!view || !own || !content) {
        cc::logError("PageView on \"" + gameObject().path() + "\" needs a ScrollView with content on its own object");
        return;
    }
    // Measured once, so the pages must already be under the content at their final width.
    posList = pagePositions(content->width(), own->width(), int(content->gameObject().childCount()));
    view->dragBeginListeners.addListener([self = cc::Ref<PageView>(this)] {
        if (self) self->OnBeginDrag();
    });
    view->dragEndListeners.addListener([self = cc::Ref<PageView>(this)] {
        if (self) self->OnEndDrag();
    });
    view->scrolledListeners.addListener([self = cc::Ref<PageView>(this)] {
        if (self) self->OnScrolled();
    });
}

void PageView::pageTo(int index) {
    cc::ScrollView* view = rect.get();
    if (index < 0 || index >= int(posList.size()) || !view) {
        cc::logWarning("页码不存在");
        return;
    }
    view->setHorizontalNormalizedPosition(posList[index]);
    // Ends a running glide, which would otherwise pull the view back towards its old target.
    stopMove = true;
    SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
    if (index == currentPageIndex) return;
    currentPageIndex = index;
    for (size_t i = 0; i < pageMarks.size(); ++i)
        if (cc::GameObject* mark = pageMarks[i].get()) mark->setActive(int(i) == index);
    if (OnPageChanged) OnPageChanged(index);
}

void PageView::glideTo(int index) {
    SetPageIndex(index);
    targethorizontal = posList[index];
    startTime = 0;
    stopMove = false;
}

void PageView::OnBeginDrag() {
    isDrag = true;
    if (cc::ScrollView* view = rect.get()) startDragHorizontal = view->horizontalNormalizedPosition();
}

void PageView::OnEndDrag() {
    cc::ScrollView* view = rect.get();
    if (!view || posList.empty()) return;
    float p = view->horizontalNormalizedPosition();
    // The drag is projected ahead: from 0 to 0.2 with sensitivity 1 gives 0.4, so of pages at 0,
    // 0.5 and 1 the second wins, although 0.2 is nearer the first.
    p = cc::clamp01(p + (p - startDragHorizontal) * sensitivity);
    isDrag = false;
    glideTo(nearestPage(posList, p));
}

void PageView::OnScrolled() {
    cc::ScrollView* view = rect.get();
    if (!view || posList.empty() || isDrag) return;
    glideTo(pageTowards(posList, std::max(currentPageIndex, 0), view->horizontalNormalizedPosition()));
}

void PageView::update() {
    cc::ScrollView* view = rect.get();
    if (isDrag || stopMove || !view) return;
    startTime += engine().time().deltaTime;
    float t = startTime * smooting;
    float at = view->horizontalNormalizedPosition();
    // Each frame covers the fraction t of what is left, so the pull grows with time. At t = 1 the
    // view lands on the target; a smooting of 4 gets there in 0.25 seconds.
    view->setHorizontalNormalizedPosition(at + (targethorizontal - at) * cc::clamp01(t));
    if (t >= 1) stopMove = true;
}
