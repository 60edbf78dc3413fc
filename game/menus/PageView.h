#pragma once
// Content: on the shop's ScrollView object (horizontal, clamped); the view's content holds one
// child per page, side by side.
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/ScrollView.h"

/// Turns the shop's scroll view into pages: a released drag is carried on by `sensitivity` times
/// its own length and then glides to the nearest page (the lower one on a tie), at `smooting`. A
/// turn of the wheel or the keyboard's focus scrolling the view goes on to the next page in the
/// way it moved. `pageMarks` has one object per page, shown only for the page that is open.
class PageView : public cc::Behaviour {
public:
    // ---- configuration ----
    float smooting = 4;     // the glide takes 1 / smooting seconds of game time
    float sensitivity = 0;  // how far a released drag is carried on, in drag lengths
    std::vector<cc::Ref<cc::GameObject>> pageMarks;

    // ---- state ----
    cc::Ref<cc::ScrollView> rect;
    std::vector<float> posList;  // normalised horizontal position of each page
    int currentPageIndex = -1;
    float targethorizontal = 0;
    bool isDrag = false;
    bool stopMove = true;
    float startTime = 0;
    float startDragHorizontal = 0;
    /// Called with the new page index when it changes; nothing in the game listens.
    std::function<void(int)> OnPageChanged;

    /// Jumps to a page at once; an index outside the pages logs "页码不存在" and stays.
    void pageTo(int index);
    void OnBeginDrag();
    void OnEndDrag();
    /// The view moved by the wheel or for the focus: on to the next page that way.
    void OnScrolled();

    /// The page positions of a content `contentWidth` wide with `pages` pages in a view
    /// `viewWidth` wide: [0, viewWidth·i / (contentWidth − viewWidth) …, 1].
    static std::vector<float> pagePositions(float contentWidth, float viewWidth, int pages);
    /// The page whose position is nearest to `p`; the lower one on a tie.
    static int nearestPage(const std::vector<float>& positions, float p);
    /// The page a move from page `from` to position `p` goes to: the first page at or past `p` in
    /// the move's direction (`from` when `p` is that page's own position).
    static int pageTowards(const std::vector<float>& positions, int from, float p);

    static void describe(cc::TypeInfo<PageView>& t) {
        t.field("smooting", &PageView::smooting)
            .field("sensitivity", &PageView::sensitivity)
            .field("pageMarks", &PageView::pageMarks)
            .handler("pageTo", &PageView::pageTo)
            .handler("OnBeginDrag", &PageView::OnBeginDrag)
            .handler("OnEndDrag", &PageView::OnEndDrag);
    }

protected:
    void created() override;
    void update() override;

private:
    void SetPageIndex(int index);
    void glideTo(int index);
};
