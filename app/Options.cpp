#include "app/Options.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/services/Clock.h"

namespace {

double parseNumber(const std::string& flag, const char* text) {
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (!*text || *end) throw std::invalid_argument(flag + " needs a number, got \"" + text + "\"");
    return v;
}

int parseWhole(const std::string& flag, const char* text) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < -2147483647 || v > 2147483647)
        throw std::invalid_argument(flag + " needs a whole number, got \"" + text + "\"");
    return int(v);
}

}  // namespace

const char* usageText() {
    return "usage: crashcourse [flags]\n"
           "  --headless            run without a window or sound, on a fixed frame clock\n"
           "  --data-dir DIR        keep saves in DIR (default $XDG_DATA_HOME/crashcourse)\n"
           "  --scene NAME          start on this scene (default Home; Main with --map, --vehicle,\n"
           "                        --pose or --launch)\n"
           "  --map N               play map N (0 to the last map; another number is refused)\n"
           "  --vehicle NAME        ride the vehicle of that roster name\n"
           "  --pose N              start in on-foot pose N\n"
           "  --launch RATIO        press play, hold until the bar shows RATIO (0..1), release\n"
           "  --seconds S           stop after S seconds of frame-clock time\n"
           "  --script FILE         drive the run with the commands in FILE\n"
           "  --seed N              seed of the random source (default 1)\n"
           "  --fps N               frames per second of the headless clock (default 60)\n"
           "  --host desktop|scripted   host bridge backend\n"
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
           "  --help                this text\n";
}

Options parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) throw std::invalid_argument(flag + " needs a value");
            return argv[++i];
        };
        if (flag == "--headless") o.headless = true;
        else if (flag == "--help" || flag == "-h") o.help = true;
        else if (flag == "--data-dir") o.dataDir = value();
        else if (flag == "--scene") o.scene = value();
        else if (flag == "--map") o.map = parseWhole(flag, value());
        else if (flag == "--vehicle") o.vehicle = value();
        else if (flag == "--pose") o.pose = parseWhole(flag, value());
        else if (flag == "--launch") o.launch = float(parseNumber(flag, value()));
        else if (flag == "--seconds") o.seconds = parseNumber(flag, value());
        else if (flag == "--script") o.script = value();
        else if (flag == "--seed") o.seed = unsigned(parseWhole(flag, value()));
        else if (flag == "--fps") {
            o.fps = parseWhole(flag, value());
            if (o.fps < 1 || o.fps > 1000) throw std::invalid_argument("--fps needs a value from 1 to 1000");
        } else if (flag == "--host") {
            o.host = value();
            if (o.host != "desktop" && o.host != "scripted")
                throw std::invalid_argument("--host needs desktop or scripted, got \"" + o.host + "\"");
        } else if (flag == "--channel") o.channel = value();
        else if (flag == "--ads") {
            o.ads = value();
            if (o.ads != "complete" && o.ads != "close" && o.ads != "fail")
                throw std::invalid_argument("--ads needs complete, close or fail, got \"" + o.ads + "\"");
        } else if (flag == "--demo") o.demo = true;
        else if (flag == "--screenshot") o.screenshot = value();
        else if (flag == "--at-frame") o.atFrame = parseWhole(flag, value());
        else if (flag == "--profile") o.profile = true;
        else if (flag == "--fullscreen") o.fullscreen = true;
        else if (flag == "--windowed") o.fullscreen = false;
        else if (flag == "--ads-preview") o.adsPreview = true;
        else if (flag == "--log") o.log = true;
        else if (flag == "--date") {
            o.date = value();
            if (!cc::parseDate(o.date)) throw std::invalid_argument("--date needs a date yyyy/M/d, got \"" + o.date + "\"");
        }
        else throw std::invalid_argument("unknown flag " + flag + " (see --help)");
    }
    if (o.headless && !o.screenshot.empty())
        throw std::invalid_argument("--screenshot needs a window: drop --headless (use Xvfb where there is no display)");
    return o;
}
