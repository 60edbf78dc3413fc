/*
 * Shows the player's saved courses as a column of rows, rebuilt from the folder each time the list
 * is shown. Deleting a course calls back into showList, so the remaining rows close up.
 */
#include "game/editor/MyCoursesPanel.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/storage/SettingsStore.h"
#include "game/core/MaybeMissing.h"
#include "game/courses/CourseSaver.h"
#include "game/courses/CourseShelf.h"
#include "game/editor/CourseRow.h"
#include "game/editor/EditorSession.h"
#include "game/storage/StoredKeys.h"

void MyCoursesPanel::showList() {
    setActive(panel, true);
    // Old rows go first, otherwise showing the list twice would double them.
    clearRows();
    // With no data folder the panel still opens, but empty.
    if (!content || CourseShelf::dataDir().empty()) return;
    cc::SettingsStore* store = StoredKeys::store();
    std::vector<SavedCourse> saved = SavedCourses::list(CourseSaver::folder(CourseShelf::dataDir()));
    for (std::size_t i = 0; i < saved.size(); ++i) {
        cc::GameObject& row = engine().instantiate(rowTemplate, {0, 0}, 0, content.get());
        // Rows run downwards from the top: at the default height of 96 the third one sits at -192.
        row.transform().setLocalPosition({0, -float(i) * rowHeight});
        int best = store ? store->getInt(StoredKeys::bestScoreKey(SavedCourses::scoreSlot(saved[i].path)), 0) : 0;
        if (CourseRow* line = row.getBehaviour<CourseRow>()) line->show(saved[i], best, [this] { showList(); });
        rows_.push_back(&row);
    }
}

void MyCoursesPanel::hideList() {
    clearRows();
    setActive(panel, false);
}

void MyCoursesPanel::clearRows() {
    for (cc::Ref<cc::GameObject>& row : rows_)
        if (row) engine().destroy(row.get());
    rows_.clear();
}

void MyCoursesPanel::openEditor() {
    // Opening an empty draft replaces whatever the session still held.
    EditorSession::open(CourseDraft());
    engine().loadScene("Editor");
}
