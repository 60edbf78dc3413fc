#pragma once
// The course editor's scene: the course seen side-on over a grid, pieces placed from the palette
// and moved, resized, turned and removed by the pointer (and the keyboard: arrows nudge, Delete
// removes, Ctrl+Z / Ctrl+Y undo and redo), a test round on it, and saving it to the data folder.
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/courses/CourseDraft.h"

class CourseEditor : public cc::Behaviour {
public:
    // Configuration (scene data).
    cc::Ref<cc::Text> txtStatus;
    cc::Ref<cc::Text> txtName;
    cc::Ref<cc::Text> txtBackdrop;
    cc::Ref<cc::Text> txtSnap;
    cc::Ref<cc::Text> txtDetail;  // what a refused save names: the piece and the reason

    /// The names a course can be given from the list, in turn.
    static const std::vector<std::string> kNames;

    void choosePiece(const std::string& entry);
    void clickTest();
    void clickSave();
    void clickUndo();
    void clickRedo();
    void clickDelete();
    void clickRotate();
    void toggleSnap();
    void nextBackdrop();
    void nextName();
    void clickBack();
    /// Opens the next shipped map's course, read-only: it can be changed and saved as a copy.
    void nextShipped();

    static void describe(cc::TypeInfo<CourseEditor>& t) {
        t.field("txtStatus", &CourseEditor::txtStatus)
            .field("txtName", &CourseEditor::txtName)
            .field("txtBackdrop", &CourseEditor::txtBackdrop)
            .field("txtSnap", &CourseEditor::txtSnap)
            .field("txtDetail", &CourseEditor::txtDetail)
            .handler("choosePiece", &CourseEditor::choosePiece)
            .handler("clickTest", &CourseEditor::clickTest)
            .handler("clickSave", &CourseEditor::clickSave)
            .handler("clickUndo", &CourseEditor::clickUndo)
            .handler("clickRedo", &CourseEditor::clickRedo)
            .handler("clickDelete", &CourseEditor::clickDelete)
            .handler("clickRotate", &CourseEditor::clickRotate)
            .handler("toggleSnap", &CourseEditor::toggleSnap)
            .handler("nextBackdrop", &CourseEditor::nextBackdrop)
            .handler("nextName", &CourseEditor::nextName)
            .handler("clickBack", &CourseEditor::clickBack)
            .handler("nextShipped", &CourseEditor::nextShipped);
    }

protected:
    void start() override;
    void update() override;

private:
    enum class Drag { None, Move, Resize, Pan };

    CourseDraft& draft();
    void handleKeys();
    void handlePointer();
    void pressAt(cc::Vec2 world);
    void dragTo(cc::Vec2 world);
    void zoom(float notches);
    void redraw();
    void showLabels();
    void say(const std::string& status, const std::string& detail = {});
    void lookAtCourse();

    std::string placing_;  // the palette entry the next press places, if any
    Drag drag_ = Drag::None;
    cc::Vec2 grab_{};  // where the pointer holds the piece, from its place
    cc::Vec2 panFrom_{};
    CourseDraft::Bounds resizeFrom_{};  // the piece's box when the resize began: its left and bottom stay
    int drawnRevision_ = -1;
    int shipped_ = -1;  // the shipped map last opened
    std::optional<std::size_t> drawnSelection_;
    cc::Vec2 drawnView_{};
    float drawnSize_ = 0;
    cc::Ref<cc::GameObject> course_, overlay_;
};
