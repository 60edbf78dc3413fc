#pragma once
// The course on the editor's table, kept while the editor's scene is gone: for a test round, which
// returns to the editor as it was, and from the map panel, which opens a course in it.
#include <optional>

#include "engine/scene/Math.h"
#include "game/courses/CourseDraft.h"

class EditorSession {
public:
    /// The course being edited; a new empty one when none is open.
    static CourseDraft& draft() {
        if (!draft_) draft_.emplace();
        return *draft_;
    }
    static void open(CourseDraft draft) {
        draft_ = std::move(draft);
        view_.reset();
    }
    /// Where the editor's camera looked (its centre and half height) when it left for a test round.
    struct View {
        cc::Vec2 centre;
        float size;
    };
    static const std::optional<View>& view() { return view_; }
    static void keepView(View view) { view_ = view; }
    /// Whether the round now played is the editor's test round (its menu button returns to the editor).
    static bool testing() { return testing_; }
    static void setTesting(bool on) { testing_ = on; }
    static void close() {
        draft_.reset();
        view_.reset();
        testing_ = false;
    }

private:
    static inline std::optional<CourseDraft> draft_;
    static inline bool testing_ = false;
    static inline std::optional<View> view_;
};
