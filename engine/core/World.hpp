// The running game: the loaded scenes, the clock and the frame loop.
//
// One frame (`step`): drain main-thread posts, input and UI events, starts and component updates,
// tweens and routines, late updates, destruction of what was destroyed, pending scene loads and
// unloads, render. Subsystems (input, tweens, layout, renderer ...) hook into the phases.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"

namespace corvane {

enum class FramePhase { Input, AfterUpdate, Late, Render };

// A piece of the engine that takes part in every frame; one instance per world, made on first use.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void frame(World&, FramePhase) {}
};

enum class LoadSceneMode { Single, Additive };

class World {
public:
    // Fills `scene` with the objects of the scene named `name`; false (after logging why) when it
    // cannot, and the scene is then not loaded.
    using SceneBuilder = std::function<bool(World&, Scene&)>;
    using SceneSource = std::function<bool(World&, Scene&, std::string_view name)>;
    using UnloadListener = std::function<void(const Scene&)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world most recently created and still alive (the game has one; tests make their own).
    static World* current();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void setTimeScale(double scale) { time_.timeScale = scale; }

    // Runs one frame lasting `dt` seconds of unscaled time.
    void step(double dt);

    // --- objects ---
    // A new active object, the last child of `parent`, or a root of the active scene.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // A new root object of `scene`.
    GameObject* createObjectIn(Scene& scene, std::string name);
    // Requests destruction at the end of this frame (object or component).
    void destroy(GameObject* object);
    void destroy(Component* component);
    // Destroys now; used where the end of the frame is too late (scene unload, tear-down).
    void destroyImmediate(GameObject* object);
    // Moves a root object into the scene that survives every scene load.
    void keepAcrossLoads(GameObject* object);

    // An active object by name or path "Root/Child" among the roots of every loaded scene.
    GameObject* find(std::string_view path) const;
    // The first component of type T on an active object (or any object) of a loaded scene.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (Scene* s : scenesInOrder())
            for (auto& root : s->roots_)
                if (T* t = root->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : scenesInOrder())
            for (auto& root : s->roots_)
                for (T* t : root->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }
    std::vector<GameObject*> findObjectsWithTag(std::string_view tag) const;

    // Batches creation: components added while a batch is open get awake/onEnable only when the
    // outermost batch closes, so loaders can fill fields and references first.
    void beginBatch() { ++batchDepth_; }
    void endBatch();

    // --- scenes ---
    // Loads at the end of this frame. Single replaces every loaded scene but the one that survives
    // loads; Additive adds on top.
    void loadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    void unloadScene(std::string name);
    // Loads now (for start-up and tests); false when the scene could not be built.
    bool loadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    void unloadSceneNow(std::string_view name);
    bool isSceneLoaded(std::string_view name) const;
    Scene* sceneNamed(std::string_view name) const;
    Scene* activeScene() const { return activeScene_; }
    // Loaded scenes in load order, the surviving scene first when it has objects.
    std::vector<Scene*> scenesInOrder() const;
    std::vector<std::string> loadedSceneNames() const;
    // Where scenes come from by name (the content loader); `registerScene` overrides one name.
    void setSceneSource(SceneSource source) { sceneSource_ = std::move(source); }
    void registerScene(std::string name, SceneBuilder builder);
    int addUnloadListener(UnloadListener listener);
    void removeUnloadListener(int token);

    // --- threads ---
    // Queues `fn` to run on the main thread at the start of the next frame. Thread-safe.
    void post(std::function<void()> fn);

    // --- subsystems ---
    template <class T>
    T& subsystem() {
        auto it = subsystems_.find(typeid(T));
        if (it == subsystems_.end()) {
            auto made = std::make_unique<T>(*this);
            T& ref = *made;
            subsystemOrder_.push_back(made.get());
            subsystems_.emplace(typeid(T), std::move(made));
            return ref;
        }
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* findSubsystem() const {
        auto it = subsystems_.find(typeid(T));
        return it == subsystems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // --- routines (used by Component) ---
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutinesOf(Component& owner);
    // Some routine is still running (waiting on a frame, a time or a condition).
    bool hasRunningRoutines() const {
        for (const auto& r : routines_)
            if (!r->stopped) return true;
        return false;
    }

private:
    friend class GameObject;
    friend class Component;

    struct RoutineEntry {
        RoutineId id;
        Component* owner;
        Ref<Component> ownerRef;
        Routine routine;
        std::uint64_t suspendedFrame;
        bool stopped = false;
    };
    struct PendingSceneOp {
        bool load;
        std::string name;
        LoadSceneMode mode;
    };

    void componentAttached(Component& c);
    void wake(Component& c);
    void runStarts();
    void runUpdates(float dt, bool late);
    void runRoutines();
    void flushDestroyed();
    void runSceneOps();
    void runPhase(FramePhase phase);
    void destroyNow(GameObject* object);
    void destroyNow(Component* component);
    void notifyDestroy(GameObject& object);
    void unloadSceneObjects(Scene& scene);
    Scene* buildScene(std::string_view name);

    Time time_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistentScene_;
    Scene* activeScene_ = nullptr;
    int nextSceneHandle_ = 1;
    SceneSource sceneSource_;
    std::unordered_map<std::string, SceneBuilder> registeredScenes_;
    std::vector<std::pair<int, UnloadListener>> unloadListeners_;
    int nextListenerToken_ = 1;
    std::vector<PendingSceneOp> pendingSceneOps_;

    std::vector<Component*> components_;  // every live component, in attach order; null holes
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> batched_;
    int batchDepth_ = 0;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    RoutineId nextRoutineId_ = 1;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;

    std::unordered_map<std::type_index, std::unique_ptr<Subsystem>> subsystems_;
    std::vector<Subsystem*> subsystemOrder_;
    World* previousCurrent_ = nullptr;
};

}  // namespace corvane
