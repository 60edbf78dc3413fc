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
#include <exception>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <utility>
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
    /// Starts reading the engine's content/sprites folder on other threads; `of` then takes what
    /// they read, waiting for the rest. A start calls it first, so the reading overlaps the work
    /// that comes before the first picture is needed (opening the window).
    static void readAhead(Engine& engine);

    /// Adds every *.json file of the folder, in name order; a missing folder adds nothing. The
    /// files are read side by side, and added (or refused) as if one after the other.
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
    /// One file's sprites as read, in name order, up to the fault that stopped the reading.
    struct FileRead {
        std::string file;
        std::vector<std::pair<std::string, std::unique_ptr<VectorSprite>>> sprites;
        std::exception_ptr fault;
        std::string faultySprite;  // the sprite the fault is in; "" when the file as a whole failed
    };
    static std::vector<std::string> jsonFilesOf(const std::string& dir);
    static std::vector<FileRead> readFiles(const std::vector<std::string>& paths);
    static FileRead readFile(const std::string& path);
    static FileRead readText(const std::string& file, const std::string& text);
    /// Adds a file's sprites; throws, adding none, for a name another file has or a fault.
    void add(FileRead&& read);
    void addDirectory(std::vector<FileRead>&& files);

    std::future<std::vector<FileRead>> ahead_;
    std::map<std::string, std::unique_ptr<VectorSprite>> sprites_;
    std::map<std::string, std::string> fileOf_;
    bool loaded_ = false;
};

}  // namespace cc
