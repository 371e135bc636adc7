/*
 * Runs the game frame by frame and owns its scenes, their objects, the routines and the
 * subsystems. Requests to destroy objects or to load and unload scenes are queued and drained at
 * fixed points of step, so a running pass does not lose its lists. An attached component is woken,
 * then started by runStarts, then updated; destruction nulls its slot in components_. Callbacks
 * can destroy other objects, so pointers that must outlast one are held as Ref and tested again.
 */
#include "engine/core/World.hpp"

#include <algorithm>

#include "engine/log/Log.hpp"

namespace corvane {
namespace {
World* currentWorld = nullptr;
constexpr std::string_view kPersistentSceneName = "DontDestroyOnLoad";
}  // namespace

// The persistent scene takes handle 0, while nextSceneHandle_ starts at 1. It stays outside
// scenes_, so lookups and unloads by name do not reach it.
World::World() : previousCurrent_(currentWorld) {
    currentWorld = this;
    persistentScene_ = std::make_unique<Scene>(*this, std::string(kPersistentSceneName), 0);
}

World::~World() {
    // Routines go before their owners. Callbacks run during the unloading may start new ones,
    // hence the second clear below.
    routines_.clear();
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) unloadSceneObjects(**it);
    unloadSceneObjects(*persistentScene_);
    routines_.clear();
    scenes_.clear();
    // Reverse creation order, so a subsystem goes before those its constructor requested. typeid
    // of the dereferenced pointer is the key subsystem<T>() stored.
    for (auto it = subsystemOrder_.rbegin(); it != subsystemOrder_.rend(); ++it) subsystems_.erase(typeid(**it));
    if (currentWorld == this) currentWorld = previousCurrent_;
}

World* World::current() { return currentWorld; }

// --- frame loop ---

void World::step(double dt) {
    // Advances first because runRoutines compares it with suspendedFrame. With dt 0.02 and
    // timeScale 0.5, deltaTime is 0.01; a timeScale of 0 freezes time but not unscaledTime.
    time_.frameCount++;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;

    std::vector<std::function<void()>> posted;
    {
        // Just the swap is locked. The functions run unlocked, so one may call post without
        // deadlock; its function then runs next frame.
        std::lock_guard lock(postMutex_);
        posted.swap(posted_);
    }
    for (auto& fn : posted) fn();

    runPhase(FramePhase::Input);
    runStarts();
    runUpdates(static_cast<float>(time_.deltaTime), false);
    runRoutines();
    runPhase(FramePhase::AfterUpdate);
    runUpdates(static_cast<float>(time_.deltaTime), true);
    runPhase(FramePhase::Late);
    // Destruction and scene changes precede Render, so a scene loaded here is already in place for
    // it, though its components start next frame.
    flushDestroyed();
    runSceneOps();
    runPhase(FramePhase::Render);
}

void World::runPhase(FramePhase phase) {
    // Indexed because frame may call subsystem<T>(), which appends here and would invalidate
    // iterators.
    for (size_t i = 0; i < subsystemOrder_.size(); ++i) subsystemOrder_[i]->frame(*this, phase);
}

// Starts queued components that are active and enabled. Others stay queued with startQueued_ still
// set, which keeps wake from adding them twice.
void World::runStarts() {
    std::vector<Ref<Component>> pending;
    pending.swap(pendingStart_);
    std::vector<Ref<Component>> keep;
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c || c->started_) continue;
        if (c->isActiveAndEnabled()) {
            c->started_ = true;
            c->startQueued_ = false;
            c->start();
        } else {
            keep.push_back(ref);
        }
    }
    // Components queued while starting others start next frame.
    keep.insert(keep.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.swap(keep);
}

void World::runUpdates(float dt, bool late) {
    // The count is fixed up front, so components attached during the pass wait. Slots are read by
    // index because attaching may reallocate the vector and destroying nulls entries;
    // flushDestroyed packs the holes later.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        if (late)
            c->lateUpdate(dt);
        else
            c->update(dt);
    }
}

// --- objects ---

GameObject* World::createObject(std::string name, GameObject* parent) {
    if (parent) {
        auto obj = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
        GameObject* raw = obj.get();
        raw->parent_ = parent;
        parent->children_.push_back(std::move(obj));
        return raw;
    }
    if (!activeScene_) {
        scenes_.push_back(std::make_unique<Scene>(*this, "Untitled", nextSceneHandle_++));
        activeScene_ = scenes_.back().get();
    }
    return createObjectIn(*activeScene_, std::move(name));
}

GameObject* World::createObjectIn(Scene& scene, std::string name) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = obj.get();
    raw->scene_ = &scene;
    scene.roots_.push_back(std::move(obj));
    return raw;
}

void World::componentAttached(Component& c) {
    c.slot_ = components_.size();
    components_.push_back(&c);
    if (batchDepth_ > 0)
        batched_.push_back(&c);
    else
        wake(c);
}

// Performs whichever of awake, onEnable and start queueing are still due; an inactive object's
// component needs another call once active. Flags are set before callbacks against re-entry, and
// the state is checked again after awake, which may destroy or deactivate the object.
void World::wake(Component& c) {
    if (c.destroying_ || !c.owner_->activeInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
        if (c.destroying_ || !c.owner_->activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.notifiedEnabled_) {
        c.notifiedEnabled_ = true;
        c.onEnable();
    }
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
}

void World::endBatch() {
    // With two open batches the first call lowers the depth to 1 and returns; the second reaches 0
    // and wakes the components.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Ref<Component>> batch;
    batch.swap(batched_);
    for (auto& ref : batch)
        if (Component* c = ref.get()) wake(*c);
}

void World::destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    object->destroying_ = true;
    destroyQueue_.push_back(object);
}

void World::destroy(Component* component) {
    if (!component || component->destroying_) return;
    // destroying_ is set later, in destroyNow, so repeated requests queue repeated entries; once
    // the first is handled, the others read null.
    componentDestroyQueue_.push_back(component);
}

void World::destroyImmediate(GameObject* object) {
    if (object) destroyNow(object);
}

void World::flushDestroyed() {
    // Repeats because onDisable and onDestroy may request more destruction, which lands in the
    // emptied queues.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> comps;
        comps.swap(componentDestroyQueue_);
        for (auto& ref : comps)
            if (Component* c = ref.get()) destroyNow(c);
        std::vector<Ref<GameObject>> objs;
        objs.swap(destroyQueue_);
        for (auto& ref : objs)
            if (GameObject* g = ref.get()) destroyNow(g);
    }
    // Compact the component list once holes dominate.
    size_t live = std::count_if(components_.begin(), components_.end(), [](Component* c) { return c; });
    // With 100 slots, 49 live ones trigger packing (98 < 100) and 50 do not. Packing keeps attach
    // order, hence update order.
    if (components_.size() > 64 && live * 2 < components_.size()) {
        std::vector<Component*> packed;
        packed.reserve(live);
        for (Component* c : components_)
            if (c) {
                c->slot_ = packed.size();
                packed.push_back(c);
            }
        components_.swap(packed);
    }
}

// Runs the callbacks for a whole subtree but frees nothing; destroyNow does that afterwards. A
// parent's onDisable precedes its children's, while its onDestroy follows theirs. Components that
// were not awoken get no onDestroy.
void World::notifyDestroy(GameObject& object) {
    object.destroying_ = true;
    for (auto& c : object.components_) {
        Component& comp = *c;
        if (comp.notifiedEnabled_) {
            comp.notifiedEnabled_ = false;
            comp.onDisable();
        }
    }
    for (auto& k : object.children()) notifyDestroy(*k);
    for (auto& c : object.components_) {
        Component& comp = *c;
        stopRoutinesOf(comp);
        bool wasAwake = comp.awoken_;
        comp.destroying_ = true;
        if (wasAwake) comp.onDestroy();
        if (comp.slot_ < components_.size() && components_[comp.slot_] == &comp) components_[comp.slot_] = nullptr;
    }
}

void World::destroyNow(GameObject* object) {
    // Taken before the callbacks, which may destroy this same object; detach would then run on
    // freed memory.
    Ref<GameObject> ref(object);
    notifyDestroy(*object);
    if (!ref) return;  // a callback already took it down
    std::unique_ptr<GameObject> owned = object->detach();
    owned.reset();
}

void World::destroyNow(Component* component) {
    Ref<Component> ref(component);
    if (component->notifiedEnabled_) {
        component->notifiedEnabled_ = false;
        component->onDisable();
    }
    stopRoutinesOf(*component);
    bool wasAwake = component->awoken_;
    component->destroying_ = true;
    if (wasAwake) component->onDestroy();
    if (!ref) return;
    if (component->slot_ < components_.size() && components_[component->slot_] == component)
        components_[component->slot_] = nullptr;
    auto& list = component->owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [component](auto& p) { return p.get() == component; });
    if (it != list.end()) list.erase(it);
}

void World::keepAcrossLoads(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;
    if (object->scene_ == persistentScene_.get()) return;
    std::unique_ptr<GameObject> owned = object->detach();
    owned->scene_ = persistentScene_.get();
    persistentScene_->roots_.push_back(std::move(owned));
}

GameObject* World::find(std::string_view path) const {
    bool anchored = !path.empty() && path.front() == '/';
    if (anchored) path.remove_prefix(1);
    // "/Menu/Panel/Title" gives head "Menu" and rest "Panel/Title"; without a further slash rest
    // is empty and the match itself is returned.
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Depth first over active objects; a path's first segment may name any active object.
    std::function<GameObject*(GameObject*)> search = [&](GameObject* g) -> GameObject* {
        if (!g->activeSelf()) return nullptr;
        if (g->name() == head) {
            GameObject* hit = rest.empty() ? g : g->find(rest);
            if (hit && hit->activeInHierarchy()) return hit;
        }
        // An anchored path tests roots alone; other searches continue below, even after a partial
        // match.
        if (anchored) return nullptr;
        for (auto& c : g->children_)
            if (GameObject* hit = search(c.get())) return hit;
        return nullptr;
    };
    for (Scene* s : scenesInOrder())
        for (auto& r : s->roots_)
            if (GameObject* hit = search(r.get())) return hit;
    return nullptr;
}

std::vector<GameObject*> World::findObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (!g->activeSelf()) return;
        if (g->tag() == tag) out.push_back(g);
        for (auto& c : g->children_) walk(c.get());
    };
    for (Scene* s : scenesInOrder())
        for (auto& r : s->roots_) walk(r.get());
    return out;
}

// --- scenes ---

void World::loadScene(std::string name, LoadSceneMode mode) {
    pendingSceneOps_.push_back({true, std::move(name), mode});
}

void World::unloadScene(std::string name) {
    pendingSceneOps_.push_back({false, std::move(name), LoadSceneMode::Additive});
}

void World::runSceneOps() {
    // Callbacks may queue further operations; those run in this same frame, after the current
    // ones.
    while (!pendingSceneOps_.empty()) {
        std::vector<PendingSceneOp> ops;
        ops.swap(pendingSceneOps_);
        for (auto& op : ops) {
            if (op.load)
                loadSceneNow(op.name, op.mode);
            else
                unloadSceneNow(op.name);
        }
    }
}

Scene* World::buildScene(std::string_view name) {
    auto scene = std::make_unique<Scene>(*this, std::string(name), nextSceneHandle_++);
    bool ok = false;
    auto reg = registeredScenes_.find(std::string(name));
    if (reg != registeredScenes_.end())
        ok = reg->second(*this, *scene);
    else if (sceneSource_)
        ok = sceneSource_(*this, *scene, name);
    else
        Log::error("loadScene: no scene source for \"{}\"", name);
    if (!ok) {
        // Removes what was made before the failure. The caller's batch is still open, so these
        // components were not woken and get no onDestroy.
        unloadSceneObjects(*scene);
        return nullptr;
    }
    scenes_.push_back(std::move(scene));
    return scenes_.back().get();
}

bool World::loadSceneNow(std::string_view name, LoadSceneMode mode) {
    // The batch stays open until old scenes are gone and the active scene is set, so awake in the
    // new scene sees the final state. Building first means a failed load leaves the loaded scenes
    // in place.
    beginBatch();
    Scene* built = buildScene(name);
    if (!built) {
        endBatch();
        Log::error("loadScene: scene \"{}\" was not loaded", name);
        return false;
    }
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene*> old;
        for (auto& s : scenes_)
            if (s.get() != built) old.push_back(s.get());
        // The first match by name is unloaded. When "Level" replaces "Level", the new one sits
        // later in scenes_, so the old one is found.
        for (Scene* s : old) unloadSceneNow(s->name());
    }
    if (mode == LoadSceneMode::Single || !activeScene_) activeScene_ = built;
    endBatch();
    return true;
}

// Ends because destroyNow detaches the root from roots_; roots added by callbacks meanwhile go
// too.
void World::unloadSceneObjects(Scene& scene) {
    while (!scene.roots_.empty()) destroyNow(scene.roots_.back().get());
}

void World::unloadSceneNow(std::string_view name) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->name() == name; });
    if (it == scenes_.end()) {
        Log::warning("unloadScene: \"{}\" is not loaded", name);
        return;
    }
    // Leaves scenes_ before its objects die, so callbacks cannot look it up, yet stays alive until
    // the listeners have run.
    std::unique_ptr<Scene> scene = std::move(*it);
    scenes_.erase(it);
    if (activeScene_ == scene.get()) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
    unloadSceneObjects(*scene);
    // Copied so that a listener may add or remove listeners.
    auto listeners = unloadListeners_;
    for (auto& [token, fn] : listeners) fn(*scene);
}

bool World::isSceneLoaded(std::string_view name) const { return sceneNamed(name) != nullptr; }

Scene* World::sceneNamed(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> World::scenesInOrder() const {
    std::vector<Scene*> out;
    if (!persistentScene_->roots_.empty()) out.push_back(persistentScene_.get());
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

std::vector<std::string> World::loadedSceneNames() const {
    std::vector<std::string> out;
    for (auto& s : scenes_) out.push_back(s->name());
    return out;
}

void World::registerScene(std::string name, SceneBuilder builder) {
    registeredScenes_[std::move(name)] = std::move(builder);
}

int World::addUnloadListener(UnloadListener listener) {
    int token = nextListenerToken_++;
    unloadListeners_.emplace_back(token, std::move(listener));
    return token;
}

void World::removeUnloadListener(int token) {
    std::erase_if(unloadListeners_, [token](auto& p) { return p.first == token; });
}

// --- threads ---

void World::post(std::function<void()> fn) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

// --- routines ---

RoutineId World::startRoutine(Component& owner, Routine routine) {
    // The routine runs at once to its first suspension. A result of 0 means it was refused or has
    // already finished; ids start at 1.
    if (!routine.valid() || !owner.owner_->activeInHierarchy() || owner.destroying_) return 0;
    routine.resume();
    if (routine.done()) return 0;
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = &owner;
    entry->ownerRef = &owner;
    entry->routine = std::move(routine);
    // Counts as this frame's turn, so runRoutines resumes it next frame at the earliest.
    entry->suspendedFrame = time_.frameCount;
    owner.routineCount_++;
    RoutineId id = entry->id;
    routines_.push_back(std::move(entry));
    return id;
}

// Marks the entry and leaves erasing to runRoutines, since the call may come from inside the very
// routine being stopped.
void World::stopRoutine(RoutineId id) {
    for (auto& e : routines_)
        if (e->id == id && !e->stopped) {
            e->stopped = true;
            if (Component* c = e->ownerRef.get()) c->routineCount_--;
        }
}

void World::stopRoutinesOf(Component& owner) {
    if (owner.routineCount_ == 0) return;
    // The raw pointer is a quick filter; its address may since belong to a newer component, so the
    // Ref confirms the match.
    for (auto& e : routines_)
        if (e->owner == &owner && !e->stopped && e->ownerRef.get() == &owner) {
            e->stopped = true;
            owner.routineCount_--;
        }
}

void World::runRoutines() {
    // Indexed because a routine may start others and grow the vector. Entries are held by pointer,
    // so e survives reallocation; newcomers carry this frame's number and are skipped.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.stopped) continue;
        Component* owner = e.ownerRef.get();
        if (!owner || owner->destroying_ || !owner->owner_->activeInHierarchy()) {
            e.stopped = true;
            if (owner) owner->routineCount_--;
            continue;
        }
        if (e.suspendedFrame >= time_.frameCount || !owner->owner_->liveAndActiveInHierarchy()) continue;
        e.routine.step(time_.deltaTime, time_.unscaledDeltaTime);
        e.suspendedFrame = time_.frameCount;
        // The routine may have been stopped during its own step; this test avoids lowering
        // routineCount_ twice.
        if (routines_[i]->routine.done() && !routines_[i]->stopped) {
            routines_[i]->stopped = true;
            if (Component* c = routines_[i]->ownerRef.get()) c->routineCount_--;
        }
    }
    std::erase_if(routines_, [](auto& e) { return e->stopped; });
}

}  // namespace corvane
