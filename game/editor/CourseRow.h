#pragma once
// One line of the map panel's list of the player's own courses: its name, its best score or why
// its file was refused, and the buttons that play, edit or delete it.
#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/editor/SavedCourses.h"

class CourseRow : public cc::Behaviour {
public:
    // Configuration (scene data).
    cc::Ref<cc::Text> txtName;
    cc::Ref<cc::Text> txtBest;
    cc::Ref<cc::Text> txtReason;
    cc::Ref<cc::Image> imgCourse;
    cc::Ref<cc::Button> btnPlay;
    cc::Ref<cc::Button> btnEdit;
    cc::Ref<cc::Button> btnDelete;

    /// Shows `saved` with its best score; `gone` runs once its file is deleted.
    void show(const SavedCourse& saved, int best, std::function<void()> gone);

    static void describe(cc::TypeInfo<CourseRow>& t) {
        t.field("txtName", &CourseRow::txtName)
            .field("txtBest", &CourseRow::txtBest)
            .field("txtReason", &CourseRow::txtReason)
            .field("imgCourse", &CourseRow::imgCourse)
            .field("btnPlay", &CourseRow::btnPlay)
            .field("btnEdit", &CourseRow::btnEdit)
            .field("btnDelete", &CourseRow::btnDelete);
    }

private:
    void play();
    void edit();

    SavedCourse saved_;
};
