#include "game/menus/PageView.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/ui/RectTransform.h"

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

void PageView::created() {
    rect = gameObject().getBehaviour<cc::ScrollView>();
    cc::ScrollView* view = rect.get();
    cc::RectTransform* own = gameObject().getBehaviour<cc::RectTransform>();
    cc::RectTransform* content = view ? view->content.get() : nullptr;
    if (!view || !own || !content) {
        cc::logError("PageView on \"" + gameObject().path() + "\" needs a ScrollView with content on its own object");
        return;
    }
    posList = pagePositions(content->width(), own->width(), int(content->gameObject().childCount()));
    view->dragBeginListeners.addListener([self = cc::Ref<PageView>(this)] {
        if (self) self->OnBeginDrag();
    });
    view->dragEndListeners.addListener([self = cc::Ref<PageView>(this)] {
        if (self) self->OnEndDrag();
    });
}

void PageView::pageTo(int index) {
    cc::ScrollView* view = rect.get();
    if (index < 0 || index >= int(posList.size()) || !view) {
        cc::logWarning("页码不存在");
        return;
    }
    view->setHorizontalNormalizedPosition(posList[index]);
    stopMove = true;
    SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
    if (index == currentPageIndex) return;
    currentPageIndex = index;
    if (OnPageChanged) OnPageChanged(index);
}

void PageView::OnBeginDrag() {
    isDrag = true;
    if (cc::ScrollView* view = rect.get()) startDragHorizontal = view->horizontalNormalizedPosition();
}

void PageView::OnEndDrag() {
    cc::ScrollView* view = rect.get();
    if (!view || posList.empty()) return;
    float p = view->horizontalNormalizedPosition();
    p = cc::clamp01(p + (p - startDragHorizontal) * sensitivity);
    int target = nearestPage(posList, p);
    SetPageIndex(target);
    targethorizontal = posList[target];
    isDrag = false;
    startTime = 0;
    stopMove = false;
}

void PageView::update() {
    cc::ScrollView* view = rect.get();
    if (isDrag || stopMove || !view) return;
    startTime += engine().time().deltaTime;
    float t = startTime * smooting;
    float at = view->horizontalNormalizedPosition();
    view->setHorizontalNormalizedPosition(at + (targethorizontal - at) * cc::clamp01(t));
    if (t >= 1) stopMove = true;
}
