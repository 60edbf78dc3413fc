/*
 * Builds trees of game objects from JSON scene and template files and hands them to the engine.
 * Parsed files are cached by path; buildObject makes one object and recurses through its children
 * and, by way of buildTemplate and buildDocument, through the templates it names. A LoadContext
 * goes along for errors, path lookups and the steps that runDeferred carries out once the tree
 * stands. Trees stay detached while they are built, so a failure can discard them and rethrow;
 * adopting and then entering them comes last.
 */
#include "engine/scene/SceneLoader.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/scene/Engine.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/Layers.h"

namespace cc {

namespace {
const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale", "persistent",
                                   "behaviours", "children", "template", "overrides"};

bool isObjectKey(const std::string& k) {
    for (const char* known : kObjectKeys)
        if (k == known) return true;
    return false;
}
}  // namespace

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {}
SceneLoader::~SceneLoader() = default;

std::string SceneLoader::scenePath(const std::string& name) const { return engine_.contentDir() + "/scenes/" + name + ".json"; }
std::string SceneLoader::templatePath(const std::string& name) const {
    return engine_.contentDir() + "/templates/" + name + ".json";
}

// A name containing ".." is refused, so "../scenes/intro" can't lead out of the templates folder.
// A cached template counts as existing without a look at the disk.
bool SceneLoader::templateExists(const std::string& name) const {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    return cache_.count(templatePath(name)) || std::filesystem::is_regular_file(templatePath(name));
}

// Callers hold the returned reference while templates load further files. It stays good because
// the cache owns each document through a unique_ptr, so adding entries doesn't move it. A file
// that can't be read or parsed throws before it is cached, so a later call tries again.
const Json& SceneLoader::readFile(const std::string& path) {
    auto it = cache_.find(path);
    if (it != cache_.end()) return *it->second;
    std::optional<std::string> text = readFileText(path);
    if (!text) throw LoadError(path + ": /: expected a readable content file, " + kUnreadableContentFile);
    JsonDocument read = readJsonDocument(*text);
    if (!read.value) throw LoadError(path + ": " + read.where());
    auto json = std::make_unique<Json>(std::move(*read.value));
    const Json& ref = *json;
    cache_[path] = std::move(json);
    return ref;
}

// For "Ship/Gun/Muzzle" a root must be named "Ship", and its findChild gets "Gun/Muzzle". If
// several roots share the name, the search goes on to the next when the rest isn't found. Gives
// null when nothing matches.
GameObject* SceneLoader::findInTrees(const std::vector<GameObject*>& roots, const std::string& path) {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (GameObject* r : roots) {
        if (r->name() != head) continue;
        if (slash == std::string::npos) return r;
        if (GameObject* g = r->findChild(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

void SceneLoader::discard(Tree& tree) {
    // The catch blocks may pass a tree that is still empty because the build threw before
    // producing one.
    if (!tree) return;
    engine_.discardDetached(*tree);
    tree.reset();
}

// Works in three steps: build every root, adopt every root, then enter them. A faulty entry throws
// during the first step, so no root of a broken scene reaches the engine.
void SceneLoader::loadScene(const std::string& name) {
    std::string path = scenePath(name);
    const Json& doc = readFile(path);
    LoadContext ctx(path);
    ctx.templateExists = [this](const std::string& n) { return templateExists(n); };
    if (!doc.is_object()) ctx.fail("", "a scene object {\"objects\": [...]}", doc);
    onlyTopLevelKey(doc, ctx, "objects");
    if (!doc.contains("objects")) ctx.fail("", "the key \"objects\"", doc);
    const Json& objects = doc["objects"];
    if (!objects.is_array()) ctx.fail("/objects", "an array of objects", objects);

    std::vector<Tree> trees;
    std::vector<GameObject*> roots;
    // Captures roots by reference, as it is still empty here; lookups made during runDeferred see
    // every root, even those later in the file.
    ctx.findByPath = [&roots](const std::string& p) { return findInTrees(roots, p); };
    try {
        for (size_t i = 0; i < objects.size(); ++i) {
            trees.push_back(buildObject(objects[i], ctx, "/objects/" + std::to_string(i), nullptr));
            roots.push_back(trees.back().get());
        }
        ctx.runDeferred();
    } catch (...) {
        for (auto& t : trees) discard(t);
        throw;
    }
    std::vector<GameObject*> entered;
    for (auto& t : trees) {
        entered.push_back(t.get());
        engine_.adoptRoot(std::move(t));
    }
    // A separate loop, so that all roots belong to the engine before the first one enters.
    for (GameObject* r : entered) {
        if (r->persistent_) engine_.dontDestroyOnLoad(r);
        engine_.enterScene(*r);
    }
}

// Throws before building anything if the template is missing. The parent goes to the build as well
// as to adopt, so the new root already has its parent link when its position is set.
GameObject& SceneLoader::instantiate(const std::string& name, GameObject* parent, const Vec2* position, float rotation) {
    LoadContext ctx("instantiate(\"" + name + "\")");
    if (!templateExists(name)) throw LoadError(templatePath(name) + ": /: expected a template file, got nothing");
    return adopt(buildTemplate(name, ctx, "", parent), parent, position, rotation);
}

GameObject& SceneLoader::instantiateDocument(const std::string& label, const Json& doc, GameObject* parent,
                                             const Vec2* position, float rotation) {
    LoadContext ctx(label);
    ctx.templateExists = [this](const std::string& n) { return templateExists(n); };
    return adopt(buildDocument(doc, ctx, parent), parent, position, rotation);
}

// Takes over a finished tree and enters it. Position and rotation go together: with a null
// position the rotation argument is ignored and the document's own placement stays.
GameObject& SceneLoader::adopt(Tree tree, GameObject* parent, const Vec2* position, float rotation) {
    GameObject& ref = *tree;
    if (position) {
        ref.transform().setPosition(*position);
        ref.transform().setRotation(rotation);
    }
    if (parent) engine_.adoptChild(*parent, std::move(tree));
    else engine_.adoptRoot(std::move(tree));
    engine_.enterScene(ref);
    return ref;
}

// Runs the same build as a real load, deferred steps included, then discards the result without
// adopting or entering it. A fault comes out as the exception the build threw.
void SceneLoader::validateFile(const std::string& path) {
    const Json& doc = readFile(path);
    LoadContext ctx(path);
    ctx.templateExists = [this](const std::string& n) { return templateExists(n); };
    std::vector<Tree> trees;
    std::vector<GameObject*> roots;
    ctx.findByPath = [&roots](const std::string& p) { return findInTrees(roots, p); };
    try {
        if (doc.is_object() && doc.contains("root")) {
            onlyTopLevelKey(doc, ctx, "root");
            trees.push_back(buildObject(doc["root"], ctx, "/root", nullptr));
            roots.push_back(trees.back().get());
        } else if (doc.is_object() && doc.contains("objects") && doc["objects"].is_array()) {
            onlyTopLevelKey(doc, ctx, "objects");
            for (size_t i = 0; i < doc["objects"].size(); ++i) {
                trees.push_back(buildObject(doc["objects"][i], ctx, "/objects/" + std::to_string(i), nullptr));
                roots.push_back(trees.back().get());
            }
        } else {
            ctx.fail("", "a scene {\"objects\": [...]} or a template {\"root\": {...}}", doc);
        }
        ctx.runDeferred();
    } catch (...) {
        for (auto& t : trees) discard(t);
        throw;
    }
    for (auto& t : trees) discard(t);
}

// The tree is never entered and is discarded as soon as look returns or throws, so look must not
// keep the reference or pointers into the tree.
void SceneLoader::inspectTemplate(const std::string& name, const std::function<void(const GameObject&)>& look) {
    LoadContext ctx("inspectTemplate(\"" + name + "\")");
    ctx.templateExists = [this](const std::string& n) { return templateExists(n); };
    if (!templateExists(name)) throw LoadError(templatePath(name) + ": /: expected a template file, got nothing");
    Tree tree = buildTemplate(name, ctx, "", nullptr);
    try {
        look(*tree);
    } catch (...) {
        discard(tree);
        throw;
    }
    discard(tree);
}

SceneLoader::Tree SceneLoader::buildTemplate(const std::string& name, LoadContext& outer, const std::string& ptr,
                                             GameObject* parent) {
    if (!templateExists(name)) outer.fail(ptr, "the name of a template under content/templates", Json(name));
    // Without this limit a template that names itself, directly or through others, would recurse
    // without end. The count is kept by buildDocument.
    if (templateDepth_ > 16) outer.fail(ptr, "templates nested less than 16 deep (is \"" + name + "\" its own base?)");
    std::string path = templatePath(name);
    // A template gets its own context, so its errors name its own file and its path lookups search
    // its own tree, not the scene that uses it.
    LoadContext ctx(path);
    ctx.templateExists = outer.templateExists;
    return buildDocument(readFile(path), ctx, parent);
}

SceneLoader::Tree SceneLoader::buildDocument(const Json& doc, LoadContext& ctx, GameObject* parent) {
    if (!doc.is_object() || !doc.contains("root")) ctx.fail("", "a template {\"root\": {...}}", doc);
    onlyTopLevelKey(doc, ctx, "root");
    Tree tree;
    std::vector<GameObject*> roots;
    ctx.findByPath = [&roots](const std::string& p) { return findInTrees(roots, p); };
    // Must come back down on both ways out; a count left raised by a failed build would bring
    // later loads closer to the limit.
    ++templateDepth_;
    try {
        tree = buildObject(doc["root"], ctx, "/root", parent);
        roots.push_back(tree.get());
        // Has to run before the return, since findByPath refers to the local roots. The template's
        // deferred steps are therefore done before the caller applies its own changes.
        ctx.runDeferred();
    } catch (...) {
        --templateDepth_;
        discard(tree);
        throw;
    }
    --templateDepth_;
    return tree;
}

SceneLoader::Tree SceneLoader::buildObject(const Json& entry, LoadContext& ctx, const std::string& ptr, GameObject* parent) {
    if (!entry.is_object()) ctx.fail(ptr, "an object description", entry);
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (!isObjectKey(it.key()))
            ctx.fail(jsonPointerAppend(ptr, it.key()),
                     "one of the object keys [name, tag, layer, active, position, rotation, scale, persistent, "
                     "behaviours, children, template, overrides]",
                     it.value());
    // Decides two things: an object from a template may leave out its name, and its behaviours are
    // merged into the template's instead of being added beside them.
    bool templated = entry.contains("template");
    Tree tree;
    try {
        if (templated) {
            std::string name;
            readValue(name, entry["template"], ctx, ptr + "/template");
            tree = buildTemplate(name, ctx, ptr + "/template", parent);
        } else {
            if (!entry.contains("name")) ctx.fail(ptr, "a \"name\"", entry);
            std::string name;
            readValue(name, entry["name"], ctx, ptr + "/name");
            tree = std::make_unique<GameObject>(engine_, name);
            tree->setParentLink(parent);
        }
        if (entry.contains("overrides") && !templated)
            ctx.fail(ptr + "/overrides", "overrides only together with \"template\"", entry["overrides"]);
        // The order matters: the entry's own keys go on top of the template, and the overrides go
        // on last, so they win where both set the same property.
        applyProperties(*tree, entry, ctx, ptr, templated);
        if (templated && entry.contains("overrides")) applyOverrides(*tree, entry["overrides"], ctx, ptr + "/overrides");
    } catch (...) {
        discard(tree);
        throw;
    }
    return tree;
}

// Touches only the keys that are present, so a templated object keeps the template's values for
// the rest. Listed children join those already there and don't replace them.
void SceneLoader::applyProperties(GameObject& obj, const Json& entry, LoadContext& ctx, const std::string& ptr, bool templated) {
    if (entry.contains("name")) {
        std::string name;
        readValue(name, entry["name"], ctx, ptr + "/name");
        obj.setName(name);
    }
    if (entry.contains("tag")) {
        std::string tag;
        readValue(tag, entry["tag"], ctx, ptr + "/tag");
        obj.setTag(tag);
    }
    if (entry.contains("layer")) {
        std::string layer;
        readValue(layer, entry["layer"], ctx, ptr + "/layer");
        int index = Layers::indexOf(layer);
        if (index < 0) ctx.fail(ptr + "/layer", "the name of a defined layer", entry["layer"]);
        obj.setLayer(index);
    }
    if (entry.contains("active")) {
        bool active = true;
        readValue(active, entry["active"], ctx, ptr + "/active");
        obj.activeSelf_ = active;
    }
    if (entry.contains("persistent")) readValue(obj.persistent_, entry["persistent"], ctx, ptr + "/persistent");
    if (entry.contains("position")) {
        Vec2 p;
        readValue(p, entry["position"], ctx, ptr + "/position");
        obj.transform().setLocalPosition(p);
    }
    if (entry.contains("rotation")) {
        float r = 0;
        readValue(r, entry["rotation"], ctx, ptr + "/rotation");
        obj.transform().setLocalRotation(r);
    }
    if (entry.contains("scale")) {
        Vec2 s;
        readValue(s, entry["scale"], ctx, ptr + "/scale");
        obj.transform().setLocalScale(s);
    }
    if (entry.contains("behaviours")) applyBehaviours(obj, entry["behaviours"], ctx, ptr + "/behaviours", templated);
    if (entry.contains("children")) applyChildren(obj, entry["children"], ctx, ptr + "/children");
}

// With merge, the first behaviour of the same type is changed in place: if the template gives
// speed 3 and range 5 and the entry gives speed 8, the result is 8 and 5. Without merge each entry
// attaches a new behaviour, so a list may hold one type twice.
void SceneLoader::applyBehaviours(GameObject& obj, const Json& list, LoadContext& ctx, const std::string& ptr, bool merge) {
    if (!list.is_array()) ctx.fail(ptr, "an array of behaviours", list);
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& b = list[i];
        std::string bptr = ptr + "/" + std::to_string(i);
        if (!b.is_object()) ctx.fail(bptr, "a behaviour {\"type\": ...}", b);
        if (!b.contains("type")) ctx.fail(bptr, "a \"type\"", b);
        std::string typeName;
        readValue(typeName, b["type"], ctx, bptr + "/type");
        const TypeEntry* type = engine_.types().find(typeName);
        if (!type) failUnknownType(b["type"], ctx, bptr + "/type");

        Behaviour* target = nullptr;
        if (merge)
            for (auto& existing : obj.behaviours())
                if (existing->type() == type) {
                    target = existing.get();
                    break;
                }
        if (!target) target = &obj.attach(engine_.types().create(typeName));
        for (auto it = b.begin(); it != b.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") continue;
            std::string fptr = jsonPointerAppend(bptr, key);
            if (key == "enabled") {
                bool e = true;
                readValue(e, it.value(), ctx, fptr);
                target->enabled_ = e;
                continue;
            }
            const FieldEntry* field = type->findField(key);
            if (!field) ctx.fail(fptr, "one of the fields " + type->fieldNames() + " of " + typeName, it.value());
            field->read(*target, it.value(), ctx, fptr);
        }
    }
}

// Lists the known types and where they are registered, which helps with a misspelt name. The
// caller uses its type pointer right after this call, so it relies on ctx.fail not returning.
void SceneLoader::failUnknownType(const Json& type, const LoadContext& ctx, const std::string& ptr) const {
    std::string all, where;
    for (const std::string& n : engine_.types().names()) all += (all.empty() ? "" : ", ") + n;
    for (const std::string& w : engine_.types().registeredIn()) where += (where.empty() ? "" : " and ") + w;
    ctx.fail(ptr, "a registered behaviour type", type,
             "registered types: [" + all + "]" + (where.empty() ? "" : "; types are registered in " + where));
}

// A child joins children_ only once it is built in full; if its build throws, buildObject has
// already discarded it.
void SceneLoader::applyChildren(GameObject& obj, const Json& list, LoadContext& ctx, const std::string& ptr) {
    if (!list.is_array()) ctx.fail(ptr, "an array of child objects", list);
    for (size_t i = 0; i < list.size(); ++i) {
        Tree child = buildObject(list[i], ctx, ptr + "/" + std::to_string(i), &obj);
        obj.children_.push_back(std::move(child));
    }
}

// Each key is a path below obj, and the empty key means obj itself. Changes are applied as for a
// templated object, so behaviours merge by type. "template" and "overrides" are refused inside a
// change, because applyProperties doesn't read them and they would be dropped silently.
void SceneLoader::applyOverrides(GameObject& obj, const Json& overrides, LoadContext& ctx, const std::string& ptr) {
    if (!overrides.is_object()) ctx.fail(ptr, "an object of path: changes", overrides);
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        std::string optr = jsonPointerAppend(ptr, it.key());
        GameObject* target = it.key().empty() ? &obj : obj.findChild(it.key());
        if (!target) ctx.fail(optr, "a path inside the template, but \"" + it.key() + "\" names none", it.value());
        const Json& partial = it.value();
        if (!partial.is_object()) ctx.fail(optr, "an object of changes", partial);
        for (auto k = partial.begin(); k != partial.end(); ++k)
            if (!isObjectKey(k.key()) || k.key() == "template" || k.key() == "overrides")
                ctx.fail(jsonPointerAppend(optr, k.key()),
                         "one of the keys [name, tag, layer, active, position, rotation, scale, behaviours, children]",
                         k.value());
        applyProperties(*target, partial, ctx, optr, true);
    }
}

}  // namespace cc
