#include "engine/scene/SceneLoader.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/JsonDocument.hpp"
#include "engine/scene/JsonFieldReader.hpp"

namespace corvane {
namespace {

using Json = JsonDocument::Json;

const std::vector<std::string_view> kObjectKeys{"name", "tag", "layer", "active", "transform", "components", "children"};
const std::vector<std::string_view> kInstanceKeys{"template", "name", "tag", "layer", "active", "transform"};
const std::vector<std::string_view> kTransformKeys{"position", "rotation", "scale"};

// Thrown inside the builder and caught at its entry points, which log it once.
struct LoadFailure {
    std::string message;
};

std::string joined(const std::vector<std::string_view>& words) {
    std::string out;
    for (std::string_view w : words) out += (out.empty() ? "" : ", ") + std::string(w);
    return out;
}

bool contains(const std::vector<std::string_view>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

class BatchScope {
public:
    explicit BatchScope(World& world) : world_(world) { world_.beginBatch(); }
    ~BatchScope() { world_.endBatch(); }
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

private:
    World& world_;
};

// What an error is about: an object by its path in its file (its parent's while it has no name
// yet), maybe a part of it (a component, the transform) and a field. Turned into text only when a
// load fails.
struct Subject {
    std::string_view object;
    bool named = true;
    std::string_view part;  // "component" or "transform"
    std::string_view partName;
    std::string_view field;

    std::string text() const {
        std::string out = named           ? "object \"" + std::string(object) + "\""
                          : object.empty() ? std::string("top-level object")
                                          : "child of \"" + std::string(object) + "\"";
        if (!part.empty()) out += ", " + std::string(part) + (partName.empty() ? "" : " " + std::string(partName));
        if (!field.empty()) out += ", field \"" + std::string(field) + "\"";
        return out;
    }
    Subject withField(std::string_view name) const {
        Subject s = *this;
        s.field = name;
        return s;
    }
};

[[noreturn]] void fail(const JsonDocument& doc, const Json& value, const Subject& subject, std::string_view message) {
    throw LoadFailure{doc.where(value) + ": " + subject.text() + ": " + std::string(message)};
}

// The first problem a field reader met, as a load failure.
void raise(const JsonDocument& doc, const JsonFieldReader& reader, const Subject& subject) {
    if (const auto& problem = reader.problem()) fail(doc, *problem->value, subject.withField(problem->field), problem->expected);
}

// The objects at the top of one file (a scene's roots, a template's root) under the names that
// file gives them; its references start there.
struct ReferenceScope {
    std::vector<std::pair<std::string, GameObject*>> tops;

    GameObject* find(std::string_view path) const {
        std::size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        for (const auto& [name, object] : tops)
            if (name == head) return slash == std::string_view::npos ? object : object->find(path.substr(slash + 1));
        return nullptr;
    }
};

class TreeBuilder {
public:
    TreeBuilder(World& world, const Resources& resources) : world_(world), resources_(resources) {}

    void buildScene(Scene& scene, std::string_view name);
    GameObject* buildTemplate(std::string_view path, GameObject* parent);
    void resolveReferences();
    // Removes what a failed load made.
    void discard();

private:
    struct Place {
        Scene* scene = nullptr;
        GameObject* parent = nullptr;
        bool top = false;  // where the load puts its outermost objects
    };
    struct PendingReference {
        const JsonDocument* document;
        const ReferenceScope* scope;
        std::string objectPath;
        std::string_view component;  // the type name, inside the document
        JsonFieldReader::Reference reference;
    };

    const JsonDocument* document(std::string_view path);
    GameObject* instantiateTemplate(std::string_view path, Place place);
    GameObject* buildNode(const JsonDocument& doc, const Json& node, Place place, const std::string& parentPath,
                          ReferenceScope& scope);
    GameObject* create(Place place, std::string name);
    void applyObjectFields(const JsonDocument& doc, const Json& node, GameObject& object, const Subject& subject);
    void applyTransform(const JsonDocument& doc, const Json& node, GameObject& object, const Subject& subject);
    void addComponents(const JsonDocument& doc, const Json& node, GameObject& object, const std::string& path,
                       const ReferenceScope& scope);

    World& world_;
    const Resources& resources_;
    std::map<std::string, std::unique_ptr<JsonDocument>, std::less<>> documents_;
    std::vector<std::string> templateChain_;  // templates being built, to catch one that includes itself
    std::deque<ReferenceScope> scopes_;       // a deque keeps their addresses
    std::vector<PendingReference> pending_;
    std::vector<Ref<GameObject>> created_;    // the outermost objects, for discard
};

const JsonDocument* TreeBuilder::document(std::string_view path) {
    if (auto it = documents_.find(path); it != documents_.end()) return it->second.get();
    if (!resources_.exists(path, ResourceKind::Text)) return nullptr;
    auto file = resources_.resolve(path, ResourceKind::Text);
    auto text = resources_.loadText(path);
    if (!file || !text) return nullptr;
    std::string error;
    auto parsed = JsonDocument::parse(std::move(*text), file->generic_string(), error);
    if (!parsed) throw LoadFailure{error};
    auto& slot = documents_[std::string(path)];
    slot = std::make_unique<JsonDocument>(std::move(*parsed));
    return slot.get();
}

void TreeBuilder::buildScene(Scene& scene, std::string_view name) {
    std::string path = "Scenes/" + std::string(name);
    const JsonDocument* doc = document(path);
    if (!doc) throw LoadFailure{"no scene \"" + std::string(name) + "\": " + path + ".json is missing under the content root"};
    const Json& root = doc->root();
    Subject subject{"", false};
    auto objects = root.is_object() ? root.find("objects") : root.end();
    if (!root.is_object() || objects == root.end() || !objects->is_array())
        fail(*doc, root.is_object() && objects != root.end() ? *objects : root, subject,
             "expected a scene: an object with \"objects\", an array of objects");
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != "objects") fail(*doc, it.value(), subject, "unknown key \"" + it.key() + "\"; a scene takes objects");

    ReferenceScope& scope = scopes_.emplace_back();
    for (const Json& node : *objects) {
        GameObject* object = buildNode(*doc, node, Place{&scene, nullptr, true}, "", scope);
        scope.tops.emplace_back(object->name(), object);
    }
}

GameObject* TreeBuilder::buildTemplate(std::string_view path, GameObject* parent) {
    if (!resources_.exists(path, ResourceKind::Text))
        throw LoadFailure{"no template \"" + std::string(path) + "\": " + std::string(path) + ".json is missing under the content root"};
    return instantiateTemplate(path, Place{nullptr, parent, true});
}

GameObject* TreeBuilder::instantiateTemplate(std::string_view path, Place place) {
    const JsonDocument* doc = document(path);
    if (!doc) throw LoadFailure{"cannot read template \"" + std::string(path) + "\""};
    templateChain_.emplace_back(path);
    ReferenceScope& scope = scopes_.emplace_back();
    GameObject* root = buildNode(*doc, doc->root(), place, "", scope);
    scope.tops.emplace_back(root->name(), root);
    templateChain_.pop_back();
    return root;
}

GameObject* TreeBuilder::create(Place place, std::string name) {
    GameObject* object = place.parent  ? world_.createObject(std::move(name), place.parent)
                         : place.scene ? world_.createObjectIn(*place.scene, std::move(name))
                                       : world_.createObject(std::move(name));
    if (place.top) created_.emplace_back(object);
    return object;
}

GameObject* TreeBuilder::buildNode(const JsonDocument& doc, const Json& node, Place place, const std::string& parentPath,
                                   ReferenceScope& scope) {
    Subject unnamed{parentPath, false};
    if (!node.is_object()) fail(doc, node, unnamed, "expected an object");
    auto templateKey = node.find("template");
    bool instance = templateKey != node.end();

    // The name first, so that every later message can say which object it is about.
    std::string path;
    auto nameKey = node.find("name");
    if (nameKey != node.end()) {
        const Json& name = *nameKey;
        if (!name.is_string() || name.get_ref<const std::string&>().empty() ||
            name.get_ref<const std::string&>().find('/') != std::string::npos)
            fail(doc, name, unnamed, "expected a non-empty name without '/', found " + name.dump());
        path = parentPath.empty() ? name.get<std::string>() : parentPath + "/" + name.get_ref<const std::string&>();
    } else if (!instance) {
        fail(doc, node, unnamed, "expected a \"name\"");
    }
    Subject subject = path.empty() ? unnamed : Subject{path};
    const auto& keys = instance ? kInstanceKeys : kObjectKeys;
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!contains(keys, it.key()))
            fail(doc, it.value(), subject,
                 "unknown key \"" + it.key() + "\"; " + (instance ? "a template instance takes " : "an object takes ") + joined(keys));

    GameObject* object = nullptr;
    if (instance) {
        const Json& templatePath = *templateKey;
        if (!templatePath.is_string())
            fail(doc, templatePath, subject, "expected a template path like \"Templates/Balloon\", found " + templatePath.dump());
        const std::string& file = templatePath.get_ref<const std::string&>();
        if (!resources_.exists(file, ResourceKind::Text))
            fail(doc, templatePath, subject, "no template \"" + file + "\" (" + file + ".json under the content root)");
        if (std::find(templateChain_.begin(), templateChain_.end(), file) != templateChain_.end()) {
            std::string chain;
            for (const auto& t : templateChain_) chain += t + " -> ";
            fail(doc, templatePath, subject, "template \"" + file + "\" includes itself (" + chain + file + ")");
        }
        try {
            object = instantiateTemplate(file, place);
        } catch (LoadFailure& failure) {
            failure.message += "\n  in the template used at " + doc.where(templatePath);
            throw;
        }
        if (nameKey != node.end())
            object->setName(nameKey->get<std::string>());
        else
            path = parentPath.empty() ? object->name() : parentPath + "/" + object->name();
        applyObjectFields(doc, node, *object, Subject{path});
        return object;
    }

    object = create(place, nameKey->get<std::string>());
    applyObjectFields(doc, node, *object, subject);
    addComponents(doc, node, *object, path, scope);
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) fail(doc, *children, subject, "expected an array of objects");
        for (const Json& child : *children) buildNode(doc, child, Place{nullptr, object, false}, path, scope);
    }
    return object;
}

void TreeBuilder::applyObjectFields(const JsonDocument& doc, const Json& node, GameObject& object, const Subject& subject) {
    JsonFieldReader reader(node, {});
    std::string tag = object.tag();
    int layer = object.layer();
    bool active = object.activeSelf();
    reader.field("tag", tag);
    reader.field("layer", layer);
    reader.field("active", active);
    raise(doc, reader, subject);
    object.setTag(std::move(tag));
    object.setLayer(layer);
    object.setActive(active);
    applyTransform(doc, node, object, subject);
}

void TreeBuilder::applyTransform(const JsonDocument& doc, const Json& node, GameObject& object, const Subject& subject) {
    auto it = node.find("transform");
    if (it == node.end()) return;
    Subject part = subject;
    part.part = "transform";
    if (!it->is_object()) fail(doc, *it, part, "expected an object with position, rotation and scale");
    Transform& t = object.transform();
    glm::vec3 position = t.localPosition(), rotation{0, 0, 0}, scale = t.localScale();
    JsonFieldReader reader(*it, {});
    reader.field("position", position);
    reader.field("rotation", rotation);
    reader.field("scale", scale);
    raise(doc, reader, part);
    if (auto unread = reader.unreadKeys(); !unread.empty())
        fail(doc, (*it)[unread.front()], part, "unknown key \"" + unread.front() + "\"; expected " + joined(kTransformKeys));
    t.setLocalPosition(position);
    if (it->contains("rotation")) t.setLocalEulerAngles(rotation);
    t.setLocalScale(scale);
}

void TreeBuilder::addComponents(const JsonDocument& doc, const Json& node, GameObject& object, const std::string& path,
                                const ReferenceScope& scope) {
    auto list = node.find("components");
    if (list == node.end()) return;
    Subject subject{path};
    if (!list->is_array()) fail(doc, *list, subject, "expected an array of components");
    for (const Json& entry : *list) {
        auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || type == entry.end() || !type->is_string())
            fail(doc, entry.is_object() && type != entry.end() ? *type : entry, subject,
                 "expected a component: an object with a \"type\" naming a component type");
        const std::string& typeName = type->get_ref<const std::string&>();
        auto made = ComponentRegistry::instance().create(typeName);
        if (!made) fail(doc, *type, subject, "unknown component type \"" + typeName + "\"");
        Component* component = object.addComponent(std::move(made));
        Subject part{path, true, "component", typeName};

        JsonFieldReader reader(entry, {"type"});
        bool enabled = true;
        reader.field("enabled", enabled);
        component->reflect(reader);
        raise(doc, reader, part);
        if (auto unread = reader.unreadKeys(); !unread.empty()) {
            std::vector<std::string_view> fields(reader.fieldNames().begin(), reader.fieldNames().end());
            fail(doc, entry[unread.front()], part, "unknown field \"" + unread.front() + "\"; " + typeName + " has " + joined(fields));
        }
        component->setEnabled(enabled);
        for (auto& reference : reader.references()) pending_.push_back({&doc, &scope, path, typeName, std::move(reference)});
    }
}

void TreeBuilder::resolveReferences() {
    std::vector<std::vector<GameObject*>> resolved;
    resolved.reserve(pending_.size());
    for (const PendingReference& p : pending_) {
        auto& objects = resolved.emplace_back();
        const auto& paths = p.reference.paths;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            GameObject* object = paths[i] ? p.scope->find(*paths[i]) : nullptr;
            if (paths[i] && !object)
                fail(*p.document, p.reference.valueOf(i), Subject{p.objectPath, true, "component", p.component, p.reference.field},
                     "no object at \"" + *paths[i] + "\" (a path starts at a top-level object of this file)");
            objects.push_back(object);
        }
    }
    // Every path resolved: only now do the fields change.
    for (std::size_t i = 0; i < pending_.size(); ++i) pending_[i].reference.assign(resolved[i]);
}

void TreeBuilder::discard() {
    for (auto& ref : created_)
        if (GameObject* object = ref.get()) world_.destroyImmediate(object);
    created_.clear();
}

}  // namespace

bool buildSceneFromContent(World& world, Scene& scene, std::string_view name, const Resources& resources) {
    BatchScope batch(world);
    TreeBuilder builder(world, resources);
    try {
        builder.buildScene(scene, name);
        builder.resolveReferences();
        return true;
    } catch (const LoadFailure& failure) {
        Log::error(failure.message);
        builder.discard();
        return false;
    }
}

void installSceneSource(World& world, const Resources& resources) {
    world.setSceneSource([&resources](World& w, Scene& scene, std::string_view name) {
        return buildSceneFromContent(w, scene, name, resources);
    });
}

GameObject* instantiate(World& world, std::string_view templatePath, GameObject* parent, const Resources& resources) {
    BatchScope batch(world);
    TreeBuilder builder(world, resources);
    try {
        GameObject* root = builder.buildTemplate(templatePath, parent);
        builder.resolveReferences();
        return root;
    } catch (const LoadFailure& failure) {
        Log::error(failure.message);
        builder.discard();
        return nullptr;
    }
}

}  // namespace corvane
