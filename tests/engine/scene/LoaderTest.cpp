// Strict loading of scenes and templates: good files build the tree with references resolved;
// every broken file stops with one message naming the file, the JSON pointer and what was expected.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestNames.h"
#include "Recorder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneLoader.h"

namespace cc::test {
namespace {

// Holds one member for each kind of value the tests load: numbers, flag, text, colour, vector,
// list, references, template, handler calls and enum. A broken case can then aim at one kind by
// its field name.
class Linked : public Behaviour {
public:
    enum class Mode { Still, Rolling, Flying };
    float speed = 0;
    int count = 0;
    bool flag = false;
    std::string text;
    Color tint;
    Vec2 offset;
    std::vector<float> values;
    Ref<GameObject> other;
    Ref<Recorder> recorder;
    TemplateRef spawn;
    std::vector<HandlerCall> onClick;
    Mode mode = Mode::Still;
    // The names given to enumField match the enumerators by position, so "flying" stands for 2.
    // Reordering either list alone would make files load the wrong mode.
    static void describe(TypeInfo<Linked>& t) {
        t.field("speed", &Linked::speed)
            .field("count", &Linked::count)
            .field("flag", &Linked::flag)
            .field("text", &Linked::text)
            .field("tint", &Linked::tint)
            .field("offset", &Linked::offset)
            .field("values", &Linked::values)
            .field("other", &Linked::other)
            .field("recorder", &Linked::recorder)
            .field("spawn", &Linked::spawn)
            .field("onClick", &Linked::onClick)
            .enumField("mode", &Linked::mode, {"still", "rolling", "flying"});
    }
};

// Each test writes its JSON into a folder of its own making and then calls engine() to get an
// engine that reads from that folder. Files must be written before the load that needs them.
class Loader : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes that run side by side from writing
    // into, or deleting, each other's files.
    Loader() : dir(std::filesystem::temp_directory_path() / ("cc-loader-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "templates");
        // Ball keeps its Recorder on a child, so that BigBall has something below the root to
        // override.
        write("templates/Ball.json",
              R"({"root": {"name": "Ball", "children": [{"name": "Core", "behaviours": [{"type": "Recorder", "label": "core"}]}]}})");
        // A variant: it builds on Ball, sets its own scale, and addresses the child to change by
        // name. Core's label should turn from "core" into "big".
        write("templates/BigBall.json",
              R"({"root": {"template": "Ball", "scale": [2, 2], "overrides": {"Core": {"behaviours": [{"type": "Recorder", "label": "big"}]}}}})");
    }
    ~Loader() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the engine opens the file. Only the scenes and templates folders exist; a path into another
    // folder would write nothing.
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    // Returns a fresh engine on each call, with Linked registered beside the shared test types.
    // Loading fails on a type that is not registered, so this has to happen before a scene is
    // loaded.
    std::unique_ptr<Engine> engine() {
        auto e = std::make_unique<Engine>(dir.string());
        registerTestTypes(*e);
        e->types().add<Linked>("Linked");
        // This text is repeated in the unknown-type message, and a test below compares it word for
        // word.
        e->types().noteRegisteredIn("the test's engine()");
        return e;
    }
    std::filesystem::path dir;
};

TEST_F(Loader, BuildsObjectsFieldsReferencesAndTemplateVariants) {
    // A refers to B/Child, which comes later in the file, so references can only be resolved once
    // the objects they name have been built. Child is inactive to show that references and handler
    // calls reach it all the same.
    write("scenes/Good.json", R"({"objects": [
      {"name": "A", "tag": "PLATFORM", "position": [1, 2], "rotation": 30, "behaviours": [
        {"type": "Linked", "speed": 1.5, "count": 3, "flag": true, "text": "最佳", "tint": "#ff000080",
         "offset": [0.5, -1], "values": [1, 2], "other": "B/Child", "recorder": "B/Child", "spawn": "Ball",
         "onClick": [{"target": "B/Child", "handler": "Say", "arg": "hi"}]}]},
      {"name": "B", "children": [{"name": "Child", "active": false, "behaviours": [{"type": "Recorder"}]}]},
      {"name": "Big", "template": "BigBall", "position": [5, 0]}
    ]})");
    auto e = engine();
    journal().clear();
    e->loadSceneNow("Good");
    GameObject* a = e->find("A");
    ASSERT_NE(a, nullptr);
    auto* l = a->getBehaviour<Linked>();
    EXPECT_EQ(a->tag(), "PLATFORM");
    EXPECT_EQ(a->transform().position(), (Vec2{1, 2}));
    EXPECT_FLOAT_EQ(l->speed, 1.5f);
    EXPECT_EQ(l->count, 3);
    EXPECT_EQ(l->text, "最佳");
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(l->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(l->values, (std::vector<float>{1, 2}));
    // findPath is used because Child is inactive, and find() returns only active objects.
    EXPECT_EQ(l->other.get(), e->findPath("B/Child"));
    EXPECT_EQ(l->recorder.get(), e->findPath("B/Child")->getBehaviour<Recorder>());
    EXPECT_EQ(l->spawn.name, "Ball");
    ASSERT_EQ(l->onClick.size(), 1u);
    // The call goes through the loaded target, handler and argument, and so proves that all three
    // were joined to the right object.
    EXPECT_TRUE(l->onClick[0].call());
    EXPECT_EQ(journal().back(), "r.Say:hi");  // the inactive child has not woken; its label default stays
    GameObject* big = e->find("Big");
    ASSERT_NE(big, nullptr);
    // The scene entry gives only name, template and position, so a scale of 2 must come from
    // BigBall, and the label from its override of Ball.
    EXPECT_EQ(big->transform().localScale(), (Vec2{2, 2}));
    EXPECT_EQ(big->findChild("Core")->getBehaviour<Recorder>()->label, "big");
    // The parent is itself moved to (1, 2) and turned by 30, so the check on x shows that the
    // position passed in is the one position() reports, whatever the parent.
    GameObject& spawned = e->instantiate(l->spawn, {3, 4}, 90, a);
    EXPECT_NEAR(spawned.transform().position().x, 3, 1e-5);
    EXPECT_EQ(spawned.parent(), a);
}

TEST_F(Loader, GeneratedFilesMayNameTheirGeneratorAtTheTop) {
    write("templates/Marked.json", R"({"generator": "tools/content/marked.py", "root": {"name": "Marked"}})");
    write("scenes/Marked.json",
          R"({"generator": "tools/content/marked.py", "objects": [{"name": "M", "template": "Marked"}]})");
    auto e = engine();
    e->loadSceneNow("Marked");
    EXPECT_NE(e->find("M"), nullptr);
    // validateFile takes a full path, not a template name, and must accept the extra top-level key
    // just as loading does.
    EXPECT_NO_THROW(e->loader().validateFile((dir / "templates/Marked.json").string()));
}

TEST_F(Loader, EnumFieldTakesTheNameOrTheNumberOfOneOfItsValues) {
    // The name "flying" is third in the registered list and gives Flying; the number 1 counts from
    // zero and gives Rolling.
    write("scenes/Modes.json", R"({"objects": [
      {"name": "Named", "behaviours": [{"type": "Linked", "mode": "flying"}]},
      {"name": "Numbered", "behaviours": [{"type": "Linked", "mode": 1}]}
    ]})");
    auto e = engine();
    e->loadSceneNow("Modes");
    EXPECT_EQ(e->find("Named")->getBehaviour<Linked>()->mode, Linked::Mode::Flying);
    EXPECT_EQ(e->find("Numbered")->getBehaviour<Linked>()->mode, Linked::Mode::Rolling);
}

TEST_F(Loader, UnknownTypeListsTheRegisteredOnesAndWhereTheyAreRegistered) {
    // In a template the message names the template's file.
    write("templates/Odd.json", R"({"root": {"name": "Odd", "behaviours": [{"type": "Recorder"}, {"type": "Recoder"}]}})");
    auto e = engine();
    try {
        e->instantiate("Odd");
        FAIL() << "instantiated a template with an unknown type";
    } catch (const LoadError& err) {
        std::string m = err.what();
        // The pointer ends in 1 because the first behaviour, index 0, is valid and only the second
        // is misspelt. The types are expected in alphabetical order, not in the order engine()
        // registers them.
        for (const char* part : {"Odd.json: /root/behaviours/1/type: expected a registered behaviour type, got string \"Recoder\"",
                                 "registered types: [EarlyRecorder, Linked, Recorder]",
                                 "; types are registered in the test's engine()"})
            EXPECT_NE(m.find(part), std::string::npos) << part << "\n in: " << m;
    }
}

// One row of the table: a name for the case, the whole scene text, the place where the loader must
// report the fault, and a piece of the expectation it must state.
struct BrokenCase {
    const char* what;
    const char* scene;
    const char* pointer;
    const char* expected;
};
// GoogleTest finds this through the parameter's type, so it has to stay in the same namespace as
// BrokenCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

// Loader already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BrokenFile : public Loader, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFile, StopsWithOneMessageNamingFilePointerAndExpectation) {
    const BrokenCase& c = GetParam();
    write("scenes/Broken.json", c.scene);
    auto e = engine();
    try {
        e->loadSceneNow("Broken");
        FAIL() << "loaded a broken file: " << c.what;
    } catch (const LoadError& err) {
        // The three checks look for parts of the text, so wording around them may change. Joining
        // ": expected" to the pointer makes sure the reported pointer ends there: "/objects/0"
        // would not pass for "/objects/0/layer".
        std::string m = err.what();
        EXPECT_NE(m.find("Broken.json"), std::string::npos) << m;
        EXPECT_NE(m.find(std::string(c.pointer) + ": expected"), std::string::npos) << m;
        EXPECT_NE(m.find(c.expected), std::string::npos) << m;
    }
    EXPECT_TRUE(e->roots().empty());  // nothing of a broken file stays in the scene
}

// Each row carries a single fault, so the pointer is unambiguous. The texts in the first column
// become the test names, which GoogleTest requires to be unique within the suite. The enum rows
// expect "0 to 2" because Linked registers three names, so adding a mode means changing those
// rows.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenFile,
    ::testing::Values(
        BrokenCase{"bad json", R"({"objects": [ {"name": "A",, ]})", "/objects/0/name", "a syntax error"},
        BrokenCase{"unknown type", R"({"objects": [{"name": "A", "behaviours": [{"type": "Nope"}]}]})",
                   "/objects/0/behaviours/0/type", "a registered behaviour type"},
        BrokenCase{"unknown field", R"({"objects": [{"name": "A", "behaviours": [{"type": "Linked", "sped": 1}]}]})",
                   "/objects/0/behaviours/0/sped", "one of the fields"},
        BrokenCase{"wrong value type", R"({"objects": [{"name": "A", "behaviours": [{"type": "Linked", "speed": "fast"}]}]})",
                   "/objects/0/behaviours/0/speed", "a number"},
        BrokenCase{"fraction for an int", R"({"objects": [{"name": "A", "behaviours": [{"type": "Linked", "count": 1.5}]}]})",
                   "/objects/0/behaviours/0/count", "a whole number"},
        BrokenCase{"broken reference", R"({"objects": [{"name": "A", "behaviours": [{"type": "Linked", "other": "Nowhere"}]}]})",
                   "/objects/0/behaviours/0/other", "\"Nowhere\" names none"},
        BrokenCase{"reference to the wrong behaviour",
                   R"({"objects": [{"name": "A", "behaviours": [{"type": "Linked", "recorder": "A"}]}]})",
                   "/objects/0/behaviours/0/recorder", "referenced behaviour type"},
        BrokenCase{"unknown handler",
                   R"({"objects": [{"name": "A", "behaviours": [{"type": "Linked", "onClick": [{"target": "A", "handler": "Fly"}]}]}]})",
                   "/objects/0/behaviours/0/onClick/0/handler", "a handler of a behaviour"},
        BrokenCase{"missing template", R"({"objects": [{"name": "A", "template": "Cube"}]})", "/objects/0/template",
                   "a template under content/templates"},
        BrokenCase{"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})", "/objects/0/colour",
                   "one of the object keys"},
        BrokenCase{"unknown key beside the objects", R"({"objects": [], "author": "me"})", "/author",
                   "only the key \"objects\""},
        BrokenCase{"generator mark that is no path", R"({"generator": 3, "objects": []})", "/generator",
                   "the path of the script"},
        BrokenCase{"unknown layer", R"({"objects": [{"name": "A", "layer": "Lava"}]})", "/objects/0/layer",
                   "a defined layer"},
        BrokenCase{"enum name outside its values",
                   R"({"objects": [{"name": "A", "behaviours": [{"type": "Linked", "mode": "hovering"}]}]})",
                   "/objects/0/behaviours/0/mode", "one of [still, rolling, flying] (or 0 to 2) for Linked.mode, got string"},
        BrokenCase{"enum number past its values", R"({"objects": [{"name": "A", "behaviours": [{"type": "Linked", "mode": 3}]}]})",
                   "/objects/0/behaviours/0/mode", "one of [still, rolling, flying] (or 0 to 2) for Linked.mode, got number 3"},
        BrokenCase{"negative enum number", R"({"objects": [{"name": "A", "behaviours": [{"type": "Linked", "mode": -1}]}]})",
                   "/objects/0/behaviours/0/mode", "one of [still, rolling, flying] (or 0 to 2) for Linked.mode, got number -1"},
        BrokenCase{"fraction for an enum", R"({"objects": [{"name": "A", "behaviours": [{"type": "Linked", "mode": 0.5}]}]})",
                   "/objects/0/behaviours/0/mode", "(or 0 to 2) for Linked.mode, got number 0.5"},
        BrokenCase{"bad colour", R"({"objects": [{"name": "A", "behaviours": [{"type": "Linked", "tint": "red"}]}]})",
                   "/objects/0/behaviours/0/tint", "a colour"}),
    [](const auto& testParam) { return testNameOf(testParam.param.what); });

}  // namespace
}  // namespace cc::test
