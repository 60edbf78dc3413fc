// Vector sprites load strictly: every broken sprite file stops with a message naming the file and
// the JSON pointer of the fault; the game's own sprite files all load. An engine's library reads a
// file when one of its pictures is first asked for, and a window's reads every file ahead. A file
// the folder's index describes byte for byte is read only when one of its pictures is looked at.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/SpriteIndex.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRef.h"
#include "engine/render/SpritePainter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/LoadContext.h"
#include "support/SettingsTestSupport.h"

namespace cc {
namespace {

// One row of the table below. `what` only labels failure output, while `text` goes to loadText as
// the whole file.
struct BrokenSprite {
    const char* what;
    const char* text;
    // Matched as a plain substring, so a row may give other message text, as the "not JSON" row
    // does with its reason.
    const char* pointer;  // must appear in the message, with the file name
};

class SpriteFileErrors : public ::testing::TestWithParam<BrokenSprite> {};

// Each row gets its own library, so the final check that no name was added speaks for that row's
// file alone.
TEST_P(SpriteFileErrors, NameTheFileAndThePlace) {
    SpriteLibrary lib;
    try {
        lib.loadText("sprites/bad.json", GetParam().text);
        // FAIL returns from the test body, so a file that loads is reported here and the check of
        // names() below is skipped.
        FAIL() << GetParam().what << ": loaded";
    } catch (const LoadError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("sprites/bad.json"), std::string::npos) << msg;
        EXPECT_NE(msg.find(GetParam().pointer), std::string::npos) << GetParam().what << ": " << msg;
    }
    EXPECT_TRUE(lib.names().empty()) << "a broken file adds nothing";
}

// A fault is named at the smallest part that holds it: a bad coordinate gives the point's index,
// polygon/1, but a bad outline gives the polygon and a negative height gives the whole size. The
// concave row turns left at [1, 0], where the edges (1, 0) and (-0.8, 0.2) cross to 0.2, then
// right at [0.2, 0.2], where (-0.8, 0.2) and (-0.2, 0.8) cross to -0.6. That change of sign makes
// it concave.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteFileErrors,
    ::testing::Values(
        BrokenSprite{"not JSON", "{", "expected valid JSON, got a syntax error"},
        BrokenSprite{"no sprites object", R"({"pictures": {}})", "/pictures"},
        BrokenSprite{"generator mark that is no path", R"({"generator": ["courses.py"], "sprites": {}})", "/generator"},
        BrokenSprite{"concave polygon",
                     R"({"sprites": {"a": {"size": [1, 1], "shapes": [
                        {"polygon": [[0, 0], [1, 0], [0.2, 0.2], [0, 1]], "color": "#FFFFFF"}]}}})",
                     "/sprites/a/shapes/0/polygon"},
        BrokenSprite{"polygon of two points",
                     R"({"sprites": {"a": {"size": [1, 1], "shapes": [{"polygon": [[0, 0], [1, 0]], "color": "#FFFFFF"}]}}})",
                     "/sprites/a/shapes/0/polygon"},
        BrokenSprite{"bad point",
                     R"({"sprites": {"a": {"size": [1, 1], "shapes": [{"polygon": [[0, 0], [1, "x"], [0, 1]], "color": "#FFFFFF"}]}}})",
                     "/sprites/a/shapes/0/polygon/1"},
        BrokenSprite{"zero radius",
                     R"({"sprites": {"a": {"size": [1, 1], "shapes": [{"circle": {"center": [0, 0], "radius": 0}, "color": "#FFFFFF"}]}}})",
                     "/sprites/a/shapes/0/circle/radius"},
        BrokenSprite{"bad colour",
                     R"({"sprites": {"a": {"size": [1, 1], "shapes": [{"circle": {"center": [0, 0], "radius": 1}, "color": "red"}]}}})",
                     "/sprites/a/shapes/0/color"},
        BrokenSprite{"two kinds in one shape",
                     R"({"sprites": {"a": {"size": [1, 1], "shapes": [
                        {"circle": {"center": [0, 0], "radius": 1}, "box": {"center": [0, 0], "size": [1, 1]}, "color": "#FFFFFF"}]}}})",
                     "/sprites/a/shapes/0"},
        BrokenSprite{"unknown key",
                     R"({"sprites": {"a": {"size": [1, 1], "shapes": [{"circle": {"center": [0, 0], "radius": 1, "rim": 2}, "color": "#FFFFFF"}]}}})",
                     "/sprites/a/shapes/0/circle/rim"},
        BrokenSprite{"no shapes", R"({"sprites": {"a": {"size": [1, 1], "shapes": []}}})", "/sprites/a/shapes"},
        BrokenSprite{"negative size", R"({"sprites": {"a": {"size": [1, -1], "shapes": [{"circle": {"center": [0, 0], "radius": 1}, "color": "#FFFFFF"}]}}})",
                     "/sprites/a/size"}));

TEST(SpriteLibrary, ASecondFileMayNotReuseAName) {
    SpriteLibrary lib;
    // The same valid text is loaded under two file names, so the repeated name is the only thing
    // the second load can fail on.
    const char* dot = R"({"sprites": {"dot": {"size": [1, 1], "shapes": [{"circle": {"center": [0, 0], "radius": 0.5}, "color": "#FFFFFF"}]}}})";
    lib.loadText("sprites/a.json", dot);
    try {
        lib.loadText("sprites/b.json", dot);
        FAIL() << "duplicate loaded";
    } catch (const LoadError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("sprites/b.json"), std::string::npos) << msg;
        // The message also names the file that already holds the sprite, so that both places of
        // the clash can be found.
        EXPECT_NE(msg.find("sprites/a.json"), std::string::npos) << msg;
        EXPECT_NE(msg.find("/sprites/dot"), std::string::npos) << msg;
    }
}

TEST(SpriteLibrary, ClockwisePolygonsAreTurnedCounterClockwise) {
    SpriteLibrary lib;
    lib.loadText("sprites/a.json",
                 R"({"sprites": {"tri": {"size": [1, 1], "shapes": [{"polygon": [[0, 0], [0, 1], [1, 0]], "color": "#FF0000"}]}}})");
    const auto& p = lib.find("tri")->shapes[0].points;
    // As written, the edges (0, 1) and (1, -1) cross to -1, which is clockwise with y up. All
    // turns of a triangle have the same sign, so checking one is enough, whichever point the
    // turned list starts with.
    EXPECT_GT(Vec2::cross(p[1] - p[0], p[2] - p[1]), 0);
    // Six hex digits give no alpha, which then becomes 1; FF maps to 1 and 00 to 0.
    EXPECT_EQ(lib.find("tri")->shapes[0].color, (Color{1, 0, 0, 1}));
}

TEST(SpriteLibrary, APointGivenTwiceInARowCountsOnce) {
    SpriteLibrary lib;
    // [0, 0] stands twice in a row, which leaves an edge of no length and no direction. Merging
    // the two turns five given points into four and keeps the polygon a valid convex one.
    lib.loadText("sprites/a.json", R"({"sprites": {"ramp": {"size": [6, 2], "shapes": [
        {"polygon": [[6, 2.2], [0, 0], [0, 0], [0.33, 0], [6, 2.08]], "color": "#DDA468"}]}}})");
    EXPECT_EQ(lib.find("ramp")->shapes[0].points.size(), 4u);
}

TEST(SpriteLibrary, EveryContentSpriteLoadsAndTheDefaultSetIsThere) {
    SpriteLibrary lib;
    ASSERT_NO_THROW(lib.loadDirectory(std::string(CRASHCOURSE_CONTENT_DIR) + "/sprites"));
    // These names must stay in the content folder: renaming or removing one of the sprites fails
    // here. find answers null for a name it does not know, so each missing one is listed rather
    // than only the first.
    for (const char* name : {"square", "circle", "button", "coin", "icon_play", "icon_pause", "icon_arrow_left",
                             "icon_arrow_right", "icon_reset", "icon_home"})
        EXPECT_NE(lib.find(name), nullptr) << name;
}

// A content folder whose sprite files are given by name and text.
class SpriteFolder {
public:
    // The folder has to exist before the first write, because an ofstream creates files but no
    // directories.
    explicit SpriteFolder(std::initializer_list<std::pair<const char*, const char*>> files) {
        std::filesystem::create_directories(dir_ / "sprites");
        for (auto& [name, text] : files) write(name, text);
    }
    // Binary mode keeps the bytes exactly as given, which the lengths and CRCs of an index depend
    // on. Truncating lets a test replace a file halfway through, and the temporary stream closes
    // it before the call returns, so a reader that comes next sees the full text.
    void write(const char* name, const std::string& text) const {
        std::ofstream(dir_ / "sprites" / name, std::ios::binary | std::ios::trunc) << text;
    }
    // This is the content root that an Engine takes, one level above the sprite files themselves.
    std::string path() const { return dir_.path().string(); }
    // The full path as error messages spell it, so tests can match it together with the ": " that
    // follows.
    std::string file(const char* name) const { return (dir_ / "sprites" / name).string(); }

private:
    // Tests declare the folder before the Engine that reads it. Locals are destroyed in reverse
    // order, so the engine and its library go first.
    test::ScratchDir dir_;
};

constexpr const char* kDotFile =
    R"({"generator": "by hand", "sprites": {"dot": {"size": [1, 1], "shapes": [{"circle": {"center": [0, 0], "radius": 0.5}, "color": "#FFFFFF"}]}}})";
// The fault is in ring, whose radius is 0, while rod is valid. An error on asking for rod
// therefore shows that the file is read as a whole. The JSON itself is well formed, so the names
// can be listed without looking at the shapes.
constexpr const char* kBrokenInsideFile =
    R"({"sprites": {"ring": {"size": [1, 1], "shapes": [{"circle": {"center": [0, 0], "radius": 0}, "color": "#FFFFFF"}]},
                    "rod": {"size": [1, 1], "shapes": [{"capsule": {"a": [0, 0], "b": [1, 0], "radius": 0.1}, "color": "#FF0000"}]}}})";

TEST(SpriteLibrary, AnEngineReadsAFileWhenOneOfItsSpritesIsFirstAskedFor) {
    SpriteFolder folder({{"a.json", kDotFile}, {"b.json", kBrokenInsideFile}});
    Engine engine(folder.path());
    SpriteLibrary& lib = SpriteLibrary::of(engine);  // b.json's fault is inside a shape: not seen yet
    // Names from both files are known at this point, although the shapes of b.json have not been
    // checked.
    EXPECT_EQ(lib.names(), (std::vector<std::string>{"dot", "ring", "rod"}));
    ASSERT_NE(lib.find("dot"), nullptr);
    EXPECT_EQ(lib.find("dot")->shapes.size(), 1u);
    // An unknown name gives null and does not set off a reading of the remaining files; reading
    // b.json here would throw.
    EXPECT_EQ(lib.find("nothing"), nullptr);
    for (int attempt = 0; attempt < 2; ++attempt) {  // a broken file stays broken, it is not half added
        try {
            // The second round must throw the same error as the first. If the failed reading had
            // left rod behind, or marked the file as done, this call would return instead.
            lib.find("rod");
            FAIL() << "a broken file was read";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(folder.file("b.json") + ": /sprites/ring/shapes/0/circle/radius"), std::string::npos)
                << e.what();
        }
    }
}

TEST(SpriteLibrary, AnEngineRefusesAtOnceANameInTwoFilesAndAFileThatIsNoSpriteFile) {
    // In the first two rows a.json is good and b.json is blamed, as the later of the two in name
    // order. In the last row the name holds a JSON escape, and its empty shapes array is reported
    // at once, whereas the zero radius in the test above waits until a sprite is asked for.
    const struct {
        const char* what;
        // Each row builds its folder in place and keeps it until the test ends, so the paths are
        // still valid when the loop compares messages.
        SpriteFolder folder;
        const char* expected;  // in the message after the file it names
    } cases[] = {
        {"the same name twice", SpriteFolder({{"a.json", kDotFile}, {"b.json", kDotFile}}), "/sprites/dot: expected a sprite name not used already"},
        {"not JSON", SpriteFolder({{"a.json", kDotFile}, {"b.json", R"({"sprites": {"dot": )"}}), "expected valid JSON"},
        {"another top-level key", SpriteFolder({{"b.json", R"({"sprites": {}, "extra": 1})"}}), "/extra"},
        {"a name with an escape", SpriteFolder({{"b.json", R"({"sprites": {"d\u00f6t": {"size": [1, 1], "shapes": []}}})"}}),
         "/shapes: expected a non-empty array of shapes"},
    };
    for (const auto& c : cases) {
        Engine engine(c.folder.path());
        try {
            // The first call for an engine sets up its library, so the error comes from here,
            // before any sprite is asked for.
            SpriteLibrary::of(engine);
            // ADD_FAILURE does not leave the test as FAIL would, so the remaining rows still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.folder.file("b.json") + ": "), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.what << ": " << e.what();
        }
    }
}


// Builds the index lines for one file: its name, byte length and CRC, then an indented line for
// each sprite. The size is written as 1 1 whatever the file says, which lets a test tell the
// index's size from the file's own.
std::string indexEntry(const char* file, const std::string& text, std::initializer_list<const char*> names) {
    char crc[9];
    // Eight lower-case digits padded with zeros, so 0xabcd becomes 0000abcd; parse refuses shorter
    // or upper-case forms. The ninth byte of the buffer holds the terminating zero.
    std::snprintf(crc, sizeof crc, "%08x", crc32Of(text));
    std::string entry = std::string("file ") + file + " " + std::to_string(text.size()) + " " + crc + "\n";
    for (const char* name : names) entry += std::string("  ") + name + " 1 1\n";
    return entry;
}

constexpr const char* kIndexHeader = "crashcourse sprite index 1\n";

TEST(SpriteIndex, AMalformedIndexIsRefusedNamingTheLine) {
    const struct {
        const char* what;
        std::string text;
        const char* expected;
    } cases[] = {
        {"no header", "file a.json 3 00000000\n", "line 1: expected the first line"},
        {"name before any file", std::string(kIndexHeader) + "  dot 1 1\n", "line 2: expected a \"file\" line"},
        {"no newline at the end", std::string(kIndexHeader) + "file a.json 3 00000000", "line 2: expected a line ending"},
        {"a folder in the name", std::string(kIndexHeader) + "file ../a.json 3 00000000\n", "line 2: expected a file name"},
        {"a length with a sign", std::string(kIndexHeader) + "file a.json -3 00000000\n", "line 2: expected a file length"},
        {"upper-case CRC", std::string(kIndexHeader) + "file a.json 3 0000ABCD\n", "line 2: expected a CRC-32"},
        {"a short CRC", std::string(kIndexHeader) + "file a.json 3 abcd\n", "line 2: expected a CRC-32"},
        {"a file twice", std::string(kIndexHeader) + "file a.json 3 00000000\nfile a.json 3 00000000\n",
         "line 3: expected each file listed once"},
        {"a name with a tab", std::string(kIndexHeader) + "file a.json 3 00000000\n  do\tt 1 1\n", "line 3: expected a line \"  SPRITE"},
        {"a sprite with no size", std::string(kIndexHeader) + "file a.json 3 00000000\n  dot\n", "line 3: expected a line \"  SPRITE"},
        {"a width of 0", std::string(kIndexHeader) + "file a.json 3 00000000\n  dot 0 1\n", "line 3: expected a line \"  SPRITE"},
        {"a height that is no number", std::string(kIndexHeader) + "file a.json 3 00000000\n  dot 1 nan\n", "line 3: expected a line \"  SPRITE"},
        {"over the size limit", std::string(SpriteIndex::kMaxBytes + 1, '\n'), "line 0: expected an index of at most 1 MiB"},
    };
    for (const auto& c : cases) {
        try {
            // The second argument only names the index in messages; the text is passed in and no
            // file is needed.
            SpriteIndex::parse(c.text, "index.txt");
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("index.txt: ") + c.expected), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(SpriteIndex, AFileAsIndexedIsReadOnlyWhenAPictureOfItIsLookedAt) {
    SpriteFolder folder({{"a.json", kDotFile}, {"b.json", kBrokenInsideFile}});
    // Length and CRC match both files, so b.json counts as described even though one of its shapes
    // is broken.
    folder.write("index.txt", kIndexHeader + indexEntry("a.json", kDotFile, {"dot"}) +
                                  indexEntry("b.json", kBrokenInsideFile, {"ring", "rod"}));
    Engine engine(folder.path());
    ASSERT_NO_THROW(SpriteLibrary::checkAll(engine));  // b.json is taken as indexed: its fault is not seen
    SpriteLibrary& lib = SpriteLibrary::of(engine);
    EXPECT_EQ(lib.names(), (std::vector<std::string>{"dot", "ring", "rod"}));
    // A name in neither file gives null, not an error.
    EXPECT_EQ(lib.reference("nothing"), nullptr);
    SpriteRef dot(lib.reference("dot"));
    EXPECT_EQ(dot.size(), Vec2(1, 1));  // the index's size: the file is left unread for it
    // The new text no longer matches the index, but that comparison was made in checkAll. Its
    // different size and shape count show below that the file is read after this point, and not
    // before.
    folder.write("a.json", R"({"sprites": {"dot": {"size": [2, 3], "shapes": [
        {"circle": {"center": [0, 0], "radius": 1}, "color": "#FFFFFF"}, {"circle": {"center": [0, 0], "radius": 0.5}, "color": "#000000"}]}}})");
    ASSERT_EQ(dot->shapes.size(), 2u);  // what the file says when the picture is first looked at
    // The file's own size has replaced the 1 by 1 that the index gave.
    EXPECT_EQ(dot->size, Vec2(2, 3));
    // A reference and find lead to the same sprite object, not to two readings of it.
    EXPECT_EQ(lib.find("dot"), dot.get());
    // Making the reference does not touch b.json; the error comes only when get needs the picture.
    SpriteRef rod(lib.reference("rod"));
    EXPECT_THROW((void)rod.get(), LoadError);
}

// Reading ahead hands each picture its own file's reading, whether a thread has finished it, is
// still at it or never took it up, and a library may go while its threads still read.
TEST(SpriteIndex, ReadingAheadGivesEachPictureItsFile) {
    // The size here is 4 by 1 while the index entry says 1 1, so the check below passes only if
    // the sprite came from the file.
    constexpr const char* kRodFile =
        R"({"sprites": {"rod": {"size": [4, 1], "shapes": [{"capsule": {"a": [0, 0], "b": [1, 0], "radius": 0.1}, "color": "#FF0000"}]}}})";
    SpriteFolder folder({{"a.json", kDotFile}, {"b.json", kRodFile}});
    folder.write("index.txt", kIndexHeader + indexEntry("a.json", kDotFile, {"dot"}) + indexEntry("b.json", kRodFile, {"rod"}));
    // Thread timing differs from run to run, so repeating gives the different states of reading a
    // chance to occur.
    for (int run = 0; run < 20; ++run) {
        Engine engine(folder.path());
        SpriteLibrary::checkAll(engine);
        SpriteLibrary::readAhead(engine);
        // Odd runs leave at once and destroy the engine with its library, possibly while threads
        // still read. Even runs ask for the pictures straight away, possibly before the reading is
        // finished.
        if (run % 2) continue;
        SpriteRef rod(SpriteLibrary::of(engine).reference("rod")), dot(SpriteLibrary::of(engine).reference("dot"));
        EXPECT_EQ(rod->size, Vec2(4, 1));
        EXPECT_EQ(dot->shapes.size(), 1u);
    }
}

// What a window's run does before its first frame: every file is read then, so that no picture
// is made from its file later.
TEST(SpriteIndex, ReadingTheRestLeavesNoPictureWaitingForItsFile) {
    SpriteFolder folder({{"a.json", kDotFile}});
    folder.write("index.txt", kIndexHeader + indexEntry("a.json", kDotFile, {"dot"}));
    Engine engine(folder.path());
    SpriteLibrary::checkAll(engine);
    SpriteLibrary::readAhead(engine);
    SpriteRef dot(SpriteLibrary::of(engine).reference("dot"));
    // This comes after checkAll and readAhead, and the reference was made earlier, so a reference
    // already handed out must be filled as well.
    SpriteLibrary::readTheRest(engine);
    // Any reading from now on would meet invalid JSON and throw, so a good picture below must come
    // from the earlier reading.
    folder.write("a.json", "not a sprite file any more");
    ASSERT_NE(dot.get(), nullptr);
    EXPECT_EQ(dot->shapes.size(), 1u);
    EXPECT_EQ(SpriteLibrary::of(engine).names(), (std::vector<std::string>{"dot"}));
}

TEST(SpriteIndex, AFileTheIndexDoesNotDescribeIsReadAtOnce) {
    // A trailing space leaves the JSON's meaning unchanged but makes the file one byte longer, so
    // it no longer matches an entry made from the original text.
    const std::string edited = std::string(kBrokenInsideFile) + " ";
    // The first index describes b.json without the added space; the second does not mention b.json
    // at all. Both must lead to a full reading.
    const struct {
        const char* what;
        std::string index;
    } cases[] = {
        {"bytes that differ", kIndexHeader + indexEntry("b.json", kBrokenInsideFile, {"ring", "rod"})},
        {"a file not listed", kIndexHeader + indexEntry("a.json", kDotFile, {"dot"})},
    };
    for (const auto& c : cases) {
        SpriteFolder folder({{"a.json", kDotFile}, {"b.json", edited.c_str()}});
        folder.write("index.txt", c.index);
        Engine engine(folder.path());
        try {
            // With a matching index this same call accepts the broken shape, as the earlier test
            // shows; here it has to throw.
            SpriteLibrary::checkAll(engine);
            ADD_FAILURE() << c.what << ": the broken file was not read";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(folder.file("b.json") + ": /sprites/ring/shapes/0/circle/radius"), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

TEST(SpriteIndex, ASpriteTheIndexListsButTheFileLacksIsReportedWhenLookedAt) {
    SpriteFolder folder({{"a.json", kDotFile}});
    // The entry matches a.json byte for byte but also lists ghost, which the file does not
    // contain.
    folder.write("index.txt", kIndexHeader + indexEntry("a.json", kDotFile, {"dot", "ghost"}));
    Engine engine(folder.path());
    // Passes, because the bytes are compared with the index and the listed names are not compared
    // with the file's contents.
    SpriteLibrary::checkAll(engine);
    SpriteRef ghost(SpriteLibrary::of(engine).reference("ghost"));
    try {
        (void)ghost.get();
        FAIL() << "a listed sprite the file lacks was made";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find(folder.file("a.json") + ": /sprites/ghost: expected the sprite index.txt lists"),
                  std::string::npos)
            << e.what();
    }
}

// The second argument of shapeOutline is the scale in pixels per unit, so the unit circle has a
// radius of 4 px and then 400 px. For a fixed error in pixels the number of points grows with the
// square root of the radius: 100 times the radius needs about 10 times the points, well above the
// factor of 4 asked for.
TEST(SpriteOutline, CurvesGetFinerAsTheyGrowOnScreen) {
    SpriteShape c;
    c.kind = ShapeKind::Circle;
    c.radius = 1;
    std::vector<Vec2> small, large;
    shapeOutline(c, 4, small);
    shapeOutline(c, 400, large);
    EXPECT_GE(small.size(), 8u);
    EXPECT_GT(large.size(), small.size() * 4);
    // Every outline point lies on the circle, and the chord error stays under a quarter pixel.
    for (size_t i = 0; i < large.size(); ++i) {
        EXPECT_NEAR(large[i].length(), 1.0f, 1e-4f);
        // A chord is furthest from the circle at its middle. The modulo pairs the last point with
        // the first, so the closing edge is measured too.
        Vec2 mid = (large[i] + large[(i + 1) % large.size()]) * 0.5f;
        // Multiplying by 400 turns the gap into pixels; 0.26 leaves a little room for rounding
        // above the quarter pixel.
        EXPECT_LT((1.0f - mid.length()) * 400, 0.26f);
    }
}

TEST(SpriteOutline, ClippingAConvexShapeKeepsTheNearSide) {
    std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, out;
    // Keeps the points whose distance along (1, 0) is at most 0.5. The square spans x from 0 to 2,
    // so the cut at x = 0.5 leaves a strip with four corners.
    clipConvex(square, FillClip{{1, 0}, 0.5f}, out);
    ASSERT_EQ(out.size(), 4u);
    for (Vec2 p : out) EXPECT_LE(p.x, 0.5f + 1e-6f);
    // The whole square lies beyond x = -1, so nothing is left. The same vector is passed again, so
    // its four old points must be cleared even when the result is empty.
    clipConvex(square, FillClip{{1, 0}, -1}, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace cc
