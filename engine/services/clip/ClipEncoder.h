#pragma once
// Writes a clip, frame by frame, as an animated picture file: a GIF (libcgif) or an animated WebP
// (libwebp's animation encoder), chosen by the file's extension. Every frame has the clip's size,
// as rows of RGBA bytes from the top, and is shown for 1 / kClipFps of a second.
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace cc {

/// The frame rate of every clip: 25 fps, which a GIF's delays (hundredths of a second) hold exactly.
constexpr int kClipFps = 25;

/// A clip that could not be written: the file and the reason.
class ClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ClipEncoder {
public:
    virtual ~ClipEncoder() = default;
    /// Adds the next frame: width * height * 4 bytes. Throws ClipError.
    virtual void add(const uint8_t* rgba) = 0;
    /// Writes what remains and closes the file. Throws ClipError (nothing added is an error too).
    virtual void finish() = 0;
};

/// True for the extensions a clip can be written as: .gif and .webp (in any case).
bool isClipFile(const std::filesystem::path& path);
/// The encoder for `path` by its extension. Throws ClipError for another extension or a size a
/// clip cannot have.
std::unique_ptr<ClipEncoder> openClipEncoder(const std::filesystem::path& path, int width, int height);

}  // namespace cc
