/*
 * Turns a JSON scene or template document into live objects, then connects the references between
 * them. Each public entry point opens a world batch, makes one TreeBuilder, builds the tree,
 * resolves references, and on a LoadFailure discards what was made while the batch is still open.
 * buildNode recurses through children and, by way of instantiateTemplate, through other files,
 * with the parsed documents, scopes and pending references kept in the builder. References wait
 * until the tree is complete because a path may name an object that comes later in the file.
 * Problems travel as exceptions carrying finished message text, and do not leave the entry points.
 */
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

// The order here is the order in which an error message lists the accepted keys.
const std::vector<std::string_view> kObjectKeys{"name",      "tag",        "layer",   "active",
                                                "transform", "components", "children"};
// An instance takes neither "components" nor "children", so those keys are rejected as unknown on
// a node that has "template".
const std::vector<std::string_view> kInstanceKeys{"template", "name", "tag", "layer", "active", "transform"};
const std::vector<std::string_view> kTransformKeys{"position", "rotation", "scale"};

// Thrown inside the builder and caught at its entry points, which log it once.
struct LoadFailure {
    std::string message;
};

// The separator goes in front of a word once something is already in the output, so {"tag",
// "layer"} gives "tag, layer" and an empty list gives an empty string.
std::string joined(const std::vector<std::string_view>& words) {
    std::string out;
    for (std::string_view w : words) out += (out.empty() ? "" : ", ") + std::string(w);
    return out;
}

bool contains(const std::vector<std::string_view>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Ends the batch from the destructor, so a return or an exception closes it as well. The entry
// points declare it before the builder and call discard within its lifetime, so a failed load is
// removed before the batch ends.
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
// yet), maybe a section of it (a component, the transform) and a field. Turned into text only
// when a load fails.
struct Subject {
    // These are views, not copies: the path strings and the document they point into must outlive
    // the Subject.
    std::string_view object;
    bool named = true;
    std::string_view section{};  // "component" or "transform"
    std::string_view sectionName{};
    std::string_view field{};

    // With object "Canvas/Panel", section "component", sectionName "Text" and field "size" this
    // gives: object "Canvas/Panel", component Text, field "size". With named false and an empty
    // object it gives: top-level object.
    std::string text() const {
        std::string out = named            ? "object \"" + std::string(object) + "\""
                          : object.empty() ? std::string("top-level object")
                                           : "child of \"" + std::string(object) + "\"";
        if (!section.empty())
            out += ", " + std::string(section) + (sectionName.empty() ? "" : " " + std::string(sectionName));
        if (!field.empty()) out += ", field \"" + std::string(field) + "\"";
        return out;
    }
    // Works on a copy, so the caller can go on using its subject for other fields.
    Subject withField(std::string_view name) const {
        Subject s = *this;
        s.field = name;
        return s;
    }
};

// The message is put together here as position, subject, then problem. The value passed in decides
// which line and column the author is sent to, so callers pass the narrowest value they have.
[[noreturn]] void fail(const JsonDocument& doc, const JsonValue& value, const Subject& subject,
                       std::string_view message) {
    throw LoadFailure{doc.where(value) + ": " + subject.text() + ": " + std::string(message)};
}

// The first problem a field reader met, as a load failure.
void raise(const JsonDocument& doc, const JsonFieldReader& reader, const Subject& subject) {
    // Returns normally when the reader met no problem. Callers run this after their last field()
    // call and before they use the values read.
    if (const auto& problem = reader.problem())
        fail(doc, *problem->value, subject.withField(problem->field), problem->expected);
}

// The objects at the top of one file (a scene's roots, a template's root) under the names that
// file gives them; its references start there.
struct ReferenceScope {
    // Filled as each top-level object is finished, so it is complete only after building ends.
    // Names may repeat; find takes the first entry that matches.
    std::vector<std::pair<std::string, GameObject*>> tops;

    // For "Canvas/Panel/Text" the slash is at 6, so the head "Canvas" picks the top-level object
    // and "Panel/Text" is looked up below it. Without a slash the head is the whole path and the
    // top-level object itself is the result. The search stops at the first matching name, even if
    // the rest of the path is not found under it.
    GameObject* find(std::string_view path) const {
        std::size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        for (const auto& [name, object] : tops)
            if (name == head) return slash == std::string_view::npos ? object : object->find(path.substr(slash + 1));
        return nullptr;
    }
};

// Serves a single load: build first, then resolveReferences, or discard after a failure. It is not
// meant to go on after a LoadFailure, since templateChain_ is not unwound by an exception.
class TreeBuilder {
public:
    TreeBuilder(World& world, const Resources& resources) : world_(world), resources_(resources) {}

    void buildScene(Scene& scene, std::string_view name);
    GameObject* buildTemplate(std::string_view path, GameObject* parent);
    void resolveReferences();
    // Removes what a failed load made.
    void discard();

private:
    // Where a new object goes. A parent takes precedence over a scene, and with neither the world
    // chooses the place.
    struct Place {
        Scene* scene = nullptr;
        GameObject* parent = nullptr;
        bool top = false;  // where the load puts its outermost objects
    };
    // A reference field read from a component but not yet assigned. The pointers and the component
    // view reach into documents_ and scopes_, so it is valid only as long as the builder.
    struct PendingReference {
        const JsonDocument* document;
        const ReferenceScope* scope;
        std::string objectPath;
        std::string_view component;  // the type name, inside the document
        JsonFieldReader::Reference reference;
    };

    const JsonDocument* document(std::string_view path);
    GameObject* instantiateTemplate(std::string_view path, Place place);
    GameObject* buildNode(const JsonDocument& doc, const JsonValue& node, Place place, const std::string& parentPath,
                          ReferenceScope& scope);
    GameObject* create(Place place, std::string name);
    void applyObjectFields(const JsonDocument& doc, const JsonValue& node, GameObject& object, const Subject& subject);
    void applyTransform(const JsonDocument& doc, const JsonValue& node, GameObject& object, const Subject& subject);
    void addComponents(const JsonDocument& doc, const JsonValue& node, GameObject& object, const std::string& path,
                       const ReferenceScope& scope);

    World& world_;
    const Resources& resources_;
    // Each file is parsed once per load, however many instances use it. Pending references point
    // at the documents, so entries stay until the builder goes. std::less<> allows a lookup by
    // string_view without making a string.
    std::map<std::string, std::unique_ptr<JsonDocument>, std::less<>> documents_;
    std::vector<std::string> templateChain_;  // templates being built, to catch one that includes itself
    int depth_ = 0;                           // objects and instances being built, outermost first
    // Stable addresses matter twice: pending references keep pointers to scopes, and
    // instantiateTemplate holds a reference to its own scope while nested templates append more.
    std::deque<ReferenceScope> scopes_;       // a deque keeps their addresses
    std::vector<PendingReference> pending_;
    std::vector<Ref<GameObject>> created_;  // the outermost objects, for discard
};

// Null means the file is missing or could not be read, which callers report in their own words.
// Malformed JSON throws instead, with the parser's message.
const JsonDocument* TreeBuilder::document(std::string_view path) {
    if (auto it = documents_.find(path); it != documents_.end()) return it->second.get();
    if (!resources_.exists(path, ResourceKind::Text)) return nullptr;
    auto file = resources_.resolve(path, ResourceKind::Text);
    auto text = resources_.loadText(path);
    if (!file || !text) return nullptr;
    std::string error;
    auto parsed = JsonDocument::parse(std::move(*text), file->generic_string(), error);
    if (!parsed) throw LoadFailure{error};
    // The cache entry is made only after parsing succeeded, so a null document is never stored.
    auto& slot = documents_[std::string(path)];
    slot = std::make_unique<JsonDocument>(std::move(*parsed));
    return slot.get();
}

void TreeBuilder::buildScene(Scene& scene, std::string_view name) {
    std::string path = "Scenes/" + std::string(name);
    const JsonDocument* doc = document(path);
    if (!doc)
        throw LoadFailure{"no scene \"" + std::string(name) + "\": " + path +
                          ".json is missing under the content root"};
    const JsonValue& root = doc->root();
    // An empty path with named false reads as "top-level object" in messages, as nothing has a
    // name yet.
    Subject subject{"", false};
    const JsonValue* objects = root.find("objects");
    // Points at the "objects" value when it has the wrong type, and at the root when the key is
    // absent.
    if (!objects || !objects->isArray())
        fail(*doc, objects ? *objects : root, subject,
             "expected a scene: an object with \"objects\", an array of objects");
    for (const JsonValue& member : root.items())
        if (member.key() != "objects")
            fail(*doc, member, subject, "unknown key \"" + std::string(member.key()) + "\"; a scene takes objects");

    // The scope must be in scopes_ before building starts, because addComponents stores its
    // address with each reference.
    ReferenceScope& scope = scopes_.emplace_back();
    for (const JsonValue& node : objects->items()) {
        // The name is read after buildNode returns, when an instance already carries the name this
        // scene gave it. That is the name the scene's own references use.
        GameObject* object = buildNode(*doc, node, Place{&scene, nullptr, true}, "", scope);
        scope.tops.emplace_back(object->name(), object);
    }
}

GameObject* TreeBuilder::buildTemplate(std::string_view path, GameObject* parent) {
    // Checked here so that a missing file gets a message saying where it was expected; the error
    // in instantiateTemplate is then left for a file that exists but cannot be read.
    if (!resources_.exists(path, ResourceKind::Text))
        throw LoadFailure{"no template \"" + std::string(path) + "\": " + std::string(path) +
                          ".json is missing under the content root"};
    return instantiateTemplate(path, Place{nullptr, parent, true});
}

// Builds the template's root at the given place. Two instances of one template share the parsed
// document but get a scope each, so their internal references lead to their own objects.
GameObject* TreeBuilder::instantiateTemplate(std::string_view path, Place place) {
    const JsonDocument* doc = document(path);
    if (!doc) throw LoadFailure{"cannot read template \"" + std::string(path) + "\""};
    templateChain_.emplace_back(path);
    ReferenceScope& scope = scopes_.emplace_back();
    GameObject* root = buildNode(*doc, doc->root(), place, "", scope);
    // Registered under the template's own root name, before buildNode applies the instance's name.
    // A path such as "Balloon/Bubble" inside the template therefore works even if the instance is
    // called "LeftBalloon".
    scope.tops.emplace_back(root->name(), root);
    templateChain_.pop_back();
    return root;
}

GameObject* TreeBuilder::create(Place place, std::string name) {
    GameObject* object = place.parent  ? world_.createObject(std::move(name), place.parent)
                         : place.scene ? world_.createObjectIn(*place.scene, std::move(name))
                                       : world_.createObject(std::move(name));
    // Recorded at once, so that a failure later in the same node still lets discard find the
    // object. Descendants are not recorded.
    if (place.top) created_.emplace_back(object);
    return object;
}

// Validates a node, then either instantiates a template and applies overrides, or creates the
// object with its components and children. The path it builds up serves error messages; the scope
// belongs to the file the node is in and is handed on unchanged to its children.
GameObject* TreeBuilder::buildNode(const JsonDocument& doc, const JsonValue& node, Place place,
                                   const std::string& parentPath, ReferenceScope& scope) {
    Subject unnamed{parentPath, false};
    if (!node.isObject()) fail(doc, node, unnamed, "expected an object");
    // Tested before the count goes up: with a limit of 100, the hundredth level is built and the
    // next one fails. An instance in a scene's top array takes level 1 and its template's root
    // level 2.
    if (depth_ == kMaxObjectDepth)
        fail(doc, node, unnamed,
             "objects nested deeper than " + std::to_string(kMaxObjectDepth) +
                 " levels (a template instance and its template's root count one each)");
    // A guard object, so the count also goes back down when an exception passes through.
    struct Level {
        int& depth;
        explicit Level(int& d) : depth(d) { ++depth; }
        ~Level() { --depth; }
    } level(depth_);
    const JsonValue* templateKey = node.find("template");
    bool instance = templateKey != nullptr;

    // The name first, so that every later message can say which object it is about.
    std::string path;
    const JsonValue* nameKey = node.find("name");
    if (nameKey) {
        std::string_view name = nameKey->asString();  // empty unless a string
        // A slash separates path segments, so a name containing one could not be reached by a
        // reference.
        if (name.empty() || name.find('/') != std::string_view::npos)
            fail(doc, *nameKey, unnamed, "expected a non-empty name without '/', found " + nameKey->dump());
        // Parent path "Canvas" and name "Panel" give "Canvas/Panel"; a top-level name stands
        // alone.
        path = parentPath.empty() ? std::string(name) : parentPath + "/" + std::string(name);
    } else if (!instance) {
        fail(doc, node, unnamed, "expected a \"name\"");
    }
    // An instance without a name is described through its parent until the template's root
    // supplies one.
    Subject subject = path.empty() ? unnamed : Subject{path};
    const auto& keys = instance ? kInstanceKeys : kObjectKeys;
    // Unknown keys are refused before this node creates anything, so a misspelt key fails instead
    // of being ignored.
    for (const JsonValue& member : node.items())
        if (!contains(keys, member.key()))
            fail(doc, member, subject,
                 "unknown key \"" + std::string(member.key()) + "\"; " +
                     (instance ? "a template instance takes " : "an object takes ") + joined(keys));

    GameObject* object = nullptr;
    if (instance) {
        const JsonValue& templatePath = *templateKey;
        if (!templatePath.isString())
            fail(doc, templatePath, subject,
                 "expected a template path like \"Templates/Balloon\", found " + templatePath.dump());
        std::string file(templatePath.asString());
        if (!resources_.exists(file, ResourceKind::Text))
            fail(doc, templatePath, subject, "no template \"" + file + "\" (" + file + ".json under the content root)");
        // The chain holds just the templates now being built. If A uses B and B uses A, the
        // message shows A -> B -> A. Using one template twice side by side is fine, because the
        // first use was popped when it finished.
        if (std::find(templateChain_.begin(), templateChain_.end(), file) != templateChain_.end()) {
            std::string chain;
            for (const auto& t : templateChain_) chain += t + " -> ";
            fail(doc, templatePath, subject, "template \"" + file + "\" includes itself (" + chain + file + ")");
        }
        // Each enclosing instance adds a line saying where it used the template, innermost first.
        // The bare throw passes on the same exception with the longer message.
        try {
            object = instantiateTemplate(file, place);
        } catch (LoadFailure& failure) {
            failure.message += "\n  in the template used at " + doc.where(templatePath);
            throw;
        }
        // Without an override the object keeps the name from the template, and the path is
        // completed from it for the messages below.
        if (nameKey)
            object->setName(std::string(nameKey->asString()));
        else
            path = parentPath.empty() ? object->name() : parentPath + "/" + object->name();
        // Runs after the template has set its own fields, so the instance's values win.
        applyObjectFields(doc, node, *object, Subject{path});
        return object;
    }

    // nameKey cannot be null here: a node with neither name nor template has already failed.
    object = create(place, std::string(nameKey->asString()));
    applyObjectFields(doc, node, *object, subject);
    addComponents(doc, node, *object, path, scope);
    if (const JsonValue* children = node.find("children")) {
        if (!children->isArray()) fail(doc, *children, subject, "expected an array of objects");
        for (const JsonValue& child : children->items())
            buildNode(doc, child, Place{nullptr, object, false}, path, scope);
    }
    return object;
}

// Starts from the object's present values, so a key that is absent changes nothing. If a template
// sets layer 5 and the instance gives just a tag, the layer stays 5. Unknown keys need no check
// here, as buildNode has made it.
void TreeBuilder::applyObjectFields(const JsonDocument& doc, const JsonValue& node, GameObject& object,
                                    const Subject& subject) {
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

void TreeBuilder::applyTransform(const JsonDocument& doc, const JsonValue& node, GameObject& object,
                                 const Subject& subject) {
    const JsonValue* it = node.find("transform");
    if (!it) return;
    Subject section = subject;
    section.section = "transform";
    if (!it->isObject()) fail(doc, *it, section, "expected an object with position, rotation and scale");
    Transform& t = object.transform();
    // Position and scale start from the current values, while rotation starts from zeros that
    // serve only as a place to read into.
    glm::vec3 position = t.localPosition(), rotation{0, 0, 0}, scale = t.localScale();
    JsonFieldReader reader(*it, {});
    reader.field("position", position);
    reader.field("rotation", rotation);
    reader.field("scale", scale);
    raise(doc, reader, section);
    // Only the first unknown key is reported, at its own position.
    if (auto unread = reader.unreadKeys(); !unread.empty())
        fail(doc, *it->find(unread.front()), section,
             "unknown key \"" + unread.front() + "\"; expected " + joined(kTransformKeys));
    t.setLocalPosition(position);
    // Set only when given; otherwise the zeros above would wipe out the rotation a template had
    // set.
    if (it->contains("rotation")) t.setLocalEulerAngles(rotation);
    t.setLocalScale(scale);
}

// Creates each listed component, lets it read its fields, and queues its object references for
// resolveReferences.
void TreeBuilder::addComponents(const JsonDocument& doc, const JsonValue& node, GameObject& object,
                                const std::string& path, const ReferenceScope& scope) {
    const JsonValue* list = node.find("components");
    if (!list) return;
    Subject subject{path};
    if (!list->isArray()) fail(doc, *list, subject, "expected an array of components");
    for (const JsonValue& entry : list->items()) {
        const JsonValue* type = entry.find("type");
        if (!type || !type->isString())
            fail(doc, type ? *type : entry, subject,
                 "expected a component: an object with a \"type\" naming a component type");
        std::string_view typeName = type->asString();
        auto made = ComponentRegistry::instance().create(typeName);
        if (!made) fail(doc, *type, subject, "unknown component type \"" + std::string(typeName) + "\"");
        // The component is attached before its fields are read. If reading fails, it goes when
        // discard destroys the tree.
        Component* component = object.addComponent(std::move(made));
        Subject about{path, true, "component", typeName};

        // "type" is named as already handled, since no field() call reads it and it would
        // otherwise count as an unknown field.
        JsonFieldReader reader(entry, {"type"});
        bool enabled = true;
        reader.field("enabled", enabled);
        // The component names its fields to the reader, which fills them from the entry and notes
        // which keys were used. The check for unread keys has to come after this.
        component->reflect(reader);
        raise(doc, reader, about);
        if (auto unread = reader.unreadKeys(); !unread.empty()) {
            std::vector<std::string_view> fields(reader.fieldNames().begin(), reader.fieldNames().end());
            fail(doc, *entry.find(unread.front()), about,
                 "unknown field \"" + unread.front() + "\"; " + std::string(typeName) + " has " + joined(fields));
        }
        component->setEnabled(enabled);
        // The path is copied because the caller's string ends with buildNode; the type name can
        // stay a view, as the document lives on in documents_.
        for (auto& reference : reader.references())
            pending_.push_back({&doc, &scope, path, typeName, std::move(reference)});
    }
}

// Works in two passes: first look up and check every path, then assign. A bad reference thus fails
// the load before any reference field has changed.
void TreeBuilder::resolveReferences() {
    std::vector<std::vector<GameObject*>> resolved;
    resolved.reserve(pending_.size());
    for (const PendingReference& p : pending_) {
        // One entry per pending reference, even one without paths, so that resolved[i] belongs to
        // pending_[i].
        auto& objects = resolved.emplace_back();
        const auto& paths = p.reference.paths;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            GameObject* object = paths[i] ? p.scope->find(*paths[i]) : nullptr;
            // A path that is not set is no error and gives a null object. A path that is set must
            // lead to an object, and that object must pass the target's fits test if there is one.
            if (paths[i] && !object)
                fail(*p.document, p.reference.valueOf(i),
                     Subject{p.objectPath, true, "component", p.component, p.reference.field},
                     "no object at \"" + *paths[i] + "\" (a path starts at a top-level object of this file)");
            else if (object && p.reference.target.fits && !p.reference.target.fits(*object))
                fail(*p.document, p.reference.valueOf(i),
                     Subject{p.objectPath, true, "component", p.component, p.reference.field},
                     "the object at \"" + *paths[i] + "\" has no " + std::string(p.reference.target.componentType));
            // Nulls are stored too, so the objects keep the same positions as the paths.
            objects.push_back(object);
        }
    }
    // Every path resolved: only now do the fields change.
    for (std::size_t i = 0; i < pending_.size(); ++i) pending_[i].reference.assign(resolved[i]);
}

void TreeBuilder::discard() {
    // An entry whose object is already gone yields null and is skipped.
    for (auto& ref : created_)
        if (GameObject* object = ref.get()) world_.destroyImmediate(object);
    created_.clear();
}

}  // namespace

// Both steps must succeed for true. Objects remain pending inside the batch until the function
// returns.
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
    // The lambda keeps a reference to resources, which must therefore outlive the world's use of
    // this source.
    world.setSceneSource([&resources](World& w, Scene& scene, std::string_view name) {
        return buildSceneFromContent(w, scene, name, resources);
    });
}

GameObject* instantiate(World& world, std::string_view templatePath, GameObject* parent, const Resources& resources) {
    BatchScope batch(world);
    TreeBuilder builder(world, resources);
    try {
        // The root is handed out only after its references are resolved; a failure in either step
        // gives null.
        GameObject* root = builder.buildTemplate(templatePath, parent);
        builder.resolveReferences();
        return root;
    } catch (const LoadFailure& failure) {
        Log::error(failure.message);
        builder.discard();
        return nullptr;
    }
}

std::optional<std::string> checkSceneFile(std::string_view path, const Resources& resources) {
    constexpr std::string_view kScenes = "Scenes/";
    // A private world receives the objects, so the check does not touch the running one.
    World world;
    Scene scene(world, "Checked", 0);
    std::optional<std::string> error;
    {
        // The inner block closes the batch and destroys the builder while the world still exists;
        // the error is declared outside it to survive.
        BatchScope batch(world);
        TreeBuilder builder(world, resources);
        try {
            // "Scenes/TitleScene" becomes "TitleScene", because buildScene puts the prefix back. A
            // path without the prefix is treated as a template.
            if (path.starts_with(kScenes))
                builder.buildScene(scene, path.substr(kScenes.size()));
            else
                builder.buildTemplate(path, nullptr);
            builder.resolveReferences();
        } catch (const LoadFailure& failure) {
            error = failure.message;
        }
        // Inside the batch, so nothing of it wakes.
        builder.discard();
    }
    return error;
}

}  // namespace corvane
