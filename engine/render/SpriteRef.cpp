/*
 * Resolves picture names to sprites the library owns, so a reference is just a pointer and copies
 * of it share one picture. The pointer may lead to a picture not made yet, which makeNow fills in
 * where it stands.
 */
#include "engine/render/SpriteRef.h"

#include <nlohmann/json.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/TemplatePicture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneLoader.h"

namespace cc {

SpriteRef SpriteRef::named(Engine& engine, const std::string& name) {
    const VectorSprite* s = SpriteLibrary::of(engine).reference(name);
    if (!s) throw LoadError("no sprite named \"" + name + "\" under content/sprites");
    return SpriteRef(s);
}

void SpriteRef::makeNow() const {
    // The library owns its sprites as changeable; a picture that waited is finished in place, so
    // every reference to it sees it made.
    auto* picture = const_cast<VectorSprite*>(sprite_);
    auto make = picture->makeOnFirstLook;
    make(*picture);
    // Cleared only after `make` returns: if it throws, the picture still counts as waiting and the
    // next look tries again.
    picture->makeOnFirstLook = nullptr;
}

const std::string& SpriteRef::name() const {
    static const std::string none;
    return sprite_ ? sprite_->name : none;
}

void readValue(SpriteRef& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
        out = SpriteRef();
        return;
    }
    // An object with a second key does not match and is refused by the string check below.
    if (j.is_object() && j.size() == 1 && j.contains("template") && j["template"].is_string()) {
        const std::string& name = j["template"].get_ref<const std::string&>();
        Engine& engine = Engine::current();
        // Checked here because a headless run builds the template only on first look, too late to
        // report the place in the content.
        if (!engine.loader().templateExists(name))
            ctx.fail(ptr + "/template", "the name of a template under content/templates", j["template"]);
        out = SpriteRef(&templatePicture(engine, name));
        return;
    }
    if (!j.is_string()) ctx.fail(ptr, "a sprite name or {\"template\": NAME}", j);
    const VectorSprite* s = SpriteLibrary::of(Engine::current()).reference(j.get_ref<const std::string&>());
    if (!s) ctx.fail(ptr, "the name of a sprite under content/sprites", j);
    out = SpriteRef(s);
}

}  // namespace cc
