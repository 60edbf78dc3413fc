/*
 * Turns the clip options into a finished clip file and an exit status. The replay is loaded first,
 * then a renderer is built on it, the wanted span of seconds becomes a list of steps, and the
 * renderer writes those steps to the output path. Errors go to stderr, while stdout carries the
 * progress lines, if asked for, and one closing summary.
 */
#include "app/ClipExport.h"

#include <cstdio>
#include <filesystem>

#include "app/ClipRenderer.h"
#include "engine/scene/Log.h"
#include "engine/services/clip/ClipEncoder.h"
#include "engine/services/clip/ClipTimeline.h"
#include "engine/services/replay/ReplayFile.h"

using namespace cc;

namespace {

// Starts from the record's default span and lays the given ends over it. One end alone makes a
// three second clip: from 10 gives 10 to 13, and to 10 gives 7 to 10. The result can leave the
// round, as to 2 gives from -1, so clampedClipSpan has the last word.
ClipSpan spanOf(const Options& options, const ReplayRecord& record) {
    ClipSpan span = defaultClipSpan(record);
    if (options.clipFrom) span.from = *options.clipFrom;
    if (options.clipTo) span.to = *options.clipTo;
    if (options.clipFrom && !options.clipTo) span.to = span.from + 3;
    if (options.clipTo && !options.clipFrom) span.from = span.to - 3;
    span.speed = options.clipSpeed;
    return clampedClipSpan(record, span);
}

}  // namespace

int exportClip(const Options& options) {
    // The game's own log lines (its ads, its sound) are not the clip's business: --log shows them.
    setStderrLogLevel(options.log ? std::optional(LogLevel::Info) : std::nullopt);
    // Declared outside the try block below because the renderer keeps a reference to it and must
    // be destroyed first.
    ReplayRecord record;
    try {
        record = loadReplay(options.clip);
    } catch (const ReplayError& e) {
        std::fprintf(stderr, "crashcourse: %s\n", e.what());
        return 2;
    }
    try {
        ClipLook look;
        look.width = options.clipWidth;
        look.height = options.clipHeight;
        look.hud = options.clipHud;
        look.contentDir = options.contentDir;
        ClipRenderer renderer(record, look);
        const ClipSpan span = spanOf(options, record);
        const std::vector<uint32_t> steps = clipSteps(renderer.frames(), record, span);
        // Checked before write, so a span without steps ends the run before any output file is
        // begun.
        if (steps.empty()) {
            std::fprintf(stderr, "crashcourse: --clip: the span %.2f s to %.2f s holds no step of the replay\n",
                         span.from, span.to);
            return 2;
        }
        renderer.write(options.clipOut, steps, [&options](size_t done, size_t all) {
            if (!options.clipProgress) return;
            std::printf("frame %zu %zu\n", done, all);
            // A piped stdout is buffered in blocks, so without the flush a program reading the
            // progress would get it late and in lumps.
            std::fflush(stdout);
        });
        // The size is read only after write has returned, when the clip stands under its final
        // name. If file_size throws, the last handler below makes the status 1.
        std::printf("%s %dx%d %zu frames %.2f s to %.2f s %ju bytes\n", options.clipOut.c_str(), look.width,
                    look.height, steps.size(), span.from, span.to,
                    uintmax_t(std::filesystem::file_size(options.clipOut)));
        return 0;
    } catch (const ReplayError& e) {
        // This handler stands before the general one so that a refused replay keeps its status 2.
        std::fprintf(stderr, "crashcourse: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crashcourse: --clip: %s\n", e.what());
        return 1;
    }
}
