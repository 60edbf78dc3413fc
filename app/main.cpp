// crashcourse: the game binary. Opens a window on the Home scene, or runs the same frame loop
// headless on a fixed frame clock (see --help).
#include <cstdio>
#include <stdexcept>

#include "app/GameRun.h"
#include "app/Options.h"
#include "engine/platform/ProcessAge.h"

int main(int argc, char** argv) {
    cc::ProcessAge::noteMainEntry();
    Options options;
    try {
        options = parseOptions(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "crashcourse: %s\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    return runGame(options);
}
