#pragma once
// The named vector pictures of content/sprites/*.json, loaded strictly.
//
// A sprite file:
//   { "sprites": { "coin": { "size": [1, 1], "shapes": [ SHAPE, ... ] }, ... } }
// SHAPE is one of (each with "color": "#RRGGBB" or "#RRGGBBAA", later shapes drawn on top):
//   { "polygon": [[x, y], ...] }                              convex, either winding
//   { "circle":  { "center": [x, y], "radius": r } }
//   { "capsule": { "a": [x, y], "b": [x, y], "radius": r } }
//   { "box":     { "center": [x, y], "size": [w, h], "radius": corner } }   "radius" optional
// Names are shared by all files; the same name in two files is an error.
// Content may also name the picture of a template, {"template": "vehicles/SUV"} (TemplatePicture.h).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/VectorSprite.h"
#include "engine/scene/EngineSystem.h"

namespace cc {

class Engine;

class SpriteLibrary : public EngineSystem {
public:
    /// The library of this engine, read from its content/sprites folder on first use. Throws
    /// LoadError when a sprite file is broken.
    static SpriteLibrary& of(Engine& engine);

    /// Adds every *.json file of the folder, in name order; a missing folder adds nothing.
    void loadDirectory(const std::string& dir);
    void loadFile(const std::string& path);
    /// Adds the sprites of one file's text; `file` names it in error messages.
    void loadText(const std::string& file, const std::string& text);

    const VectorSprite* find(const std::string& name) const;
    /// Keeps a picture made in code (a template's picture) under its own name; a name already in
    /// use keeps the sprite that has it and returns that one.
    const VectorSprite& adopt(std::unique_ptr<VectorSprite> sprite);
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::unique_ptr<VectorSprite>> sprites_;
    std::map<std::string, std::string> fileOf_;
    bool loaded_ = false;
};

}  // namespace cc
