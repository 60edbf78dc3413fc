#pragma once
// A headless engine with the presentation installed and one canvas, plus helpers that build UI in
// code and drive the pointer as a player would (in canvas pixels, origin top-left as Input has it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/input/Input.h"
#include "engine/platform/Presentation.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace cc::test {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        registerEngineTypes(engine.types());
        installPresentation(engine, PresentationOptions{});
        canvas = &engine.createObject("Canvas");
        canvas->addBehaviour<Canvas>();
    }

    /// A rectangle of `size` whose centre is at `centre` (canvas units, y up) inside `parent`
    /// (the canvas when null), anchored at the parent's lower-left corner.
    GameObject& rect(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent ? parent : canvas);
        auto& rt = o.addBehaviour<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.size = size;
        o.transform().setLocalPosition(centre);
        return o;
    }
    Button& button(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = rect(name, centre, size, parent);
        o.addBehaviour<Image>();
        auto& b = o.addBehaviour<Button>();
        b.pressListeners.addListener([this, name] { events.push_back(name + ".press"); });
        b.releaseListeners.addListener([this, name] { events.push_back(name + ".release"); });
        b.clickListeners.addListener([this, name] { events.push_back(name + ".click"); });
        return b;
    }

    void frame() { engine.frame(1.0 / 60.0); }
    /// Canvas point with y up → the pointer's top-left convention.
    static Vec2 topLeft(Vec2 p) { return {p.x, 720 - p.y}; }
    void pressAt(Vec2 p) {
        engine.input().setPointer(topLeft(p));
        engine.input().pointerPress();
        frame();
    }
    void moveTo(Vec2 p) {
        engine.input().setPointer(topLeft(p));
        frame();
    }
    void releaseAt(Vec2 p) {
        engine.input().setPointer(topLeft(p));
        engine.input().pointerRelease();
        frame();
    }
    void clickAt(Vec2 p) {
        pressAt(p);
        releaseAt(p);
    }

    Engine engine;
    GameObject* canvas = nullptr;
    std::vector<std::string> events;
};

}  // namespace cc::test
