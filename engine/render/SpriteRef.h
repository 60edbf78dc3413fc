#pragma once
// A picture chosen by name from the sprite library: what sprite renderers and UI images show, and
// what game fields of picture type hold. In content it is the sprite's name (or null for none);
// an unknown name stops the load.
#include <string>

#include "engine/render/VectorSprite.h"
#include "engine/scene/LoadContext.h"

namespace cc {

class Engine;

class SpriteRef {
public:
    SpriteRef() = default;
    SpriteRef(const VectorSprite* s) : sprite_(s) {}
    /// The sprite of this name in the engine's library; throws LoadError for an unknown name.
    static SpriteRef named(Engine& engine, const std::string& name);

    const VectorSprite* get() const {
        if (sprite_ && sprite_->makeOnFirstLook) makeNow();
        return sprite_;
    }
    const VectorSprite* operator->() const { return get(); }
    /// The picture's width and height ({0, 0} for none), making it only when its size is not known
    /// before: a run that draws nothing can frame pictures without reading their files.
    Vec2 size() const {
        if (sprite_ && sprite_->makeOnFirstLook && !sprite_->sizeBeforeMade) makeNow();
        return sprite_ ? sprite_->size : Vec2{};
    }
    explicit operator bool() const { return sprite_ != nullptr; }
    bool empty() const { return sprite_ == nullptr; }
    /// The name, or "" for none.
    const std::string& name() const;
    bool operator==(const SpriteRef& o) const { return sprite_ == o.sprite_; }

private:
    /// Makes a picture that waited to be looked at; throws LoadError (and stays unmade) if it cannot.
    void makeNow() const;

    const VectorSprite* sprite_ = nullptr;
};

void readValue(SpriteRef& out, const Json& j, LoadContext& ctx, const std::string& ptr);

}  // namespace cc
