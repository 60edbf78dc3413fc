/*
 * Walks the argument vector once from left to right and fills an Options, with small helpers that
 * turn a flag's text into a checked value. The first problem throws std::invalid_argument, so the
 * caller gets either a complete Options or none. Rules that join several flags run after the loop,
 * which lets flags come in any order, and a repeated flag keeps its last value. Parsing also
 * touches the disk: paths to be read are looked up here, and a course file is loaded to learn its
 * map.
 */
#include "app/Options.h"

#include <cctype>
#include <climits>
#include <filesystem>
#include <stdexcept>

#include "app/NumberValue.h"
#include "app/PrintableText.h"
#include "engine/platform/ContentDir.h"
#include "engine/services/clip/ClipEncoder.h"
#include "engine/services/clock/Clock.h"
#include "game/courses/CourseFile.h"

namespace {

// Every value a flag takes is checked the same way: the whole text must be of the flag's kind and
// within its range, or the run is refused with a message naming the flag, the range and the text.
[[noreturn]] void refuse(const std::string& flag, const std::string& needs, const char* text) {
    // The refused text is escaped first, so a newline or control byte typed in a value shows as
    // \xNN and can't break up the error line.
    throw std::invalid_argument(flag + " needs " + needs + ", got \"" + printableText(text) + "\"");
}

double numberIn(const std::string& flag, const char* text, double min, double max) {
    const auto v = numberWithin(text, min, max);
    // For --launch 2 this reads: --launch needs a number from 0 to 1, got "2". As refuse never
    // returns, the dereference below runs only when there is a value.
    if (!v) refuse(flag, "a number from " + numberText(min) + " to " + numberText(max), text);
    return *v;
}

// Works in long long so that one helper serves ranges of different types; the seed, for one, goes
// up to UINT_MAX, which an int can't hold. Callers cast the result down to the type of their
// field.
long long wholeIn(const std::string& flag, const char* text, long long min, long long max) {
    const auto v = wholeWithin(text, min, max);
    if (!v) refuse(flag, "a whole number from " + std::to_string(min) + " to " + std::to_string(max), text);
    return *v;
}

// The range is exactly that of int, so the cast can't change the number. A negative one passes,
// because nothing is known here about which maps exist.
int parseWhole(const std::string& flag, const char* text) { return int(wholeIn(flag, text, INT_MIN, INT_MAX)); }

// A text value is never empty and never starts or ends with a blank: `--data-dir ''` or
// `--map ' 1'` is a slip of the shell, not a wish for the default or for a name with a space.
std::string plainText(const std::string& flag, const char* text) {
    const std::string value = text;
    // Has to come before the blank check, since front() and back() are undefined on an empty
    // string.
    if (value.empty()) refuse(flag, "a value that is not empty", text);
    if (std::isspace((unsigned char)value.front()) || std::isspace((unsigned char)value.back()))
        refuse(flag, "a value without leading or trailing blanks", text);
    return value;
}

// Scene and channel names are names, never paths: a scene is looked up inside the content folder.
std::string plainName(const std::string& flag, const char* text) {
    // Going through plainText first means an empty name is refused too; the loop below would let
    // it pass, having no character to object to.
    const std::string value = plainText(flag, text);
    // Neither '.' nor '/' is in the accepted set, so a name like ../Home is refused and can't lead
    // out of a folder. The cast matters because isalnum is undefined for negative values, which a
    // plain char holds for bytes above 0x7f where char is signed.
    for (char c : value)
        if (!std::isalnum((unsigned char)c) && c != '_' && c != '-')
            refuse(flag, "a name of letters, digits, '_' and '-'", text);
    return value;
}

std::string readableFile(const std::string& flag, const char* text) {
    const std::string path = plainText(flag, text);
    std::error_code error;
    // The overload with an error code doesn't throw on a failed lookup but returns a status that
    // says so, and a missing path then falls through to the last refusal below. Symbolic links are
    // followed, so a link to a regular file passes.
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::is_regular_file(status)) return path;
    if (std::filesystem::is_directory(status)) refuse(flag, "a file, not a folder", text);
    if (std::filesystem::exists(status)) refuse(flag, "a regular file, not a device, pipe or socket", text);
    refuse(flag, "a file that exists", text);
}

std::string contentFolder(const std::string& flag, const char* text) {
    // Checked as plain text first, so holdsContent is never asked about an empty path.
    const std::string folder = plainText(flag, text);
    if (!cc::holdsContent(folder)) refuse(flag, "a folder holding the game's content (scenes/Home.json)", text);
    return folder;
}

// Longest run a --seconds flag may ask for: a day of game time.
constexpr double kMaxSeconds = 86400;
// A clip is at most 1280x720 and at least a thumbnail; slow motion down to a twentieth.
constexpr int kMaxClipWidth = 1280, kMaxClipHeight = 720, kMinClipSide = 16;
constexpr double kSlowestClipSpeed = 0.05;

// Splits at the first 'x' and checks each half against its own limit. "640x360" gives 640 and 360.
// "640x360x2" leaves "360x2" as the height, which isn't a number to its end and is refused.
// "720x1280" is refused as well, since the height may not exceed 720 even though the width could
// be 1280.
void parseClipSize(const std::string& flag, const char* text, Options& o) {
    const std::string needs = "WIDTHxHEIGHT from " + std::to_string(kMinClipSide) + "x" + std::to_string(kMinClipSide) +
                              " to " + std::to_string(kMaxClipWidth) + "x" + std::to_string(kMaxClipHeight);
    const std::string value = text;
    const size_t x = value.find('x');
    if (x == std::string::npos) refuse(flag, needs, text);
    const std::string width = value.substr(0, x), height = value.substr(x + 1);
    // Whatever is wrong with either side, the message quotes the full size text and the whole
    // permitted range, not just the half that failed. The limits are well inside int, so the cast
    // at the end loses nothing.
    auto side = [&](const std::string& digits, long max) {
        char* end = nullptr;
        errno = 0;
        const long v = std::strtol(digits.c_str(), &end, 10);
        if (digits.empty() || *end || errno == ERANGE || v < kMinClipSide || v > max) refuse(flag, needs, text);
        return int(v);
    };
    o.clipWidth = side(width, kMaxClipWidth);
    o.clipHeight = side(height, kMaxClipHeight);
}

std::string clipFile(const std::string& flag, const char* text) {
    if (!cc::isClipFile(text)) refuse(flag, "a file name ending in .gif or .webp", text);
    return text;
}

}  // namespace

// Defaults and limits are written out by hand in this text. The seed of 1, 60 frames per second,
// 640x360 and the limit of 86400 seconds are also set in Options or in the constants above, so a
// change to one of them has to be made here as well.
const char* usageText() {
    return "usage: crashcourse [flags]\n"
           "  --headless            run without a window or sound, on a fixed frame clock\n"
           "  --data-dir DIR        keep saves in DIR (default $XDG_DATA_HOME/crashcourse)\n"
           "  --content-dir DIR     read the game's content from DIR (default: installed beside the\n"
           "                        binary, else the source tree it was built from)\n"
           "  --scene NAME          start on this scene (default Home; Main with --map, --vehicle,\n"
           "                        --pose or --launch)\n"
           "  --map N               play map N (0 to the last map; another number is refused)\n"
           "  --course FILE         play the course in FILE (a checked course file; not with --map)\n"
           "  --vehicle NAME        ride the vehicle of that roster name\n"
           "  --pose N              start in on-foot pose N (0 up to the scene's last pose)\n"
           "  --launch RATIO        press play, hold until the bar shows RATIO (0..1), release\n"
           "  --seconds S           stop after S seconds of frame-clock time (0..86400)\n"
           "  --script FILE         drive the run with the commands in FILE\n"
           "  --seed N              seed of the random source (default 1)\n"
           "  --fps N               frames per second of the headless clock (default 60)\n"
           "  --host desktop|scripted|jni   host bridge backend (jni: a Java VM with the stand-in ad network)\n"
           "  --channel NAME        channel the host reports (default desktop; xiaomi with --ads-preview)\n"
           "  --ads complete|close|fail  answer every ad at once\n"
           "  --demo                demo build behaviour\n"
           "  --screenshot FILE     write a PNG of the window at --at-frame N and exit\n"
           "  --at-frame N          frame of the screenshot (default 1)\n"
           "  --profile             print frame timings at the end\n"
           "  --fullscreen | --windowed  (default: as the window was last left)\n"
           "  --ads-preview         draw every ad placement where a phone shows it\n"
           "  --log                 also write the game's log (crashcourse.log in the data dir) to stderr\n"
           "  --date yyyy/M/d       the day the game counts as today (UTC by default)\n"
           "  --save-replay FILE    save the round as a replay in FILE when it ends\n"
           "  --replay FILE         play the replay in FILE back: in a window (Space pause, S slow motion,\n"
           "                        R reverse, Left/Right one step, E next moment; --screenshot --at-frame N\n"
           "                        pictures step N), or headless: print its round_end line\n"
           "  --verify-replay FILE  play the replay's round again on this build; say \"exact\" or the\n"
           "                        first step where it differs\n"
           "  --lang en|zh          the language of this run's texts (default: as set in the game, else zh)\n"
           "  --clip FILE           render a clip of the replay in FILE off screen (no window needed)\n"
           "  --out FILE            the clip's file: FILE.gif or FILE.webp\n"
           "  --from S, --to S      the clip's span in seconds of the round (default 1 s before the\n"
           "                        hardest hit to 2 s after it)\n"
           "  --speed X             0.05..1: 1 plays at real time, less in slow motion\n"
           "  --size WxH            the clip's size (default 640x360, at most 1280x720)\n"
           "  --hud                 draw the round's damage and time on the clip\n"
           "  --progress            print \"frame N M\" as each of the clip's M frames is drawn\n"
           "  --help                this text\n";
}

Options parseOptions(int argc, char** argv) {
    Options o;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // Moves i on to the value it returns, so a branch must call it exactly once: a second call
        // would swallow the next flag. The following argument is taken whatever it looks like,
        // which is what lets --map receive a negative number.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) throw std::invalid_argument(flag + " needs a value");
            return argv[++i];
        };
        // Flags are compared as whole words, so "--fps=30" matches no branch and ends as an
        // unknown flag; the value has to be a separate argument. The casts to int and unsigned
        // long in this chain are exact because the range given beside each already fits the target
        // type.
        if (flag == "--headless") o.headless = true;
        else if (flag == "--help" || flag == "-h") o.help = true;
        else if (flag == "--data-dir")
            o.dataDir = plainText(flag, value());
        else if (flag == "--content-dir") o.contentDir = contentFolder(flag, value());
        else if (flag == "--scene")
            o.scene = plainName(flag, value());
        else if (flag == "--map") o.map = parseWhole(flag, value());
        else if (flag == "--course") o.course = readableFile(flag, value());
        else if (flag == "--vehicle")
            o.vehicle = plainText(flag, value());
        // The upper end of a pose depends on the scene; the run checks it once the scene is loaded.
        else if (flag == "--pose") o.pose = int(wholeIn(flag, value(), 0, INT_MAX));
        else if (flag == "--launch") o.launch = float(numberIn(flag, value(), 0, 1));
        else if (flag == "--seconds") o.seconds = numberIn(flag, value(), 0, kMaxSeconds);
        else if (flag == "--script") o.script = readableFile(flag, value());
        else if (flag == "--seed") o.seed = (unsigned long)wholeIn(flag, value(), 0, UINT_MAX);
        else if (flag == "--fps") o.fps = int(wholeIn(flag, value(), 1, 1000));
        else if (flag == "--host") {
            // Stored first and checked afterwards, here and for --ads, --lang and --date. That is
            // harmless because a refusal throws and the half-filled Options is dropped with it.
            o.host = value();
            if (o.host != "desktop" && o.host != "scripted" && o.host != "jni")
                refuse(flag, "desktop, scripted or jni", o.host.c_str());
        } else if (flag == "--channel")
            o.channel = plainName(flag, value());
        else if (flag == "--ads") {
            // Without this flag the field stays empty, which differs from all three accepted
            // words.
            o.ads = value();
            if (o.ads != "complete" && o.ads != "close" && o.ads != "fail")
                refuse(flag, "complete, close or fail", o.ads.c_str());
        } else if (flag == "--demo") o.demo = true;
        else if (flag == "--screenshot")
            o.screenshot = plainText(flag, value());
        else if (flag == "--at-frame") o.atFrame = int(wholeIn(flag, value(), 1, INT_MAX));
        else if (flag == "--profile") o.profile = true;
        else if (flag == "--fullscreen") o.fullscreen = true;
        else if (flag == "--windowed") o.fullscreen = false;
        else if (flag == "--ads-preview") o.adsPreview = true;
        else if (flag == "--log") o.log = true;
        else if (flag == "--lang") {
            // An exact comparison: "EN" or "zh-CN" is refused.
            o.lang = value();
            if (o.lang != "en" && o.lang != "zh") refuse(flag, "en or zh", o.lang.c_str());
        } else if (flag == "--date") {
            o.date = value();
            // Only whether the date parses counts here; Options keeps the text as it was typed.
            if (!cc::parseDate(o.date)) refuse(flag, "a date yyyy/M/d", o.date.c_str());
        }
        else if (flag == "--save-replay") o.saveReplay = value();
        else if (flag == "--replay") o.replay = readableFile(flag, value());
        else if (flag == "--verify-replay") o.verifyReplay = readableFile(flag, value());
        else if (flag == "--clip")
            o.clip = readableFile(flag, value());
        else if (flag == "--out")
            o.clipOut = clipFile(flag, value());
        else if (flag == "--from")
            o.clipFrom = numberIn(flag, value(), 0, kMaxSeconds);
        else if (flag == "--to")
            o.clipTo = numberIn(flag, value(), 0, kMaxSeconds);
        else if (flag == "--speed")
            o.clipSpeed = numberIn(flag, value(), kSlowestClipSpeed, 1);
        else if (flag == "--size")
            parseClipSize(flag, value(), o);
        else if (flag == "--hud")
            o.clipHud = true;
        else if (flag == "--progress")
            o.clipProgress = true;
        else throw std::invalid_argument("unknown flag " + printableText(flag) + " (see --help)");
    }
    // Waiting for the end of the loop allows --out to stand before --clip. The two checks together
    // make the flags a pair, each refused without the other.
    if (!o.clip.empty() && o.clipOut.empty()) throw std::invalid_argument("--clip needs --out FILE.gif or FILE.webp");
    if (o.clip.empty() && !o.clipOut.empty()) throw std::invalid_argument("--out names the file of a --clip");
    // Equal times are refused too, as --from 3 --to 3 would leave a span of no length. With just
    // one of them given there is nothing to compare, because the other's default depends on the
    // replay.
    if (o.clipFrom && o.clipTo && *o.clipTo <= *o.clipFrom)
        throw std::invalid_argument("--to needs a time after --from");
    if (!o.course.empty()) {
        // Tests whether a map was given, not its number, so --map 0 conflicts as well. This must
        // precede the assignment below, which fills the same field.
        if (o.map) throw std::invalid_argument("--course plays the map its file describes: drop --map");
        // From here a course looks like a run with --map set to the file's map, while course still
        // holds the path.
        o.map = CourseFile::load(o.course).map;
    }
    if (o.headless && !o.screenshot.empty())
        throw std::invalid_argument("--screenshot needs a window: drop --headless (use Xvfb where there is no display)");
    return o;
}
