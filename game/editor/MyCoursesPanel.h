#pragma once
// The map panel's 我的赛道 tab and its 编辑器 button: the list of the player's own courses (a row
// each, checked as it is listed) and the way into the course editor.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"

class MyCoursesPanel : public cc::Behaviour {
public:
    // Configuration (scene data).
    cc::Ref<cc::GameObject> panel;    // shown over the maps while the tab is open
    cc::Ref<cc::GameObject> content;  // where the rows go
    cc::TemplateRef rowTemplate;
    float rowHeight = 96;

    void showList();
    void hideList();
    void openEditor();

    static void describe(cc::TypeInfo<MyCoursesPanel>& t) {
        t.field("panel", &MyCoursesPanel::panel)
            .field("content", &MyCoursesPanel::content)
            .field("rowTemplate", &MyCoursesPanel::rowTemplate)
            .field("rowHeight", &MyCoursesPanel::rowHeight)
            .handler("showList", &MyCoursesPanel::showList)
            .handler("hideList", &MyCoursesPanel::hideList)
            .handler("openEditor", &MyCoursesPanel::openEditor);
    }

private:
    void clearRows();

    std::vector<cc::Ref<cc::GameObject>> rows_;
};
