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
    SpriteLibrary();
    ~SpriteLibrary() override;

    /// The library of this engine, for its content/sprites folder. On first use only the names in
    /// each file are gathered; a file is read in full when one of its sprites is first looked up,
    /// so a run pays only for the pictures its scenes use. Throws LoadError for a sprite file that
    /// cannot be read or has a name another file has, and `find` for a file broken inside.
    static SpriteLibrary& of(Engine& engine);
    /// Starts reading the files checkAll left unread on threads of their own, so that a picture
    /// first looked at later finds its file read (or waits for the reading under way) instead of
    /// reading it then. A window calls it once it is open: no thread runs while it opens (SDL
    /// may fork then). The threads end when every file is read, or with the library.
    static void readAhead(Engine& engine);
    /// Reads every file not read yet, taking what the reading ahead has read and waiting for what it
    /// is reading, and lets its threads end: after this no picture waits for its file, so no frame
    /// parses a sprite file or allocates for one. A window's run calls it once its first scene is
    /// loaded, the reading ahead having gone on beside the loading.
    static void readTheRest(Engine& engine);
    /// Checks every file of the engine's content/sprites folder now and throws for any broken
    /// file: a run without a window refuses a broken picture before it starts, as a window does.
    /// A file whose bytes are those its entry in the folder's index (SpriteIndex.h) describes
    /// has its names taken from the index and is read when one of its pictures is first looked
    /// at; every other file is read now, on threads that have all ended when this returns.
    static void checkAll(Engine& engine);

    /// Adds every *.json file of the folder, in name order; a missing folder adds nothing. The
    /// files are read side by side, and added (or refused) as if one after the other.
    void loadDirectory(const std::string& dir);
    void loadFile(const std::string& path);
    /// Adds the sprites of one file's text; `file` names it in error messages.
    void loadText(const std::string& file, const std::string& text);

    /// The sprite of this name, reading its file first if it was not read yet; nullptr for a name
    /// no file has.
    const VectorSprite* find(const std::string& name);
    /// The sprite of this name for a SpriteRef, nullptr for a name no file has: a sprite whose
    /// file was not read yet is handed out empty, its file read when the SpriteRef is first
    /// looked through, so naming a picture costs nothing until it is drawn.
    const VectorSprite* reference(const std::string& name);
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
    /// Takes the names of the folder's files from its index where the bytes match, reading the rest.
    void checkDirectory(const std::string& dir);
    /// Notes names of a file to be read on first use; throws for a name another file has.
    void noteUnread(const std::string& path, const std::vector<std::string>& names,
                    const std::vector<Vec2>& sizes = {});
    void forgetAll();
    /// Puts what was read into the picture handed out before its file was read.
    static void fillWaiting(VectorSprite& waiting, VectorSprite&& read);
    /// Notes the names of every file of the folder, to be read on first use.
    void indexDirectory(const std::string& dir);
    void readIndexed(std::string path);  // a copy: the entries naming it go
    /// The file that has this sprite name, read or not; nullptr for a name no file has.
    const std::string* fileWith(const std::string& name) const;

    class ReadAhead;
    std::unique_ptr<ReadAhead> ahead_;
    std::map<std::string, std::unique_ptr<VectorSprite>> sprites_;
    std::map<std::string, std::string> fileOf_;  // names in files read -> the file
    std::map<std::string, std::string> unread_;  // names in files not read yet -> the file
    std::map<std::string, Vec2> indexedSize_;    // the sizes the index gives
    bool loaded_ = false;
};

}  // namespace cc
