#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "engine/core/event.h"
#include "engine/core/frame_stage.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/pointer_events.h"
#include "engine/core/routine.h"
#include "engine/core/runtime_registry.h"
#include "engine/core/scene.h"

namespace engine {

class RenderList;

// The runtime: owns the scene tree and the per-frame services, and runs a frame.
// One runtime is current at a time (tests make their own); it is reached through
// Runtime::Current().
//
// One frame, in order:
//   input events -> pointer events -> posted actions -> scene loads/unloads ->
//   Start of new components -> Update -> routines -> LateUpdate -> frame stages (tweens) ->
//   Render and draw -> end-of-frame routines -> deferred destroys.
//
// Components may create, activate, deactivate and destroy objects at any point of the
// frame; destroyed objects stay readable until the end of the frame. What the hooks may
// count on:
// - A component made or enabled during Update starts on the next frame; one enabled by
//   a Start starts in the same pass. A component disabled before its first frame gets
//   no Start until it is enabled again, and then one only.
// - Destroys asked for by OnDestroy hooks are flushed in the same frame.
// - A hook that throws (Start, Update, LateUpdate, Render, the draw, a scene builder,
//   and the Awake/OnEnable/OnDisable/OnDestroy of components) is logged with an error
//   line and the frame goes on: end-of-frame routines and destroys still run.
// The services run from the frame say in their own headers what their callbacks may do.
class Runtime {
  public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    // Runs one frame of `realDelta` seconds. `feedInput` feeds this frame's input
    // events; `draw` presents the render list after Render.
    void Frame(double realDelta, const std::function<void(Input&)>& feedInput = {},
               const std::function<void()>& draw = {});
    // Runs `count` frames of `delta` seconds each (tests).
    void Advance(int count, double delta);

    Clock& clock() { return clock_; }
    Input& input() { return input_; }
    EventSystem& events() { return events_; }
    RoutineScheduler& routines() { return routines_; }
    MainThreadDispatcher& dispatcher() { return dispatcher_; }
    // Managers, single instances and class-wide events of this run (see singleton.h).
    RuntimeRegistry& registry() { return registry_; }
    // Stages run in the order added; one may be added or removed while they run (it is
    // stepped from the next frame on).
    void AddStage(FrameStage* stage);
    void RemoveStage(FrameStage* stage);
    void SetRenderList(RenderList* list) { renderList_ = list; }
    RenderList* renderList() const { return renderList_; }

    // --- objects ---------------------------------------------------------------
    // A new object under `parent`, or at the root of the scene being built (during a
    // scene builder) or else of the active scene.
    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame; destroying twice is harmless.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Marks the object's root to survive single scene loads.
    void DontDestroyOnLoad(GameObject* object);
    bool IsPersistent(const GameObject* object) const;

    // Visits every object of every loaded scene (persistent ones first), depth first;
    // stops when `visit` returns false.
    void ForEachObject(const std::function<bool(GameObject&)>& visit) const;

    // The first active and enabled component of type T in the loaded scenes.
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        ForEachObject([&](GameObject& go) {
            if (!go.activeInHierarchy()) {
                return true;
            }
            for (const auto& c : go.Components()) {
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) {
                    found = t;
                    return false;
                }
            }
            return true;
        });
        return found;
    }

    // --- scenes ----------------------------------------------------------------
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool IsSceneRegistered(const std::string& name) const;
    // Completes on a later frame; null for a name that no builder is registered for.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    Scene* GetSceneByName(const std::string& name) const;
    Scene* ActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    std::vector<Scene*> LoadedScenes() const;

    // --- application lifecycle ---------------------------------------------------
    Event<bool> OnApplicationPause;  // true: going to the background
    Event<bool> OnApplicationFocus;  // false: focus lost
    Event<> OnApplicationQuit;
    void NotifyPause(bool paused) { OnApplicationPause.Invoke(paused); }
    void NotifyFocus(bool focused) { OnApplicationFocus.Invoke(focused); }
    void NotifyQuit() { OnApplicationQuit.Invoke(); }
    // The game cannot go on (start-up found no content...): the app ends its run with
    // this exit code instead of 0. A window stays up so the player can read why.
    void SetExitCode(int code) { exitCode_ = code; }
    int ExitCode() const { return exitCode_; }

    size_t LiveComponentCount() const { return live_.size() - liveHoles_; }

  private:
    friend class Component;
    friend class GameObject;

    struct SceneOp {
        bool load = true;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> op;
    };

    void AddLive(Component* c);
    void RemoveLive(Component* c);
    void CompactLive();
    void QueueStart(Component* c);
    void RunStarts();
    void ProcessSceneOps();
    void LoadNow(const SceneOp& op);
    void UnloadNow(Scene* scene);
    void FlushDestroys();
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    void TearDownScene(Scene& scene);
    Scene* TargetScene();

    // First member: destroyed last, so scene teardown still finds the managers.
    RuntimeRegistry registry_;
    Clock clock_;
    int exitCode_ = 0;
    RoutineScheduler routines_{clock_};
    std::vector<FrameStage*> stages_;
    MainThreadDispatcher dispatcher_;
    Input input_;
    EventSystem events_;
    RenderList* renderList_ = nullptr;

    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<SceneOp> sceneOps_;

    std::vector<Component*> live_;
    size_t liveHoles_ = 0;
    int walking_ = 0;
    std::vector<Handle<Component>> startQueue_;
    std::vector<ObjectId> destroyQueue_;

    Runtime* previous_ = nullptr;
};

}  // namespace engine
