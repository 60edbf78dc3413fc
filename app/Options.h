#pragma once
// The command line of `crashcourse`.
#include <optional>
#include <string>

struct Options {
    bool headless = false;
    bool help = false;
    std::string dataDir;
    std::string contentDir;  // empty: the installed content beside the binary, else the source tree
    std::string scene;
    std::optional<int> map;
    std::string course;  // a course file; its pieces' map becomes `map`
    std::string vehicle;
    std::optional<int> pose;
    std::optional<float> launch;
    std::optional<double> seconds;
    std::string script;
    unsigned long seed = 1;
    int fps = 60;
    std::string host = "desktop";
    std::string channel;  // empty: "desktop", or "xiaomi" (the channel with every ad) with --ads-preview
    std::string ads;
    bool demo = false;
    std::string screenshot;
    int atFrame = 1;
    bool profile = false;
    std::optional<bool> fullscreen;
    bool adsPreview = false;
    bool log = false;
    std::string lang;  // "en" or "zh": this run's language; empty follows the settings
    std::string date;  // "yyyy/M/d": the day the game counts as today; empty follows the clock
    std::string saveReplay;    // where the round is saved as a replay when it ends
    std::string replay;        // a replay to play back instead of a round
    std::string verifyReplay;  // a replay whose round this build plays again and compares
    bool recordRound = false;  // record the round without saving it (the replay played again)
    std::string clip;          // a replay to render a clip of, off screen
    std::string clipOut;       // the clip's file: .gif or .webp
    std::optional<double> clipFrom, clipTo;  // seconds of the round; default around its best moment
    double clipSpeed = 1;                    // 1 real time, below 1 slow motion
    int clipWidth = 640, clipHeight = 360;
    bool clipHud = false;
    bool clipProgress = false;  // a line per frame drawn, for the game's share dialog
};

/// Parses the flags; throws std::invalid_argument naming the flag that is wrong or unknown.
Options parseOptions(int argc, char** argv);
const char* usageText();
