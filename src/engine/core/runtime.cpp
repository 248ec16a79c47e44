/*
 * Runs the game one frame at a time and owns the scenes, the live component list and the queues
 * between them. Calls that load or unload scenes, start components or destroy objects only queue
 * the work, and Frame drains each queue at a fixed point. Hooks may add or remove components while
 * live_ is being walked: removal leaves a null hole, and walking_ holds off compaction so indexes
 * stay put. Scene unloads and the destructor use the same destroy queue, so hooks run before
 * memory is freed.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <exception>

#include "engine/core/current_run.h"
#include "engine/core/guarded_call.h"
#include "engine/log.h"

namespace engine {
namespace {

// Returned by reference so the constructor and destructor can rebind it; null while no runtime
// exists.
Runtime*& CurrentRuntime() {
    static Runtime* current = nullptr;
    return current;
}

// The whole recursion shares one go_on flag, so a false from any depth unwinds every level and
// tells the caller to skip the remaining roots and scenes.
void VisitTree(GameObject& go, const std::function<bool(GameObject&)>& visit, bool& go_on) {
    if (!go_on) {
        return;
    }
    if (!visit(go)) {
        go_on = false;
        return;
    }
    for (const auto& child : go.Children()) {
        VisitTree(*child, visit, go_on);
        if (!go_on) {
            return;
        }
    }
}

}  // namespace

Runtime::Runtime() {
    // Runtimes nest: with A current, making B stores A here, and destroying B makes A current
    // again. They must therefore end in reverse order of creation.
    previous_ = CurrentRuntime();
    CurrentRuntime() = this;
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent_->loaded_ = true;
    auto untitled = std::make_unique<Scene>("Untitled");
    untitled->loaded_ = true;
    active_ = untitled.get();
    scenes_.push_back(std::move(untitled));
    live_.push_back(nullptr);  // index 0 unused: a zero index means "not live"
    // The reserved slot counts as a hole, so an empty list reports 1 - 1 = 0 live components.
    liveHoles_ = 1;
}

Runtime::~Runtime() {
    // The size is read again each turn because an OnDestroy hook that creates a root object with
    // no active scene makes TargetScene append one.
    for (size_t i = 0; i < scenes_.size(); ++i) {
        TearDownScene(*scenes_[i]);
    }
    TearDownScene(*persistent_);
    scenes_.clear();
    persistent_.reset();
    routines_.StopAll();
    // Walks a copy, since a stage may call RemoveStage from its Stop.
    for (FrameStage* stage : std::vector<FrameStage*>(stages_)) {
        stage->Stop();
    }
    // Still current: a manager's destructor may look up another one.
    registry_.Clear();
    CurrentRuntime() = previous_;
}

// Stages are borrowed, not owned: one must be removed before it is destroyed, or the next frame
// steps a dangling pointer.
void Runtime::AddStage(FrameStage* stage) {
    stages_.push_back(stage);
}

void Runtime::RemoveStage(FrameStage* stage) {
    std::erase(stages_, stage);
}

Runtime* Runtime::Current() {
    return CurrentRuntime();
}

RuntimeRegistry* CurrentRegistry() {
    Runtime* runtime = CurrentRuntime();
    return runtime ? &runtime->registry() : nullptr;
}

namespace CurrentRun {

// These forwarders dereference Current() without a check, so a runtime must exist before they are
// called.
Clock& clock() {
    return Runtime::Current()->clock();
}
Input& input() {
    return Runtime::Current()->input();
}
EventSystem& events() {
    return Runtime::Current()->events();
}
RoutineScheduler& routines() {
    return Runtime::Current()->routines();
}
MainThreadDispatcher& dispatcher() {
    return Runtime::Current()->dispatcher();
}
GameObject* CreateGameObject(std::string name, GameObject* parent) {
    return Runtime::Current()->CreateGameObject(std::move(name), parent);
}
void Destroy(GameObject* object) {
    Runtime::Current()->Destroy(object);
}
void Destroy(Component* component) {
    Runtime::Current()->Destroy(component);
}

}  // namespace CurrentRun

// --- frame -----------------------------------------------------------------------

void Runtime::Frame(double realDelta, const std::function<void(Input&)>& feedInput,
                    const std::function<void()>& draw) {
    // The clock moves first, so whatever reads it below, such as the stage deltas, sees this
    // frame's time.
    clock_.Advance(realDelta);
    input_.BeginFrame();
    if (feedInput) {
        feedInput(input_);
    }
    events_.Process(input_);
    dispatcher_.Drain();
    // Scene changes come before the starts, so components queued by a scene builder can start and
    // update in this same frame.
    ProcessSceneOps();
    RunStarts();

    ++walking_;
    // Taken once, so components added by an Update wait. With a size of 5 the walk covers 1 to 4,
    // and one appended at index 5 is left out here and in LateUpdate.
    const size_t count = live_.size();
    for (size_t i = 1; i < count; ++i) {
        if (Component* c = live_[i]; c && c->started_) {
            GuardedCall("Update", [c] { c->Update(); });
        }
    }
    --walking_;

    routines_.Tick();

    ++walking_;
    // Outside the walks live_ may be compacted, hence the bound on its present size; count still
    // keeps out components added since Update began.
    for (size_t i = 1; i < live_.size() && i < count; ++i) {
        if (Component* c = live_[i]; c && c->started_) {
            GuardedCall("LateUpdate", [c] { c->LateUpdate(); });
        }
    }
    --walking_;

    for (FrameStage* stage : std::vector<FrameStage*>(stages_)) {
        // A stage removed by an earlier one is still in the copy, so it is looked up in the real
        // list before it is stepped.
        if (std::find(stages_.begin(), stages_.end(), stage) != stages_.end()) {
            stage->Step(clock_.DeltaTime(), clock_.UnscaledDeltaTime());
        }
    }

    if (renderList_) {
        ++walking_;
        // Unlike the walks above, this one has no fixed count and does not ask for started_, so a
        // component added during the frame is already rendered in it.
        for (size_t i = 1; i < live_.size(); ++i) {
            if (Component* c = live_[i]) {
                GuardedCall("Render", [c, this] { c->Render(*renderList_); });
            }
        }
        --walking_;
    }
    if (draw) {
        GuardedCall("Draw", [&draw] { draw(); });
    }

    // End-of-frame routines run before the flush, so they can still read objects marked for
    // destruction, and destroys they request happen this frame. Compaction comes last to take in
    // the holes the flush left.
    routines_.TickEndOfFrame();
    FlushDestroys();
    CompactLive();
}

void Runtime::Advance(int count, double delta) {
    for (int i = 0; i < count; ++i) {
        Frame(delta);
    }
}

// --- live components ---------------------------------------------------------------

void Runtime::AddLive(Component* c) {
    // The component keeps its own index so that RemoveLive can clear the slot without a search.
    c->liveIndex_ = static_cast<int32_t>(live_.size());
    live_.push_back(c);
}

void Runtime::RemoveLive(Component* c) {
    // Covers both 0 and -1, so a second removal does not count the same hole twice.
    if (c->liveIndex_ <= 0) {
        return;
    }
    live_[c->liveIndex_] = nullptr;
    c->liveIndex_ = -1;
    ++liveHoles_;
}

void Runtime::CompactLive() {
    // Compacts only when at least a quarter of the slots are holes: with 100 slots, 24 holes give
    // 96 and return, while 25 give 100 and go on.
    if (walking_ > 0 || liveHoles_ * 4 < live_.size()) {
        return;
    }
    size_t out = 1;
    for (size_t i = 1; i < live_.size(); ++i) {
        if (Component* c = live_[i]) {
            // Survivors keep their relative order, and with it their update order; each stored
            // index must follow its component or RemoveLive would clear another's slot.
            c->liveIndex_ = static_cast<int32_t>(out);
            live_[out++] = c;
        }
    }
    live_.resize(out);
    liveHoles_ = 1;
}

void Runtime::QueueStart(Component* c) {
    // Held by handle, since the component may be destroyed before its turn comes.
    startQueue_.emplace_back(c);
}

void Runtime::RunStarts() {
    // Start hooks may enable more components: those start in this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (c && !c->started_ && c->IsActiveAndEnabled()) {
            // Set before the call, so a duplicate queue entry is skipped and a Start that throws
            // is not tried again.
            c->started_ = true;
            GuardedCall("Start", [c] { c->Start(); });
        }
    }
    // A component disabled before its first frame is queued again by its next enable.
    std::vector<Handle<Component>> remaining;
    for (const auto& h : startQueue_) {
        // Keeps only components still marked live_ that were not ready on their turn; started and
        // vanished ones drop out.
        if (Component* c = h.Get(); c && !c->started_ && c->live_) {
            remaining.push_back(h);
        }
    }
    startQueue_.swap(remaining);
}

// --- objects -----------------------------------------------------------------------

Scene* Runtime::TargetScene() {
    // The scene being built wins over the active one, so an additive load fills its own scene.
    if (building_) {
        return building_;
    }
    if (!active_) {
        auto untitled = std::make_unique<Scene>("Untitled");
        untitled->loaded_ = true;
        active_ = untitled.get();
        scenes_.push_back(std::move(untitled));
    }
    return active_;
}

GameObject* Runtime::CreateGameObject(std::string name, GameObject* parent) {
    Scene* scene = parent ? parent->scene() : TargetScene();
    auto owned = std::make_unique<GameObject>(std::move(name), scene);
    GameObject* go = owned.get();
    if (parent) {
        go->parent_ = parent;
        // A child made under an inactive parent begins inactive too.
        go->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        scene->roots_.push_back(std::move(owned));
    }
    return go;
}

void Runtime::Destroy(GameObject* object) {
    if (!object || object->destroyRequested_) {
        return;
    }
    object->destroyRequested_ = true;
    // Queues the id, not the pointer: if a parent and then its child are queued, freeing the
    // parent frees the child, and the child's id must be resolved again before use.
    destroyQueue_.push_back(object->Id());
}

void Runtime::Destroy(Component* component) {
    if (!component || component->destroyRequested_) {
        return;
    }
    component->destroyRequested_ = true;
    destroyQueue_.push_back(component->Id());
}

void Runtime::FlushDestroys() {
    // OnDestroy hooks may destroy more: loop until nothing is left.
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> batch;
        // Swapping empties the queue first, so hooks can append to it without disturbing the loop
        // over batch.
        batch.swap(destroyQueue_);
        for (ObjectId id : batch) {
            Object* o = Object::Resolve(id);
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyNow(c);
            }
        }
    }
}

void Runtime::DestroyNow(GameObject* object) {
    // The subtree is listed up front, parents before children, and all its destroy hooks run
    // before any of it is freed.
    std::vector<GameObject*> subtree;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        subtree.push_back(g);
        for (const auto& child : g->children_) {
            collect(child.get());
        }
    };
    collect(object);
    for (GameObject* g : subtree) {
        // Marks descendants as well, so a hook that calls Destroy on one of them queues nothing.
        g->destroyRequested_ = true;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            g->components_[i]->RunDestroy();
        }
    }
    std::unique_ptr<GameObject> owned = object->DetachFromOwner();
    owned.reset();
}

void Runtime::DestroyNow(Component* component) {
    component->RunDestroy();
    GameObject* owner = component->owner_;
    if (!owner) {
        return;
    }
    auto& list = owner->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            // Moved out before the erase, so the component's destructor runs when the owner's list
            // is consistent again.
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            return;
        }
    }
}

void Runtime::TearDownScene(Scene& scene) {
    for (const auto& root : scene.roots_) {
        // Destroy only queues, so roots_ does not change under this loop. The flush also carries
        // out destroys already pending in other scenes.
        Destroy(root.get());
    }
    FlushDestroys();
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (!object) {
        return;
    }
    // Only roots are held by a scene, so the whole tree above the object moves with it.
    GameObject* root = object;
    while (root->parent_) {
        root = root->parent_;
    }
    if (root->scene_ == persistent_.get()) {
        return;
    }
    std::unique_ptr<GameObject> owned = root->DetachFromOwner();
    if (!owned) {
        return;
    }
    root->MoveToScene(persistent_.get());
    persistent_->roots_.push_back(std::move(owned));
}

bool Runtime::IsPersistent(const GameObject* object) const {
    return object && object->scene() == persistent_.get();
}

void Runtime::ForEachObject(const std::function<bool(GameObject&)>& visit) const {
    bool goOn = true;
    auto walkScene = [&](const Scene& scene) {
        // Visitors may create objects: walk a snapshot of the roots.
        std::vector<Handle<GameObject>> roots;
        for (const auto& r : scene.roots_) {
            roots.emplace_back(r.get());
        }
        for (const auto& h : roots) {
            if (GameObject* g = h.Get()) {
                VisitTree(*g, visit, goOn);
            }
            if (!goOn) {
                return;
            }
        }
    };
    walkScene(*persistent_);
    for (const auto& scene : scenes_) {
        if (!goOn) {
            return;
        }
        walkScene(*scene);
    }
}

// --- scenes ------------------------------------------------------------------------

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

bool Runtime::IsSceneRegistered(const std::string& name) const {
    return builders_.contains(name);
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode) {
    // Checking here ensures that LoadNow finds a builder; its map lookup would otherwise insert an
    // empty one.
    if (!IsSceneRegistered(name)) {
        Log::Error("Scene '", name, "' couldn't be loaded: no such scene");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    sceneOps_.push_back(SceneOp{true, name, mode, op});
    return op;
}

std::shared_ptr<AsyncOperation> Runtime::UnloadSceneAsync(const std::string& name) {
    if (!GetSceneByName(name)) {
        Log::Error("Scene '", name, "' couldn't be unloaded: it is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // The mode is ignored for unloads.
    sceneOps_.push_back(SceneOp{false, name, LoadSceneMode::Additive, op});
    return op;
}

// When one name is loaded twice, the earlier load is found.
Scene* Runtime::GetSceneByName(const std::string& name) const {
    for (const auto& scene : scenes_) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

bool Runtime::SetActiveScene(Scene* scene) {
    // Compares addresses without dereferencing, so null, an unloaded scene or the persistent scene
    // gives false and leaves active_ as it was.
    for (const auto& s : scenes_) {
        if (s.get() == scene) {
            active_ = scene;
            return true;
        }
    }
    return false;
}

std::vector<Scene*> Runtime::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) {
        out.push_back(s.get());
    }
    return out;
}

void Runtime::ProcessSceneOps() {
    std::vector<SceneOp> ops;
    // Operations requested by a builder or hook go to the emptied queue and wait for the next
    // frame.
    ops.swap(sceneOps_);
    for (const SceneOp& op : ops) {
        if (op.load) {
            // An unload looks its scene up again because an earlier operation may have removed it;
            // the operation is still marked done.
            LoadNow(op);
        } else if (Scene* scene = GetSceneByName(op.name)) {
            UnloadNow(scene);
        }
        op.op->isDone = true;
    }
}

void Runtime::LoadNow(const SceneOp& op) {
    if (op.mode == LoadSceneMode::Single) {
        // The persistent scene is not in scenes_, so its objects survive this loop.
        while (!scenes_.empty()) {
            UnloadNow(scenes_.back().get());
        }
    }
    auto scene = std::make_unique<Scene>(op.name);
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    if (op.mode == LoadSceneMode::Single || !active_) {
        active_ = raw;
    }
    building_ = raw;
    // The guard catches a throwing builder, so building_ is always cleared and later objects do
    // not land in this scene by mistake.
    GuardedCall("Scene builder", [&] { builders_[op.name](*raw); });
    building_ = nullptr;
    raw->loaded_ = true;
}

void Runtime::UnloadNow(Scene* scene) {
    // Hooks run while the scene is still listed, so they can look it up by name.
    TearDownScene(*scene);
    scene->loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [scene](const auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) {
        return;
    }
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (active_ == scene) {
        // Falls back to the oldest scene left: with A and B loaded and B active, unloading B
        // activates A. With none left, TargetScene makes one on demand.
        active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    }
}

}  // namespace engine
