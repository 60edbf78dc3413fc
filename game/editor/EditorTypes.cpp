/*
 * Adds the editor's behaviours to the registry, each under the string name by which it can be
 * looked up.
 */
#include "game/editor/EditorTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/editor/CourseEditor.h"
#include "game/editor/CourseRow.h"
#include "game/editor/MyCoursesPanel.h"

void registerEditorTypes(cc::TypeRegistry& registry) {
    registry.add<CourseEditor>("CourseEditor");
    registry.add<CourseRow>("CourseRow");
    registry.add<MyCoursesPanel>("MyCoursesPanel");
}
