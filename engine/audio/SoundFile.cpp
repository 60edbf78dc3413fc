/*
 * Reads the JSON sound file into clips and adds them to a library. A SoundReader parses the text
 * and turns each sound into a name, a length, a loop flag and a generator that owns its layers or
 * music pattern, so the JSON is no longer needed when the clip is synthesised later. Reading is
 * strict: an unknown key, a missing required entry or a value out of range stops the load and
 * names its place. The renderers lean on these checks, such as lists that are never empty. All
 * sounds are read before the first is added, so a broken file adds none.
 */
#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/audio/MusicPattern.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/LoadContext.h"

namespace cc {

namespace {

using nlohmann::json;

/// Where a layer is read: a one-shot's layers have a start; a track's get it from their step and
/// may use the music's beats and steps.
struct LayerPlace {
    const MusicPattern* music = nullptr;  // set for track layers
    int steps = 0;                        // the track's steps in a bar
};

// Each reading method takes a JSON value together with its JSON pointer, so a failure can name the
// exact entry. The code after a failed check counts on ctx_.fail not returning.
class SoundReader {
public:
    explicit SoundReader(const std::string& file) : ctx_(file) {}

    // Refusing unknown keys means a misspelt optional key stops the load instead of quietly
    // leaving the default in place. The value must already be known to be an object.
    void onlyKeys(const json& j, const std::string& ptr, std::initializer_list<const char*> allowed) const {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (std::any_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; })) continue;
            std::string all;
            for (const char* k : allowed) all += (all.empty() ? "" : ", ") + std::string(k);
            ctx_.fail(jsonPointerAppend(ptr, it.key()), "one of the keys [" + all + "]", it.value());
        }
    }

    // Reports the parent's pointer, as the missing entry has none of its own. The check has to
    // come first because indexing a const JSON object with an absent key is undefined. The result
    // refers into j and lives no longer than it does.
    const json& member(const json& j, const char* key, const std::string& ptr) const {
        if (!j.contains(key)) ctx_.fail(ptr, std::string("a \"") + key + "\" entry", j);
        return j[key];
    }

    // With above set the minimum itself is refused: a minimum of 0 then rejects 0, while without
    // it 0 passes. The comparison is made in double, before narrowing, so 1e300 is refused instead
    // of overflowing a float.
    float number(const json& j, const std::string& ptr, float min, bool above = false) const {
        if (!j.is_number() || (above ? j.get<double>() <= min : j.get<double>() < min) ||
            j.get<double>() > std::numeric_limits<float>::max())
            ctx_.fail(ptr, std::string("a number ") + (above ? "above " : "of at least ") + shortNumber(min), j);
        return j.get<float>();
    }

    float numberAt(const json& j, const char* key, const std::string& ptr, float min, bool above = false) const {
        return number(member(j, key, ptr), jsonPointerAppend(ptr, key), min, above);
    }

    // Both bounds are included. A value written as 4.0 is refused, because the parser stores it as
    // a floating-point number.
    int integer(const json& j, const std::string& ptr, int min, int max) const {
        if (!j.is_number_integer() || j.get<long long>() < min || j.get<long long>() > max)
            ctx_.fail(ptr, "a whole number from " + std::to_string(min) + " to " + std::to_string(max), j);
        return j.get<int>();
    }

    int integerAt(const json& j, const char* key, const std::string& ptr, int min, int max) const {
        return integer(member(j, key, ptr), jsonPointerAppend(ptr, key), min, max);
    }

    // The result is never empty, which playStep needs: it takes the step modulo the number of
    // offsets. Each item is checked under its own index, so a failure points at the item and not
    // at the list.
    std::vector<int> integers(const json& j, const std::string& ptr, int min, int max) const {
        if (!j.is_array() || j.empty()) ctx_.fail(ptr, "a non-empty list of whole numbers", j);
        std::vector<int> out;
        for (size_t i = 0; i < j.size(); ++i) out.push_back(integer(j[i], jsonPointerAppend(ptr, std::to_string(i)), min, max));
        return out;
    }

    SoundEnvelope envelope(const json& j, const std::string& ptr) const {
        SoundEnvelope e;
        // The word is tested before the object check, as it is the one form that is not an object.
        if (j == "arch") {
            e.kind = SoundEnvelope::Kind::Arch;
            return e;
        }
        if (!j.is_object()) ctx_.fail(ptr, "an envelope: {\"attack\", \"hold\", \"decay\"}, {\"fadeIn\", \"fadeOut\"} or \"arch\"", j);
        // Either fade key selects this form, and then both are required; mixing them with attack,
        // hold or decay fails on the key check.
        if (j.contains("fadeIn") || j.contains("fadeOut")) {
            onlyKeys(j, ptr, {"fadeIn", "fadeOut"});
            e.kind = SoundEnvelope::Kind::Fade;
            e.fadeIn = numberAt(j, "fadeIn", ptr, 0, true);
            e.fadeOut = numberAt(j, "fadeOut", ptr, 0, true);
            return e;
        }
        onlyKeys(j, ptr, {"attack", "hold", "decay"});
        if (j.contains("attack")) e.attack = numberAt(j, "attack", ptr, 0);
        if (j.contains("hold")) e.hold = numberAt(j, "hold", ptr, 0);
        // Only decay is required in this form; attack and hold keep the defaults of SoundEnvelope
        // when left out.
        e.decay = numberAt(j, "decay", ptr, 0, true);
        return e;
    }

    // The form is chosen by the first of perSecond, to and plus that is present, and the key check
    // of that branch then refuses the others. So from with both perSecond and to fails on to, and
    // from alone fails with the list of forms.
    SoundCutoff cutoff(const json& j, const std::string& ptr) const {
        SoundCutoff c;
        if (j.is_number()) {
            c.from = number(j, ptr, 0, true);
            return c;
        }
        const char* forms = "a cutoff in Hz: a number, {\"from\", \"perSecond\"}, {\"from\", \"to\"} or {\"from\", \"plus\", \"decay\"}";
        if (!j.is_object() || !j.contains("from")) ctx_.fail(ptr, forms, j);
        c.from = numberAt(j, "from", ptr, 0, true);
        if (j.contains("perSecond")) {
            onlyKeys(j, ptr, {"from", "perSecond"});
            c.kind = SoundCutoff::Kind::Slope;
            const json& slope = j["perSecond"];
            // A slope may be negative or zero, so number with its minimum does not fit; only the
            // size is limited, to what a float can hold.
            if (!slope.is_number() || std::fabs(slope.get<double>()) > std::numeric_limits<float>::max())
                ctx_.fail(ptr + "/perSecond", "a change of the cutoff in Hz a second", slope);
            c.perSecond = slope.get<float>();
        } else if (j.contains("to")) {
            onlyKeys(j, ptr, {"from", "to"});
            c.kind = SoundCutoff::Kind::Ramp;
            c.to = numberAt(j, "to", ptr, 0, true);
        } else if (j.contains("plus")) {
            onlyKeys(j, ptr, {"from", "plus", "decay"});
            c.kind = SoundCutoff::Kind::Decaying;
            c.plus = numberAt(j, "plus", ptr, 0);
            c.decay = numberAt(j, "decay", ptr, 0, true);
        } else {
            ctx_.fail(ptr, forms, j);
        }
        return c;
    }

    // Accepts beats only inside music, since a one-shot has no tempo to convert them with: at
    // tempo 120 a beat is 0.5 s, so 3 beats give 1.5 s. The tempo must therefore be read before
    // any track.
    void seconds(SoundLayer& l, const json& j, const std::string& ptr, const LayerPlace& place) const {
        if (j == "toEnd") {
            l.toEnd = true;
        } else if (place.music && j.is_object()) {
            onlyKeys(j, ptr, {"beats"});
            l.seconds = numberAt(j, "beats", ptr, 0, true) * place.music->beatSeconds();
        } else if (j.is_number()) {
            l.seconds = number(j, ptr, 0, true);
        } else {
            ctx_.fail(ptr, place.music ? "seconds: a number, {\"beats\": n} or \"toEnd\"" : "seconds: a number or \"toEnd\"", j);
        }
    }

    /// Reads the keys a layer of that kind has; in a track, "gain", "seed" and "note" are left to
    /// the track layer when they are in their per-step forms.
    SoundLayer layer(const json& j, const std::string& ptr, const LayerPlace& place) const {
        if (!j.is_object()) ctx_.fail(ptr, "a layer {\"kind\": ...}", j);
        const json& kind = member(j, "kind", ptr);
        SoundLayer l;
        // A kind that is not a string matches none of the names and ends in the same failure as an
        // unknown name.
        const std::string k = kind.is_string() ? kind.get<std::string>() : "";
        if (k == "sweep") l.kind = SoundLayer::Kind::Sweep;
        else if (k == "tone") l.kind = SoundLayer::Kind::Tone;
        else if (k == "noise") l.kind = SoundLayer::Kind::Noise;
        else if (k == "pluck") l.kind = SoundLayer::Kind::Pluck;
        else if (k == "bell") l.kind = SoundLayer::Kind::Bell;
        else ctx_.fail(ptr + "/kind", "one of the layer kinds [sweep, tone, noise, pluck, bell]", kind);

        // A track layer's start is filled in for each step by playStep; writing one in a track is
        // refused by checkKeys.
        if (!place.music) l.start = numberAt(j, "start", ptr, 0);
        // These kinds need an explicit length and envelope; plucks and bells are described by a
        // release instead.
        const bool lasts = l.kind == SoundLayer::Kind::Sweep || l.kind == SoundLayer::Kind::Tone || l.kind == SoundLayer::Kind::Noise;
        if (lasts) {
            seconds(l, member(j, "seconds", ptr), ptr + "/seconds", place);
            l.envelope = envelope(member(j, "envelope", ptr), ptr + "/envelope");
        }
        if (l.kind == SoundLayer::Kind::Sweep) {
            l.from = numberAt(j, "from", ptr, 0, true);
            l.to = numberAt(j, "to", ptr, 0, true);
            l.glide = numberAt(j, "glide", ptr, 0);
        }
        if (l.kind == SoundLayer::Kind::Noise) l.cutoff = cutoff(member(j, "cutoff", ptr), ptr + "/cutoff");
        if (l.kind == SoundLayer::Kind::Pluck || l.kind == SoundLayer::Kind::Bell) l.release = numberAt(j, "release", ptr, 0, true);
        if (l.kind == SoundLayer::Kind::Pluck) l.harmonics = integerAt(j, "harmonics", ptr, 1, 32);
        const bool hasNote = l.kind == SoundLayer::Kind::Tone || l.kind == SoundLayer::Kind::Pluck || l.kind == SoundLayer::Kind::Bell;
        // A note object is skipped here only inside music, where trackLayer reads it afterwards.
        // In a one-shot the same object reaches integerAt and fails, as there is no chord to
        // follow.
        if (hasNote && !(place.music && member(j, "note", ptr).is_object())) l.note = integerAt(j, "note", ptr, -96, 96);
        // A list of gains is likewise left to trackLayer. In both cases member has made sure that
        // the entry exists, which trackLayer relies on when it indexes it directly.
        if (!(place.music && member(j, "gain", ptr).is_array())) l.gain = numberAt(j, "gain", ptr, 0);
        if (l.kind == SoundLayer::Kind::Noise && !(place.music && member(j, "seed", ptr).is_object()))
            l.seed = seed(member(j, "seed", ptr), ptr + "/seed");
        if (j.contains("wrap")) {
            // A bell fails here even for false, with a message that says why, before checkKeys
            // would refuse the key.
            if (l.kind == SoundLayer::Kind::Bell || !j["wrap"].is_boolean()) ctx_.fail(ptr + "/wrap", "true or false, on a layer that is not a bell", j["wrap"]);
            l.wrap = j["wrap"].get<bool>();
        }
        // Runs last, so missing or wrong entries are reported ahead of superfluous ones, and kind
        // is known to be a valid string, which the message below needs.
        checkKeys(j, ptr, l.kind, place);
        return l;
    }

    // Lists the keys by kind and place, and must be kept in step with layer and trackLayer: a key
    // they read but this list lacks would stop the load. For example, harmonics on a one-shot bell
    // fails with kind, gain, start, note and release as the choices.
    void checkKeys(const json& j, const std::string& ptr, SoundLayer::Kind kind, const LayerPlace& place) const {
        std::vector<const char*> keys = {"kind", "gain"};
        if (place.music) keys.insert(keys.end(), {"on", "offset"});
        else keys.push_back("start");
        switch (kind) {
        case SoundLayer::Kind::Sweep: keys.insert(keys.end(), {"seconds", "envelope", "from", "to", "glide", "wrap"}); break;
        case SoundLayer::Kind::Tone: keys.insert(keys.end(), {"seconds", "envelope", "note", "wrap"}); break;
        case SoundLayer::Kind::Noise: keys.insert(keys.end(), {"seconds", "envelope", "seed", "cutoff", "wrap"}); break;
        case SoundLayer::Kind::Pluck: keys.insert(keys.end(), {"note", "release", "harmonics", "wrap"}); break;
        case SoundLayer::Kind::Bell: keys.insert(keys.end(), {"note", "release"}); break;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; })) continue;
            std::string all;
            for (const char* k : keys) all += (all.empty() ? "" : ", ") + std::string(k);
            ctx_.fail(jsonPointerAppend(ptr, it.key()), "one of the keys of a " + j["kind"].get<std::string>() + " layer [" + all + "]",
                      it.value());
        }
    }

    // The parser stores whole numbers without a minus sign as unsigned, so this test turns away
    // negatives and fractions. The range is checked in 64 bits, before the value is narrowed.
    uint32_t seed(const json& j, const std::string& ptr) const {
        if (!j.is_number_unsigned() || j.get<unsigned long long>() > std::numeric_limits<uint32_t>::max())
            ctx_.fail(ptr, "a seed: a whole number from 0 to 4294967295", j);
        return j.get<uint32_t>();
    }

    // Lets layer read and check the plain entries first, then fills in the forms that vary from
    // step to step. After layer returns, gain is known to exist, seed can be present only on
    // noise, and note only on kinds that have a pitch.
    MusicTrackLayer trackLayer(const json& j, const std::string& ptr, const MusicPattern& music, int steps) const {
        MusicTrackLayer t;
        t.layer = layer(j, ptr, {&music, steps});
        // Steps count from 0 within a bar, so a track of 8 steps takes 0 to 7. Without this entry
        // the list stays empty, which playsOn takes as every step; an empty list in the file is
        // refused.
        if (j.contains("on")) t.on = integers(j["on"], ptr + "/on", 0, steps - 1);
        if (j.contains("offset")) t.offsetBeats = number(j["offset"], ptr + "/offset", 0);
        if (j["gain"].is_array()) {
            const json& g = j["gain"];
            if (g.empty()) ctx_.fail(ptr + "/gain", "a gain or a non-empty list of gains", g);
            for (size_t i = 0; i < g.size(); ++i) t.gains.push_back(number(g[i], ptr + "/gain/" + std::to_string(i), 0));
        }
        if (j.contains("seed") && j["seed"].is_object()) {
            const json& s = j["seed"];
            onlyKeys(s, ptr + "/seed", {"from", "perStep"});
            t.seedPerStep = true;
            // With from 500 and perStep 3, the step numbered 9 in the loop plays with seed 527.
            t.layer.seed = seed(member(s, "from", ptr + "/seed"), ptr + "/seed/from");
            t.seedStep = seed(member(s, "perStep", ptr + "/seed"), ptr + "/seed/perStep");
        }
        if (j.contains("note") && j["note"].is_object()) t.note = trackNote(j["note"], ptr + "/note", music);
        return t;
    }

    // The key that is present picks the kind, and each kind refuses the keys of the others. The
    // pattern's chords must already be read, as tone indexes are checked against them.
    MusicNote trackNote(const json& j, const std::string& ptr, const MusicPattern& music) const {
        MusicNote n;
        if (j.contains("root")) {
            onlyKeys(j, ptr, {"root"});
            n.kind = MusicNote::Kind::Root;
            n.offsets = integers(j["root"], ptr + "/root", -96, 96);
        } else if (j.contains("tone")) {
            onlyKeys(j, ptr, {"tone", "plus"});
            n.kind = MusicNote::Kind::Tone;
            // An index has to exist in every chord the loop passes through, because playStep does
            // not check it. With chords of 3 and 4 tones, only 0 to 2 are allowed.
            size_t fewest = music.chords.front().tones.size();
            for (const MusicChord& c : music.chords) fewest = std::min(fewest, c.tones.size());
            n.offsets = integers(j["tone"], ptr + "/tone", 0, int(fewest) - 1);
            // Required even when nothing is to be added; write 0 then. A value of 12 plays the
            // tone an octave higher.
            n.plus = integerAt(j, "plus", ptr, -96, 96);
        } else if (j.contains("eachTone")) {
            onlyKeys(j, ptr, {"eachTone"});
            n.kind = MusicNote::Kind::EachTone;
            // The entry's value is itself the shift in semitones added to every tone.
            n.plus = integerAt(j, "eachTone", ptr, -96, 96);
        } else {
            ctx_.fail(ptr, "a note: a whole number, {\"root\": [...]}, {\"tone\": [...], \"plus\": n} or {\"eachTone\": n}", j);
        }
        return n;
    }

    // Reads in a fixed order because tracks look back at the unfinished pattern: beats need the
    // tempo, fromBar needs the bar count and tone notes need the chords. Moving the tracks earlier
    // would check them against defaults or an empty chord list.
    MusicPattern music(const json& j, const std::string& ptr) const {
        if (!j.is_object()) ctx_.fail(ptr, "music {\"tempo\", \"beatsPerBar\", \"bars\", \"chords\", \"tracks\"}", j);
        onlyKeys(j, ptr, {"tempo", "beatsPerBar", "bars", "chords", "tracks"});
        MusicPattern m;
        m.tempo = numberAt(j, "tempo", ptr, 0, true);
        m.beatsPerBar = integerAt(j, "beatsPerBar", ptr, 1, 32);
        m.bars = integerAt(j, "bars", ptr, 1, 1024);
        const json& chords = member(j, "chords", ptr);
        // At least one chord is needed, as renderMusic takes the bar number modulo their count.
        if (!chords.is_array() || chords.empty()) ctx_.fail(ptr + "/chords", "a non-empty list of chords", chords);
        for (size_t i = 0; i < chords.size(); ++i) {
            std::string at = ptr + "/chords/" + std::to_string(i);
            if (!chords[i].is_object()) ctx_.fail(at, "a chord {\"root\": note, \"tones\": [note, ...]}", chords[i]);
            onlyKeys(chords[i], at, {"root", "tones"});
            m.chords.push_back({integerAt(chords[i], "root", at, -96, 96), integers(member(chords[i], "tones", at), at + "/tones", -96, 96)});
        }
        const json& tracks = member(j, "tracks", ptr);
        if (!tracks.is_array() || tracks.empty()) ctx_.fail(ptr + "/tracks", "a non-empty list of tracks", tracks);
        for (size_t i = 0; i < tracks.size(); ++i) m.tracks.push_back(track(tracks[i], ptr + "/tracks/" + std::to_string(i), m));
        return m;
    }

    MusicTrack track(const json& j, const std::string& ptr, const MusicPattern& music) const {
        if (!j.is_object()) ctx_.fail(ptr, "a track {\"steps\": n, \"layers\": [...]}", j);
        onlyKeys(j, ptr, {"steps", "fromBar", "layers"});
        MusicTrack t;
        t.steps = integerAt(j, "steps", ptr, 1, 256);
        // Limited to the last bar, so a track plays at least once: in 8 bars, 0 to 7 are allowed.
        if (j.contains("fromBar")) t.fromBar = integer(j["fromBar"], ptr + "/fromBar", 0, music.bars - 1);
        const json& layers = member(j, "layers", ptr);
        if (!layers.is_array() || layers.empty()) ctx_.fail(ptr + "/layers", "a non-empty list of layers", layers);
        for (size_t i = 0; i < layers.size(); ++i)
            t.layers.push_back(trackLayer(layers[i], ptr + "/layers/" + std::to_string(i), music, t.steps));
        return t;
    }

    // One finished sound, held until the whole file has been read and readSoundFile can add it.
    struct Clip {
        std::string name;
        float seconds = 0;
        bool loop = false;
        AudioClip::Generator generator;
    };

    Clip clip(const std::string& name, const json& j, const std::string& ptr) const {
        if (!j.is_object()) ctx_.fail(ptr, "a sound {\"seconds\", \"loop\", \"layers\"} or {\"loop\", \"music\"}", j);
        Clip c{name, 0, false, {}};
        // Required, with no default, because it decides whether the library softens the clip's
        // edges.
        const json& loop = member(j, "loop", ptr);
        if (!loop.is_boolean()) ctx_.fail(ptr + "/loop", "true or false", loop);
        c.loop = loop.get<bool>();
        if (j.contains("music")) {
            onlyKeys(j, ptr, {"loop", "music"});
            // Shared ownership keeps the pattern alive inside the generator, which runs long after
            // this reader is gone, and lets the std::function holding it be copied cheaply.
            auto m = std::make_shared<const MusicPattern>(music(j["music"], ptr + "/music"));
            // Music has no seconds entry, as its length follows from the pattern: 8 bars of 4
            // beats at tempo 120 last 16 s.
            c.seconds = m->seconds();
            c.generator = [m](std::vector<float>& out) { renderMusic(*m, out); };
            return c;
        }
        onlyKeys(j, ptr, {"seconds", "loop", "layers"});
        c.seconds = numberAt(j, "seconds", ptr, 0, true);
        const json& layers = member(j, "layers", ptr);
        if (!layers.is_array() || layers.empty()) ctx_.fail(ptr + "/layers", "a non-empty list of layers", layers);
        auto read = std::make_shared<std::vector<SoundLayer>>();
        // The empty place has no music, so these are read as one-shot layers: start is required
        // and the per-step forms are refused. That holds for a looping sound too, when it is made
        // of layers.
        for (size_t i = 0; i < layers.size(); ++i) read->push_back(layer(layers[i], ptr + "/layers/" + std::to_string(i), {}));
        c.generator = [read](std::vector<float>& out) {
            for (const SoundLayer& l : *read) renderLayer(l, out);
        };
        return c;
    }

    std::vector<Clip> file(const std::string& text) const {
        JsonDocument parsed = readJsonDocument(text);
        // Text that does not parse has no JSON value to point at, so this failure carries the
        // parser's own position instead of going through ctx_.fail.
        if (!parsed.value) throw LoadError(ctx_.file() + ": " + parsed.where());
        const json& doc = *parsed.value;
        if (!doc.is_object()) ctx_.fail("", "an object {\"sounds\": {...}}", doc);
        onlyKeys(doc, "", {"sounds"});
        const json& sounds = member(doc, "sounds", "");
        if (!sounds.is_object()) ctx_.fail("/sounds", "an object of named sounds", sounds);
        std::vector<Clip> clips;
        for (auto it = sounds.begin(); it != sounds.end(); ++it)
            clips.push_back(clip(it.key(), it.value(), jsonPointerAppend("/sounds", it.key())));
        return clips;
    }

private:
    // Shortens a limit for messages: 0.5 prints as 0.500000 and becomes 0.5, while 10 becomes 10.
    // once its zeros are gone and then 10. The decimal point is what stops the loop before it eats
    // the zero of the 10.
    static std::string shortNumber(float v) {
        std::string s = std::to_string(v);
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        return s;
    }

    LoadContext ctx_;
};

}  // namespace

void readSoundFile(const std::string& file, const std::string& text, AudioClipLibrary& library) {
    // The list of clips is complete before the loop starts and outlives the temporary reader; each
    // generator is moved into the library.
    for (auto& c : SoundReader(file).file(text)) library.add(c.name, c.seconds, c.loop, std::move(c.generator));
}

}  // namespace cc
