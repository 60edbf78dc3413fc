/*
 * Ties the sound players to one backend and one clip library per engine. AudioSystem::of builds
 * the system on first use, which also reads the content's sound file; players then join and leave
 * through add and remove, and frameBegin moves them all on by real time. readValue turns clip
 * names in content into pointers to this library's clips, so those last only as long as the
 * system.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClipRef.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"

namespace cc {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine),
      clips_(AudioClipLibrary::fromFile(AudioClipLibrary::contentFile(engine.contentDir()))),
      backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {
    // Room for every sound of a busy course, so a player enabled in play does not allocate.
    players_.reserve(256);
}

AudioSystem::~AudioSystem() {
    // Players outliving the system (an engine tearing down) must not reach back into it.
    for (SoundPlayer* p : players_) p->stop();
}

AudioSystem& AudioSystem::of(Engine& engine) {
    if (auto* a = engine.system<AudioSystem>()) return *a;
    std::unique_ptr<AudioBackend> backend;
    if (!engine.headless()) backend = openSdlAudioBackend();
    if (!backend) backend = std::make_unique<NullAudioBackend>();  // the backend said why, once
    return engine.addSystem<AudioSystem>(engine, std::move(backend));
}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    for (SoundPlayer* p : players_) p->advance(0);  // settle voices before the old backend goes
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::setPaused(bool paused) { backend_->pauseAll(paused); }

void AudioSystem::setMutedWhere(bool music, bool muted) {
    // Reaches only the players joined at this moment; one that joins later keeps its own mute
    // flag.
    for (SoundPlayer* p : players_)
        if (p->isMusic() == music) p->mute = muted;
}

void AudioSystem::setMusicMuted(bool muted) { setMutedWhere(true, muted); }
void AudioSystem::setEffectsMuted(bool muted) { setMutedWhere(false, muted); }

void AudioSystem::frameBegin() {
    double dt = engine_.time().unscaledDeltaTime;
    // Indexed, with the size read again on each pass, so a player that joins during advance cannot
    // invalidate the loop when the vector grows.
    for (size_t i = 0; i < players_.size(); ++i) players_[i]->advance(dt);
}

void AudioSystem::add(SoundPlayer& p) {
    // Joining twice must not list a player twice, or its clock would run at double speed.
    if (std::find(players_.begin(), players_.end(), &p) == players_.end()) players_.push_back(&p);
}

void AudioSystem::remove(SoundPlayer& p) { players_.erase(std::remove(players_.begin(), players_.end(), &p), players_.end()); }

void readValue(AudioClipRef& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    if (j.is_null()) {
        out = AudioClipRef();
        return;
    }
    if (!j.is_string()) ctx.fail(ptr, "a sound clip name", j);
    // The first clip name read may create the audio system right here, sound device included.
    const AudioClipLibrary& lib = AudioSystem::of(Engine::current()).clips();
    out = AudioClipRef(lib.find(j.get<std::string>()));
    if (!out) {
        std::string all;
        for (auto& n : lib.names()) all += (all.empty() ? "" : ", ") + n;
        ctx.fail(ptr, "one of the sound clips [" + all + "]", j);
    }
}

}  // namespace cc
