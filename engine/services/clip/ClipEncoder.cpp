/*
 * Picks the encoder for a clip by the path's extension, ignoring case, and refuses other
 * extensions and impossible sizes. The two public functions each list the extensions, so a new
 * format has to be added to both.
 */
#include "engine/services/clip/ClipEncoder.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/services/clip/GifClipEncoder.h"
#include "engine/services/clip/WebpClipEncoder.h"

namespace cc {

namespace {

std::string lowerExtension(const std::filesystem::path& path) {
    // The dot is part of the result: "A.GIF" gives ".gif". A file named only ".gif" has no
    // extension and is refused.
    std::string ext = path.extension().string();
    // Takes unsigned char because std::tolower is undefined for the negative values a plain char
    // can hold.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

}  // namespace

bool isClipFile(const std::filesystem::path& path) {
    const std::string ext = lowerExtension(path);
    return ext == ".gif" || ext == ".webp";
}

std::unique_ptr<ClipEncoder> openClipEncoder(const std::filesystem::path& path, int width, int height) {
    // Both formats hold sides up to 16383 pixels (WebP's limit; a GIF's is 65535).
    if (width < 1 || height < 1 || width > 16383 || height > 16383)
        throw ClipError(path.string() + ": a clip cannot be " + std::to_string(width) + "x" + std::to_string(height));
    const std::string ext = lowerExtension(path);
    if (ext == ".gif") return std::make_unique<GifClipEncoder>(path, width, height);
    if (ext == ".webp") return std::make_unique<WebpClipEncoder>(path, width, height);
    throw ClipError(path.string() + ": a clip is written as .gif or .webp");
}

}  // namespace cc
