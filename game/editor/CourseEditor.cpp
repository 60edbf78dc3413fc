/*
 * Runs the course editor: each update takes keys, then the pointer, then redraws what changed.
 * Edits go to the draft held by EditorSession, and redraw compares the draft's revision, the
 * selection and the view with what was last drawn to decide what to rebuild. A pointer press picks
 * one drag mode, which lasts until release, and holdChange and releaseChange bracket each move or
 * resize. Test rounds and leaving the editor both load another scene, so what must survive is
 * handed to the session or to PlayedCourse first.
 */
#include "game/editor/CourseEditor.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/ui/UISystem.h"
#include "game/core/BadLogic.h"
#include "game/core/MaybeMissing.h"
#include "game/courses/CourseSaver.h"
#include "game/courses/CourseScene.h"
#include "game/courses/CourseShelf.h"
#include "game/courses/PlayedCourse.h"
#include "game/editor/EditorOverlay.h"
#include "game/editor/EditorSession.h"
#include "game/editor/SavedCourses.h"

// nextName steps through these in order and wraps round; a draft with any other name goes to the
// first.
const std::vector<std::string> CourseEditor::kNames = {"我的赛道", "疯狂坡道", "箱子大战",
                                                       "炸药乐园", "飞跃峡谷", "极限挑战"};

namespace {

constexpr float kMinView = 4, kMaxView = 120;

// A square around the top right corner of the bounds, measured in world units, so it grows and
// shrinks on screen with the zoom.
bool onHandle(const CourseDraft::Bounds& b, cc::Vec2 p) {
    return std::fabs(p.x - b.right) < EditorOverlay::kHandle && std::fabs(p.y - b.top) < EditorOverlay::kHandle;
}

}  // namespace

CourseDraft& CourseEditor::draft() { return EditorSession::draft(); }

// Time stays stopped until clickTest or clickBack sets the scale to 1 again before loading its
// scene.
void CourseEditor::start() {
    engine().time().timeScale = 0;  // the course stands still while it is edited
    EditorSession::setTesting(false);
    lookAtCourse();
    say(draft().readOnly() ? "只读：保存为副本" : "从左侧选择零件");
    showLabels();
}

void CourseEditor::lookAtCourse() {
    cc::Camera* camera = cc::Camera::main(engine());
    if (!camera) return;
    const CourseView& view = draft().course().view;
    // The round's overview keeps its floor low in the view; the editor looks at the course itself.
    EditorSession::View start{{float(view.x), float(view.y - view.size * 0.35)},
                              std::clamp(float(view.size) * 0.7f, kMinView, kMaxView)};
    if (EditorSession::view()) start = *EditorSession::view();  // back from a test round: as it was
    camera->gameObject().transform().setPosition(start.centre);
    camera->viewSize = start.size;
}

// Redrawing last shows this frame's edits in the same frame.
void CourseEditor::update() {
    handleKeys();
    handlePointer();
    redraw();
}

void CourseEditor::handleKeys() {
    cc::Input& input = engine().input();
    if (input.takeKey(cc::Key::Undo)) clickUndo();
    if (input.takeKey(cc::Key::Redo)) clickRedo();
    if (input.takeKey(cc::Key::Delete)) clickDelete();
    if (input.takeKey(cc::Key::R)) clickRotate();
    const std::pair<cc::Key, cc::Vec2> arrows[] = {
        {cc::Key::Left, {-1, 0}}, {cc::Key::Right, {1, 0}}, {cc::Key::Up, {0, 1}}, {cc::Key::Down, {0, -1}}};
    bool nudged = false;
    // The key is taken before the selection is tested, so an arrow press is used up even with
    // nothing selected.
    for (const auto& [key, step] : arrows)
        if (input.takeKey(key) && draft().selected()) {
            draft().nudge(int(step.x), int(step.y));
            nudged = true;
        }
    // The arrows moved the piece, not the keyboard's ring over the editor's buttons.
    if (cc::UISystem* ui = engine().system<cc::UISystem>(); ui && nudged) ui->clearFocus();
}

void CourseEditor::handlePointer() {
    cc::Input& input = engine().input();
    cc::Camera* camera = cc::Camera::main(engine());
    cc::UISystem* ui = engine().system<cc::UISystem>();
    if (!camera) return;
    cc::Vec2 world = camera->canvasToWorld(input.pointer());
    // Being over the interface stops a press or a zoom from starting, but not a drag already under
    // way, which goes on across the buttons until release.
    bool overInterface = ui && ui->raycast(input.pointer());
    if (input.pointerWentDown() && !overInterface) pressAt(world);
    if (input.pointerHeld() && drag_ != Drag::None) dragTo(world);
    if (input.pointerWentUp()) {
        drag_ = Drag::None;
        draft().releaseChange();
    }
    // The wheel is only looked at first and taken when the editor uses it, so over the interface
    // it is left untaken.
    if (!overInterface && input.wheel() != 0) zoom(input.takeWheel());
}

void CourseEditor::pressAt(cc::Vec2 world) {
    CourseDraft& d = draft();
    // An armed palette entry comes before everything else and is used once. No drag begins, so
    // holding the button does not move the new piece.
    if (!placing_.empty()) {
        d.place(placing_, world.x, world.y);
        placing_.clear();
        say("拖动零件移动，拖动橙色角调整大小");
        return;
    }
    // Tested before pieceAt because the handle reaches beyond the piece's bounds, where a press
    // would otherwise select something else or start a pan.
    if (d.selected() && onHandle(d.bounds(*d.selected()), world)) {
        drag_ = Drag::Resize;
        resizeFrom_ = d.bounds(*d.selected());
        d.holdChange();
        return;
    }
    d.select(d.pieceAt(world.x, world.y));
    if (d.selected()) {
        const CoursePiece& p = d.course().pieces[*d.selected()];
        // Keeps the piece from jumping to the pointer. A piece at (10, 2) pressed at (11, 2.5)
        // gives a grab of (1, 0.5); with the pointer at (14, 4.5) it is moved to (13, 4).
        grab_ = {world.x - float(p.x), world.y - float(p.y)};
        drag_ = Drag::Move;
        d.holdChange();
    } else {
        drag_ = Drag::Pan;
        panFrom_ = world;
    }
}

void CourseEditor::dragTo(cc::Vec2 world) {
    CourseDraft& d = draft();
    if (drag_ == Drag::Pan) {
        if (cc::Camera* camera = cc::Camera::main(engine())) {
            cc::Transform& t = camera->gameObject().transform();
            // Moving the camera puts the pressed point back under the pointer, so panFrom_ never
            // needs updating. Pressed at x 5 and now at x 7, the camera goes 2 to the left and the
            // pointer is over 5 again.
            t.setPosition(t.position() - (world - panFrom_));
        }
        return;
    }
    // Delete is handled before the pointer in the same update, so the selection can vanish in the
    // middle of a drag.
    if (!d.selected()) return;
    if (drag_ == Drag::Move) {
        d.moveTo(world.x - grab_.x, world.y - grab_.y);
        return;
    }
    const CourseDraft::Bounds& from = resizeFrom_;
    // The size is measured from the lower left corner as it was at the press, not from the current
    // bounds, so errors do not build up from frame to frame. The 0.2 floor holds when the pointer
    // crosses that corner.
    d.resize(std::max(0.2, world.x - from.left), std::max(0.2, world.y - from.bottom));
    const CourseDraft::Bounds now = d.bounds(*d.selected());
    const CoursePiece& p = d.course().pieces[*d.selected()];
    // Resizing can shift the bounds' lower left corner, so the piece is moved back by the
    // difference: a left edge that went from 2 to 1 moves the piece by +1.
    d.moveTo(p.x + (from.left - now.left), p.y + (from.bottom - now.bottom));
}

void CourseEditor::zoom(float notches) {
    // Each notch multiplies the view size by 0.85, so one notch takes 20 to 17. The power makes
    // several notches in one frame equal to the same notches taken singly, until a limit is
    // reached.
    if (cc::Camera* camera = cc::Camera::main(engine()))
        camera->viewSize = std::clamp(camera->viewSize * std::pow(0.85f, notches), kMinView, kMaxView);
}

// The course is rebuilt from its pieces whenever it changes, and the grid and the selection's
// frame whenever the view or the selection moves.
void CourseEditor::redraw() {
    CourseDraft& d = draft();
    if (d.revision() != drawnRevision_) {
        if (course_) engine().destroyImmediate(course_.get());
        try {
            course_ = &engine().instantiateDocument("the edited course", CourseScene::build(d.course()), {0, 0}, 0);
        } catch (const std::exception& e) {
            cc::logError(std::string("CourseEditor: the course cannot be shown: ") + e.what());
        }
        // Set even when the build failed, so the error is logged once for a revision and not on
        // every frame.
        drawnRevision_ = d.revision();
        drawnSelection_.reset();
        // A size of 0 marks the overlay as out of date. The selected piece's bounds may have
        // changed although neither the view nor the selection did.
        drawnSize_ = 0;
        showLabels();
    }
    cc::Camera* camera = cc::Camera::main(engine());
    if (!camera) return;
    cc::Vec2 centre = camera->gameObject().transform().position();
    bool moved = drawnSize_ != camera->viewSize || drawnView_.x != centre.x || drawnView_.y != centre.y;
    if (!moved && drawnSelection_ == d.selected() && drawnSize_ != 0) return;
    if (overlay_) engine().destroyImmediate(overlay_.get());
    std::optional<CourseDraft::Bounds> selected;
    if (d.selected()) selected = d.bounds(*d.selected());
    overlay_ = &engine().instantiateDocument(
        "the editor's grid", EditorOverlay::build(centre.x, centre.y, camera->viewSize, selected), {0, 0}, 0);
    drawnSelection_ = d.selected();
    drawnView_ = centre;
    drawnSize_ = camera->viewSize;
}

void CourseEditor::showLabels() {
    setText(txtName, draft().course().name);
    setText(txtBackdrop, draft().course().backdrop);
    setText(txtSnap, draft().snapping() ? "网格 开" : "网格 关");
}

void CourseEditor::say(const std::string& status, const std::string& detail) {
    setText(txtStatus, status);
    setText(txtDetail, detail);
}

void CourseEditor::choosePiece(const std::string& entry) {
    // Only arms the entry; the piece is made by the next press outside the interface, in pressAt.
    placing_ = entry;
    say("点击网格放置");
}

void CourseEditor::clickTest() {
    // The view must be kept before the scene is replaced, so that lookAtCourse can restore it
    // afterwards.
    if (cc::Camera* camera = cc::Camera::main(engine()))
        EditorSession::keepView({camera->gameObject().transform().position(), camera->viewSize});
    PlayedCourse::choose(draft().course());
    // A test round's scores count for the course as it will be saved, never for a shipped map.
    BadLogic::nameMap = SavedCourses::scoreSlot(CourseSaver::fileName(draft().course().name));
    EditorSession::setTesting(true);
    engine().time().timeScale = 1;
    engine().loadScene("Main");
}

void CourseEditor::clickSave() {
    // The save works on its own copy, so the draft does not receive the proof. The call returns
    // only after the prover has given its verdict.
    CourseSaver::Result result = CourseSaver::save(draft().course(), CourseShelf::dataDir(), CourseShelf::prove);
    if (!result.saved) {
        say("无法保存", result.reason);
        return;
    }
    // Only "round_end" counts as finishable; any other end, "unproved" included, shows the second
    // message although the file was written.
    say(result.proof.end == "round_end" ? "已保存，可以完成" : "已保存，但无法完成");
    cc::logInfo("CourseEditor: saved " + result.path + " (" + result.proof.end + ", state " + result.proof.state + ")");
}

void CourseEditor::clickUndo() { draft().undo(); }
void CourseEditor::clickRedo() { draft().redo(); }
void CourseEditor::clickDelete() { draft().remove(); }
void CourseEditor::clickRotate() { draft().rotate(CourseDraft::kTurnStep); }

void CourseEditor::toggleSnap() {
    draft().setSnap(!draft().snapping());
    // Called directly because redraw refreshes the labels only on a new revision.
    showLabels();
}

void CourseEditor::nextBackdrop() {
    const auto& all = CourseFile::kBackdrops;
    auto at = std::find(all.begin(), all.end(), draft().course().backdrop);
    // Wraps to the first backdrop after the last one, and also starts there when the current one
    // is not in the list.
    draft().setBackdrop(at == all.end() || at + 1 == all.end() ? all.front() : *(at + 1));
}

void CourseEditor::nextName() {
    auto at = std::find(kNames.begin(), kNames.end(), draft().course().name);
    draft().setName(at == kNames.end() || at + 1 == kNames.end() ? kNames.front() : *(at + 1));
}

void CourseEditor::nextShipped() {
    // Cycles through map0 to map15. The index moves on before loading, so after a file that fails
    // the next click tries the following one, and the draft stays as it was.
    shipped_ = (shipped_ + 1) % 16;
    std::string path = engine().contentDir() + "/courses/map" + std::to_string(shipped_) + ".course.json";
    try {
        EditorSession::open(CourseDraft(CourseFile::load(path), true));
    } catch (const std::invalid_argument& e) {
        say("无法打开", e.what());
        return;
    }
    // The newly opened draft may have the same revision number as the old one, so the drawn
    // revision is reset to force a rebuild.
    drawnRevision_ = -1;
    lookAtCourse();
    say("只读：保存为副本");
}

void CourseEditor::clickBack() {
    EditorSession::close();
    // Without this the next rounds would still be built from the course last tested instead of
    // their map's shipped one.
    PlayedCourse::clear();
    engine().time().timeScale = 1;
    engine().loadScene("Home");
}
