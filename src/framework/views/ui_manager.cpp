/*
 * Creates views from registered templates and moves them between a stack of hidden instances per
 * identifier and a list of open ones per layer. Opening takes an instance from the stack, making
 * one first if there is none; closing puts it back or destroys it. Hooks and listeners run in the
 * middle of these moves and may open or close other views, so the code looks entries up again
 * after such calls and holds views by handle. The manager also fits the canvas to the screen,
 * keeps the touch lock and passes on the back key.
 */
#include "framework/views/ui_manager.h"

#include <algorithm>

#include "engine/app/app.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/render/render_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycaster.h"
#include "framework/views/system_dialog.h"
#include "framework/views/view_registry.h"

namespace Korvane {
namespace {

// A view whose destruction has been requested still has an object for a while, but counts as gone
// from here on.
bool IsLiving(const BaseUIView* view) {
    return view && !view->gameObject()->IsDestroyRequested();
}

template <class Handles>
void DropDead(Handles& handles) {
    std::erase_if(handles, [](const auto& h) { return !IsLiving(h.Get()); });
}

// "Popup/SettingPopup" -> "SettingPopup": the name of the view's object.
std::string ObjectNameFor(const std::string& identifier) {
    const size_t slash = identifier.find_last_of('/');
    return slash == std::string::npos ? identifier : identifier.substr(slash + 1);
}

bool Contains(const UIManager::ViewList& views, const BaseUIView* view) {
    return std::find(views.begin(), views.end(), view) != views.end();
}

}  // namespace

// Grows one side of the reference size to match the screen's shape, so neither side gets smaller
// than the reference. Were the reference 1000 x 2000, a 500 x 1500 screen (aspect 3, above 2)
// would give 1000 x 3000, and a 1000 x 1000 screen (aspect 1) 2000 x 2000. A screen without area
// gives the reference itself, which also avoids dividing by zero.
engine::Vec2 ExpandedCanvasSize(engine::Vec2 screenSize) {
    const engine::Vec2 reference = engine::Canvas::REFERENCE_SIZE;
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return reference;
    }
    const float screenAspect = screenSize.y / screenSize.x;
    const float referenceAspect = reference.y / reference.x;
    if (screenAspect > referenceAspect) {
        return {reference.x, reference.x * screenAspect};
    }
    return {reference.y / screenAspect, reference.y};
}

// --- creation -----------------------------------------------------------------------

void UIManager::Awake() {
    SingletonMono<UIManager>::Awake();
    if (I() != this) {
        return;  // a duplicate, already on its way out
    }
    engine::GameObject* self = gameObject();
    if (!self->GetComponent<engine::RectTransform>()) {
        self->AddComponent<engine::RectTransform>();
    }
    engine::Canvas* canvas = self->GetComponent<engine::Canvas>();
    _rootCanvas = canvas ? canvas : self->AddComponent<engine::Canvas>();
    CreateLayers();
    engine::CanvasGroup* group = self->GetComponent<engine::CanvasGroup>();
    _canvasGroup = group ? group : self->AddComponent<engine::CanvasGroup>();
    // Registered here so that the system popup calls find their template; the toast registers its
    // own when it is first shown.
    RegisterSystemDialog();

    engine::Runtime* rt = engine::Runtime::Current();
    // The lambda holds a bare pointer to this manager, so OnDestroy has to clear the subscription.
    // CheckBackKey reads the flag.
    _appEvents.Add(rt->OnApplicationFocus, [this](bool focused) { _hasFocus = focused; });
    FitCanvasToApp();
}

void UIManager::CreateLayers() {
    engine::Runtime* rt = engine::Runtime::Current();
    for (EUILayer layer : ALL_UI_LAYERS) {
        engine::GameObject* container =
            rt->CreateGameObject(std::string(UILayerName(layer)), gameObject());
        container->SetLayer(gameObject()->layer());
        container->AddComponent<engine::RectTransform>()->StretchToParent();
        auto* canvas = container->AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSorting(SortingLayerOf(layer));
        container->AddComponent<engine::UiRaycaster>();
        // The enumerator values serve as array indices, so they must stay 0 to 3 without gaps.
        _layerRectTfDict[LayerIndex(layer)] = container;
        OpenListOf(layer).clear();
    }
}

void UIManager::OnDestroy() {
    // A duplicate never took the singleton's place, so its end must not switch events back on
    // while the real manager holds a lock.
    if (I() == this) {
        _appEvents.Clear();
        if (engine::Runtime* rt = engine::Runtime::Current()) {
            // A lock must not outlive the views it protected.
            if (_interactLock.IsLocked()) {
                rt->events().enabled = true;
            }
        }
    }
    SingletonMono<UIManager>::OnDestroy();
}

engine::Canvas* UIManager::RootCanvas() const {
    return _rootCanvas.Get();
}

engine::GameObject* UIManager::LayerContainer(EUILayer layer) const {
    return _layerRectTfDict[LayerIndex(layer)].Get();
}

void UIManager::SetCanvasSize(engine::Vec2 size) {
    if (engine::Canvas* canvas = _rootCanvas.Get()) {
        canvas->SetSize(size);
    }
}

void UIManager::FitCanvasToApp() {
    engine::App* app = engine::App::Current();
    // Without an app, or with following turned off, the canvas keeps the size it was last given.
    if (!app || !_followAppScreen) {
        return;
    }
    engine::RenderDevice& device = app->Device();
    const engine::Vec2 wanted = ExpandedCanvasSize(device.Mapping().outputSize);
    // This runs on every update, so the device is told only when the size really changes.
    if (device.Mapping().canvasSize.x != wanted.x || device.Mapping().canvasSize.y != wanted.y) {
        device.SetCanvasSize(wanted);
    }
    SetCanvasSize(wanted);
}

// --- caching and opening --------------------------------------------------------------

UIManager::ViewStack& UIManager::CacheOf(const std::string& identifier) {
    // Asking for an unknown identifier adds an empty stack. The returned reference lasts only
    // until the map grows, so do not keep it across a call that may cache another identifier.
    ViewStack& stack = _cachedView[identifier];
    DropDead(stack);
    return stack;
}

BaseUIView* UIManager::Instantiate(const std::string& identifier) {
    const ViewTemplate* view = ViewRegistry::I()->Find(identifier);
    if (!view) {
        engine::Log::Error("UIManager: no view template \"", identifier, "\"");
        return nullptr;
    }
    engine::GameObject* container = LayerContainer(view->layer);
    if (!container) {
        engine::Log::Error("UIManager: no layer container for \"", identifier, "\"");
        return nullptr;
    }
    engine::Runtime* rt = engine::Runtime::Current();
    engine::GameObject* root = rt->CreateGameObject(ObjectNameFor(identifier), container);
    // Built hidden: nothing of the view wakes up before its first opening.
    root->SetActive(false);
    root->SetLayer(container->layer());
    root->AddComponent<engine::RectTransform>()->StretchToParent();
    BaseUIView* made = view->build(*root);
    // The rest of the manager shows, hides and destroys a view through its own object, so a view
    // placed on a child would leave the root behind. The half-built root is destroyed as a whole.
    if (!made || made->gameObject() != root) {
        engine::Log::Error("UIManager: the template \"", identifier,
                           "\" did not put its view on the root object");
        rt->Destroy(root);
        return nullptr;
    }
    // Set after the build function has run: inside it, Identifier() is still empty and UILayer()
    // still says Menu.
    made->_identifier = identifier;
    made->_uiLayer = view->layer;
    return made;
}

// Returns true only if a new instance was made. False means either that one was cached already or
// that creation failed, so callers check the cache itself to learn whether there is something to
// open.
bool UIManager::TryCacheView(const std::string& identifier, bool forceCacheMultiple) {
    ViewStack& stack = CacheOf(identifier);
    if (!stack.empty() && !forceCacheMultiple) {
        return false;
    }
    BaseUIView* view = Instantiate(identifier);
    if (!view) {
        return false;
    }
    // Instantiate may have grown the cache map (a template that caches other views).
    CacheOf(identifier).push_back(view);
    return true;
}

BaseUIView* UIManager::Open(const std::string& identifier, const ViewCallback& onOpened) {
    TryCacheView(identifier, false);
    return OpenViewFromCached(identifier, onOpened);
}

BaseUIView* UIManager::OpenViewFromCached(const std::string& identifier,
                                          const ViewCallback& onOpened) {
    ViewStack& stack = CacheOf(identifier);
    if (stack.empty()) {
        return nullptr;
    }
    // The instance cached last is reused first. It leaves the stack before any hook runs, so an
    // OnOpen that opens the same identifier cannot get this instance again.
    BaseUIView* view = stack.back().Get();
    stack.pop_back();
    engine::GameObject* go = view->gameObject();
    go->SetActive(true);
    go->SetAsLastSibling();
    // The view joins the open list only after OnOpen. Until then the queries do not report it, and
    // a Close call made inside the hook does not find it and returns false.
    view->OnOpen();
    // OnOpen may have asked for the view's destruction; such a view is neither listed nor
    // announced.
    if (!IsLiving(view)) {
        return nullptr;
    }
    OpenListOf(view->UILayer()).push_back(view);
    if (onOpened) {
        // The opener fills the view with its data before the general event goes out, so listeners
        // see it already filled.
        onOpened(view);
    }
    OnOpenedView.Invoke(view);
    return view;
}

std::shared_ptr<ViewLoad> UIManager::OpenAsync(const std::string& identifier,
                                               const ViewCallback& onOpened, bool controlInteract) {
    auto load = std::make_shared<ViewLoad>();
    // The load is returned while the routine is still waiting, and its result arrives through
    // Finish. A load that only caches finishes with a null view even when it succeeds.
    StartRoutine(LoadRoutine(this, load, identifier, false, true, onOpened, controlInteract));
    return load;
}

std::shared_ptr<ViewLoad> UIManager::TryCacheViewAsync(const std::string& identifier,
                                                       bool forceCacheMultiple) {
    auto load = std::make_shared<ViewLoad>();
    StartRoutine(LoadRoutine(this, load, identifier, forceCacheMultiple, false, {}, false));
    return load;
}

// The identifier and callback are taken by value because the routine resumes a frame later, when
// the caller's own strings and functions may no longer exist.
engine::Routine UIManager::LoadRoutine(engine::Handle<UIManager> manager,
                                       std::shared_ptr<ViewLoad> load, std::string identifier,
                                       bool forceCacheMultiple, bool open, ViewCallback onOpened,
                                       bool controlInteract) {
    // Whatever ends this routine (done, or the manager going away) answers the request
    // and lifts the lock it took.
    struct Settle {
        engine::Handle<UIManager> manager;
        std::shared_ptr<ViewLoad> load;
        bool unlock = false;
        ~Settle() {
            if (!load->IsDone()) {
                // Reached without a result when the routine is dropped during the wait or finds
                // the manager gone, so whoever watches the load is not left waiting.
                load->Finish(false, nullptr);
            }
            if (unlock && manager) {
                manager->EnableInteract(manager.Get(), false);
            }
        }
    } settle{manager, load, false};

    if (controlInteract) {
        manager->DisableInteract(manager.Get());
        settle.unlock = true;
    }
    // Templates are built in code; the load itself is the wait for the next frame.
    co_await engine::NextFrame();
    if (!manager) {
        co_return;
    }
    // Checked after the wait, since other calls may have filled or emptied the stack in the
    // meantime.
    const bool cached = !manager->CacheOf(identifier).empty();
    // The choice is made here, so TryCacheView is told to create without checking again. With a
    // cached instance and no forcing, `made` is false although the view can still open.
    const bool made = (forceCacheMultiple || !cached) && manager->TryCacheView(identifier, true);
    // The lock is lifted before opening, so this load no longer blocks touches while OnOpen and
    // the callback run.
    if (controlInteract) {
        manager->EnableInteract(manager.Get(), false);
        // The manager is the holder for every load, and two loads at once list it twice. A second
        // release from the destructor would remove the other load's entry.
        settle.unlock = false;
    }
    BaseUIView* view = open ? manager->OpenViewFromCached(identifier, onOpened) : nullptr;
    load->Finish(made, view);
}

void UIManager::ReportWrongType(const std::string& identifier) {
    engine::Log::Error("UIManager: the view \"", identifier, "\" is not of the asked type");
}

// --- closing ------------------------------------------------------------------------

bool UIManager::Close(BaseUIView* view, bool destroy) {
    if (!IsLiving(view)) {
        return false;
    }
    auto& list = OpenListOf(view->UILayer());
    // Only listed views can be closed: a cached view, or one still inside its OnOpen, gives false
    // and runs no hook.
    if (std::find(list.begin(), list.end(), view) == list.end()) {
        return false;
    }
    // The view is still active and listed during this hook, so queries still report it, and a
    // nested Close on it runs OnClose again.
    view->OnClose();
    // OnClose may have opened or closed views: look the view up again.
    auto& after = OpenListOf(view->UILayer());
    const auto at = std::find(after.begin(), after.end(), view);
    if (at == after.end()) {
        return true;  // closed meanwhile by its own hook
    }
    after.erase(at);
    engine::GameObject* go = view->gameObject();
    go->SetActive(false);
    if (destroy) {
        engine::Runtime::Current()->Destroy(go);
    } else {
        // Goes on top of its stack, so the next opening of this identifier gets this instance back
        // with its state as it was left.
        CacheOf(view->Identifier()).push_back(view);
    }
    // Sent last, when the view is already off the open list and hidden, and either cached or
    // marked for destruction.
    OnClosedView.Invoke(view);
    return true;
}

bool UIManager::Close(const std::string& identifier, bool destroy) {
    // With several instances open, the one earliest in the open list is closed, not the newest.
    const ViewList matches = GetOpenedViewsWithIdentifier(identifier);
    return !matches.empty() && Close(matches.front(), destroy);
}

void UIManager::CloseCurrentInLayer(EUILayer layer, bool destroy) {
    if (BaseUIView* view = GetCurrentViewInLayer(layer)) {
        Close(view, destroy);
    }
}

void UIManager::CloseEach(const ViewList& views, bool destroy, const ViewList& ignoreList) {
    // Handles: a hook of an earlier view may free a later one.
    std::vector<ViewHandle> handles(views.begin(), views.end());
    for (const ViewHandle& view : handles) {
        // The handle of a freed view gives null here, which Close turns down.
        if (!Contains(ignoreList, view.Get())) {
            Close(view.Get(), destroy);
        }
    }
}

void UIManager::CloseAll(const std::string& identifier, bool destroy, const ViewList& ignoreList) {
    CloseEach(GetOpenedViewsWithIdentifier(identifier), destroy, ignoreList);
}

void UIManager::CloseAllInLayer(EUILayer layer, bool destroy, const ViewList& ignoreList) {
    CloseEach(GetOpenedViewsInLayer(layer), destroy, ignoreList);
}

void UIManager::DestroyAllViewCanDestroy(bool includeOpened, bool includeCached) {
    if (includeOpened) {
        // These are destroyed rather than cached, so the pass over the cache below does not meet
        // them again.
        CloseEach(Collect([](const BaseUIView& v) { return v.CanDestroy(); }), true, {});
    }
    if (!includeCached) {
        return;
    }
    // Gathered first and destroyed after the walk, so that nothing set off by a destruction can
    // change the map while it is being iterated.
    std::vector<ViewHandle> doomed;
    for (auto it = _cachedView.begin(); it != _cachedView.end(); ++it) {
        ViewStack& stack = it.value();
        DropDead(stack);
        // The top instance decides for its whole stack.
        if (stack.empty() || !stack.back()->CanDestroy()) {
            continue;
        }
        doomed.insert(doomed.end(), stack.rbegin(), stack.rend());
        stack.clear();
    }
    engine::Runtime* rt = engine::Runtime::Current();
    for (const ViewHandle& view : doomed) {
        if (view) {
            rt->Destroy(view->gameObject());
        }
    }
}

// --- queries --------------------------------------------------------------------------

UIManager::ViewList UIManager::Collect(const std::function<bool(const BaseUIView&)>& keep) const {
    ViewList views;
    for (const auto& list : _openedView) {
        for (const ViewHandle& handle : list) {
            BaseUIView* view = handle.Get();
            if (IsLiving(view) && (!keep || keep(*view))) {
                views.push_back(view);
            }
        }
    }
    return views;
}

bool UIManager::IsSpecificViewShown(const std::string& identifier, BaseUIView*& view) const {
    const ViewList matches = GetOpenedViewsWithIdentifier(identifier);
    view = matches.empty() ? nullptr : matches.front();
    return view != nullptr;
}

bool UIManager::IsSpecificViewShown(const std::string& identifier) const {
    BaseUIView* ignored = nullptr;
    return IsSpecificViewShown(identifier, ignored);
}

bool UIManager::IsPopupShown() const {
    return !GetOpenedViewsInLayer(EUILayer::Popup).empty();
}

UIManager::ViewList UIManager::GetOpenedViewsWithIdentifier(const std::string& identifier) const {
    return Collect([&](const BaseUIView& v) { return v.Identifier() == identifier; });
}

UIManager::ViewList UIManager::GetAllOpenedViews() const {
    return Collect({});
}

UIManager::ViewList UIManager::GetOpenedViewsInLayer(EUILayer layer) const {
    return Collect([layer](const BaseUIView& v) { return v.UILayer() == layer; });
}

BaseUIView* UIManager::GetCurrentViewInLayer(EUILayer layer) const {
    const auto& list = _openedView[LayerIndex(layer)];
    // Walks from the newest entry back and skips dead ones, which may still be listed because
    // queries do not clean the lists.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (IsLiving(it->Get())) {
            return it->Get();
        }
    }
    return nullptr;
}

BaseUIView* UIManager::GetCurrentView(EUILayer topLayer) const {
    // Goes down layer by layer to Background. Starting from Popup (2) with no popup open, it tries
    // Menu (1) and then Background (0), and returns null if these are empty too.
    for (int layer = static_cast<int>(topLayer); layer >= 0; --layer) {
        if (BaseUIView* view = GetCurrentViewInLayer(static_cast<EUILayer>(layer))) {
            return view;
        }
    }
    return nullptr;
}

size_t UIManager::CachedCount(const std::string& identifier) const {
    // Uses find, not CacheOf, so that a query neither adds an empty stack nor removes dead
    // entries; those are left out of the count instead.
    const auto found = _cachedView.find(identifier);
    if (found == _cachedView.end()) {
        return 0;
    }
    return static_cast<size_t>(
        std::count_if(found->second.begin(), found->second.end(),
                      [](const ViewHandle& h) { return IsLiving(h.Get()); }));
}

bool UIManager::IsPointerOverUIObject() const {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt && engine::IsPointerOverUIObject(*rt);
}

// --- touch lock and back key ------------------------------------------------------------

void UIManager::DisableInteract(const engine::Object* holder) {
    _interactLock.Lock(holder);
    ApplyInteractLock();
}

void UIManager::EnableInteract(const engine::Object* holder, bool force) {
    _interactLock.Release(holder, force);
    ApplyInteractLock();
}

// Sets both switches from the current state instead of flipping them, so it can run after every
// lock change, including one that leaves other holders in place.
void UIManager::ApplyInteractLock() {
    const bool open = CanInteract();
    if (engine::Runtime* rt = engine::Runtime::Current()) {
        rt->events().enabled = open;
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->blocksRaycasts = open;
    }
}

void UIManager::Update() {
    FitCanvasToApp();
    CheckBackKey();
}

void UIManager::CheckBackKey() {
    engine::Runtime* rt = engine::Runtime::Current();
    const engine::Input& input = rt->input();
    // Any press opens the check window, not only the back key; the input reports the
    // pointer and the back key, which are the presses a phone has.
    const bool pressed = input.BackPressedThisFrame() || input.PointerPressedThisFrame();
    if (!CanInteract() || !_hasFocus || !pressed) {
        return;
    }
    // Unscaled time keeps the back key working while the game's time is slowed or stopped.
    const double now = rt->clock().UnscaledTime();
    // A tap uses up the interval too. Were the interval 0.5 s, a tap at 10.0 would set the next
    // check to 10.5, and a back press at 10.3, or at exactly 10.5, would be dropped.
    if (!(_nextCheckTime < now)) {
        return;
    }
    _nextCheckTime = now + BACK_KEY_INTERVAL;
    // Only the topmost view gets the key. One that does not override HandleOnKeyBack still takes
    // the press; it is not passed on to the view below.
    if (BaseUIView* view = GetCurrentView(EUILayer::AlwaysOnTop);
        view && input.BackPressedThisFrame()) {
        view->HandleOnKeyBack();
    }
}

// --- platform dialogs -------------------------------------------------------------------

void UIManager::OpenSystemPopupInfo(const std::string& title, const std::string& message,
                                    const std::string& ok, std::function<void()> callback) {
    // Opening comes first and the texts follow, so the dialog's OnOpen runs before its new content
    // is set. If another dialog is open, this makes a second instance, and each keeps its own
    // callback. When no dialog can be opened, the callback is dropped without being called.
    if (auto* dialog = Open<SystemDialog>(SystemDialog::IDENTIFIER)) {
        dialog->ShowInfo(title, message, ok, std::move(callback));
    }
}

void UIManager::OpenSystemPopupConfirm(const std::string& title, const std::string& message,
                                       const std::string& yes, const std::string& no,
                                       std::function<void(bool)> callback) {
    if (auto* dialog = Open<SystemDialog>(SystemDialog::IDENTIFIER)) {
        dialog->ShowConfirm(title, message, yes, no, std::move(callback));
    }
}

}  // namespace Korvane
