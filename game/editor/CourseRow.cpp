/*
 * Fills one row of the saved-course list and wires its buttons. A course that loaded gets a
 * picture, best score, play and edit; a refused file gets its file name and the refusal text, and
 * only delete stays offered. Play and edit hand the row's own copy of the course to shared session
 * state, then load the scene that picks it up.
 */
#include "game/editor/CourseRow.h"

#include <system_error>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/TemplatePicture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "game/core/BadLogic.h"
#include "game/core/MaybeMissing.h"
#include "game/courses/CourseScene.h"
#include "game/courses/PlayedCourse.h"
#include "game/editor/EditorSession.h"

namespace {

// The course's picture, as its pieces draw it: built out of the way for a moment and composed.
const cc::VectorSprite* pictureOf(cc::Engine& engine, const CourseFile& course, const std::string& name) {
    cc::SpriteLibrary& library = cc::SpriteLibrary::of(engine);
    // A picture already in the library under this name is reused, so the build below runs only
    // when the name is not known yet.
    if (const cc::VectorSprite* known = library.find(name)) return known;
    nlohmann::json doc = CourseScene::build(course);
    // This relies on the backdrop being the first child in the built document; with another order
    // a piece would vanish from the picture.
    doc["root"]["children"].erase(0);  // the backdrop follows the camera: not part of the course's picture
    try {
        // The objects exist only between this call and destroyImmediate, placed far below the
        // origin meanwhile.
        cc::GameObject& built = engine.instantiateDocument("the picture of " + course.name, doc, {0, -20000}, 0);
        std::unique_ptr<cc::VectorSprite> picture = cc::composePicture(built, name);
        engine.destroyImmediate(&built);
        return picture ? &library.adopt(std::move(picture)) : nullptr;
    } catch (const std::exception& e) {
        cc::logError("CourseRow: no picture of " + course.name + ": " + e.what());
        return nullptr;
    }
}

}  // namespace

void CourseRow::show(const SavedCourse& saved, int best, std::function<void()> gone) {
    saved_ = saved;
    bool playable = saved.course.has_value();
    setText(txtName, playable ? saved.course->name : saved.path.filename().string());
    setText(txtBest, playable ? "最高分 " + std::to_string(best) : "");
    // A proof whose end is anything but "round_end" shows the warning; a course with no proof at
    // all shows nothing.
    setText(txtReason, playable ? (saved.course->proof && saved.course->proof->end != "round_end" ? "无法完成" : "")
                                : saved_.refusal);
    setActive(btnPlay, playable);
    setActive(btnEdit, playable);
    if (imgCourse) imgCourse->gameObject().setActive(playable);
    if (playable && imgCourse)
        if (const cc::VectorSprite* picture =
                pictureOf(engine(), *saved.course, "course:" + saved.path.filename().string()))
            imgCourse->sprite = cc::SpriteRef(picture);
    listen(
        btnPlay, [this] { play(); }, "CourseRow.play");
    listen(
        btnEdit, [this] { edit(); }, "CourseRow.edit");
    // The handler holds its own copies of the path and callback, because gone() may have the list
    // rebuilt and this row destroyed.
    listen(
        btnDelete,
        [path = saved.path, gone = std::move(gone)] {
            std::error_code error;
            std::filesystem::remove(path, error);
            cc::logInfo("CourseRow: deleted " + path.string());
            gone();
        },
        "CourseRow.delete");
}

void CourseRow::play() {
    // Reachable only through btnPlay, which is active only when the course is present, so the
    // dereference holds. The score slot is derived from the path just as the list does when it
    // reads the best score.
    PlayedCourse::choose(*saved_.course);
    BadLogic::nameMap = SavedCourses::scoreSlot(saved_.path);
    EditorSession::setTesting(false);
    engine().loadScene("Main");
}

void CourseRow::edit() {
    EditorSession::open(CourseDraft(*saved_.course));
    engine().loadScene("Editor");
}
