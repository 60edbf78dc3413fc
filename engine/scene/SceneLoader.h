#pragma once
// Builds objects from content files, strictly.
//
// A scene, content/scenes/NAME.json:    { "objects": [ OBJECT, ... ] }
// A template, content/templates/NAME.json: { "root": OBJECT }
// OBJECT:
//   { "name": "Figure", "tag": "PLATFORM", "layer": "GROUND", "active": true,
//     "position": [x, y], "rotation": degrees, "scale": [x, y], "persistent": false,
//     "behaviours": [ { "type": "Rigidbody", "enabled": true, FIELD: VALUE, ... } ],
//     "children": [ OBJECT, ... ],
//     "template": "figures/Figure",             -- build this template here, then apply the rest
//     "overrides": { "Body/Head": PARTIAL } }   -- changes to objects inside that template
// With a template, "behaviours" entries change the fields of the template root's first behaviour of
// that type (or add one), and PARTIAL takes the same keys as OBJECT except "template".
// A reference field holds the path of an object of the same file from its roots ("Canvas/HUD/Score").
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/scene/LoadContext.h"
#include "engine/scene/Math.h"

namespace cc {

class Engine;
class GameObject;

class SceneLoader {
public:
    explicit SceneLoader(Engine& engine);
    ~SceneLoader();

    /// Builds every object of the scene and makes them part of it. Throws LoadError.
    void loadScene(const std::string& name);
    /// Builds a template under `parent` (or as a root), at a world position if one is given.
    GameObject& instantiate(const std::string& name, GameObject* parent, const Vec2* position, float rotation);
    /// Builds a template document made in memory ({"root": OBJECT}, as a file holds it); `label`
    /// names it in errors.
    GameObject& instantiateDocument(const std::string& label, const Json& doc, GameObject* parent, const Vec2* position,
                                    float rotation);
    bool templateExists(const std::string& name) const;
    /// Loads and checks a content file without keeping the objects (content tests use it).
    void validateFile(const std::string& path);
    /// Builds a template's objects outside the scene (no callbacks run, no bodies join the
    /// simulation), lets `look` read the tree, then throws it away. Throws LoadError.
    void inspectTemplate(const std::string& name, const std::function<void(const GameObject& root)>& look);

    std::string scenePath(const std::string& name) const;
    std::string templatePath(const std::string& name) const;

private:
    using Tree = std::unique_ptr<GameObject>;
    const Json& readFile(const std::string& path);
    Tree buildObject(const Json& entry, LoadContext& ctx, const std::string& ptr, GameObject* parent);
    Tree buildTemplate(const std::string& name, LoadContext& outer, const std::string& ptr, GameObject* parent);
    Tree buildDocument(const Json& doc, LoadContext& ctx, GameObject* parent);
    GameObject& adopt(Tree tree, GameObject* parent, const Vec2* position, float rotation);
    void applyProperties(GameObject& obj, const Json& entry, LoadContext& ctx, const std::string& ptr, bool templated);
    void applyBehaviours(GameObject& obj, const Json& list, LoadContext& ctx, const std::string& ptr, bool merge);
    void applyChildren(GameObject& obj, const Json& list, LoadContext& ctx, const std::string& ptr);
    /// Stops the load at an unknown behaviour type, listing the registered ones and where they come from.
    [[noreturn]] void failUnknownType(const Json& type, const LoadContext& ctx, const std::string& ptr) const;
    void applyOverrides(GameObject& obj, const Json& overrides, LoadContext& ctx, const std::string& ptr);
    void discard(Tree& tree);
    static GameObject* findInTrees(const std::vector<GameObject*>& roots, const std::string& path);

    Engine& engine_;
    std::map<std::string, std::unique_ptr<Json>> cache_;
    int templateDepth_ = 0;
};

}  // namespace cc
