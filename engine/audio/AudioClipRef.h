#pragma once
// A sound clip named in content: one of the names of AudioClipLibrary, or null for none. An
// unknown name stops the load.
#include <string>

#include "engine/scene/LoadContext.h"

namespace cc {

class AudioClip;

struct AudioClipRef {
    const AudioClip* clip = nullptr;
    AudioClipRef() = default;
    AudioClipRef(const AudioClip* c) : clip(c) {}
    explicit operator bool() const { return clip != nullptr; }
    const AudioClip* get() const { return clip; }
    const AudioClip* operator->() const { return clip; }
};

void readValue(AudioClipRef& out, const Json& j, LoadContext& ctx, const std::string& ptr);

}  // namespace cc
