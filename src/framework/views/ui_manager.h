#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/class_event.h"
#include "engine/core/event.h"
#include "engine/core/event_subscriptions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"
#include "framework/views/base_ui_view.h"
#include "framework/views/interaction_lock.h"
#include "framework/views/ui_layer.h"
#include "framework/views/view_load.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Korvane {

// Opens and closes every screen and popup by view identifier. Views are made from the
// templates of the ViewRegistry under one of four layer containers (drawn in layer
// order), kept hidden in a per-identifier cache when closed so the next opening only
// shows them again, and tracked per layer in opening order (the last one is the layer's
// current view). The manager also holds the touch lock and forwards the back key to the
// topmost view.
//
// "Search order" below: layers from Background to AlwaysOnTop, and within a layer from
// the first opened view to the last. Identifiers compare as exact strings.
//
// Main thread only. Views may open and close views from their hooks; lists handed out
// are copies.
class UIManager : public SingletonMono<UIManager> {
  public:
    using ViewCallback = std::function<void(BaseUIView*)>;
    using ViewList = std::vector<BaseUIView*>;

    static inline engine::ClassEvent<BaseUIView*> OnOpenedView;
    static inline engine::ClassEvent<BaseUIView*> OnClosedView;

    // Keys and buttons pressed within this long of the last checked one are ignored.
    static constexpr double BACK_KEY_INTERVAL = 0.15;

    // --- opening --------------------------------------------------------------------
    // Caches an instance if none is hidden, then shows it. Empty (with an error line)
    // when the identifier has no template. `onOpened` runs after the view's OnOpen.
    BaseUIView* Open(const std::string& identifier, const ViewCallback& onOpened = {});
    template <class T>
    T* Open(const std::string& identifier, const std::function<void(T*)>& onOpened = {}) {
        return Cast<T>(identifier, Open(identifier, Adapt(identifier, onOpened)));
    }
    // The same, with the template made on a later frame; `controlInteract` locks touches
    // meanwhile.
    std::shared_ptr<ViewLoad> OpenAsync(const std::string& identifier,
                                        const ViewCallback& onOpened = {},
                                        bool controlInteract = false);

    // Makes one hidden instance if the identifier has none cached (or always, when
    // forced). True when an instance was made.
    bool TryCacheView(const std::string& identifier, bool forceCacheMultiple = false);
    std::shared_ptr<ViewLoad> TryCacheViewAsync(const std::string& identifier,
                                                bool forceCacheMultiple = false);
    // Shows the most recently cached instance; empty when none is cached.
    BaseUIView* OpenViewFromCached(const std::string& identifier,
                                   const ViewCallback& onOpened = {});
    template <class T>
    T* OpenViewFromCached(const std::string& identifier,
                          const std::function<void(T*)>& onOpened = {}) {
        return Cast<T>(identifier, OpenViewFromCached(identifier, Adapt(identifier, onOpened)));
    }

    // --- closing --------------------------------------------------------------------
    // False when the view is not open. Runs its OnClose, then hides and caches it, or
    // with `destroy` frees it at the end of the frame.
    bool Close(BaseUIView* view, bool destroy = false);
    // Closes the first open view with the identifier (search order).
    bool Close(const std::string& identifier, bool destroy = false);
    void CloseCurrentInLayer(EUILayer layer, bool destroy = false);
    // Close every match (search order) that is not in `ignoreList`.
    void CloseAll(const std::string& identifier, bool destroy = false,
                  const ViewList& ignoreList = {});
    void CloseAllInLayer(EUILayer layer, bool destroy = false, const ViewList& ignoreList = {});
    // Frees the views marked CanDestroy: open ones are closed with destroy (OnClose and
    // OnClosedView run); a cache stack goes whole when its top instance is marked, and is
    // kept whole otherwise. Cached ones go without OnClose or the event.
    void DestroyAllViewCanDestroy(bool includeOpened, bool includeCached);

    // --- queries --------------------------------------------------------------------
    bool IsSpecificViewShown(const std::string& identifier, BaseUIView*& view) const;
    bool IsSpecificViewShown(const std::string& identifier) const;
    bool IsPopupShown() const;
    ViewList GetOpenedViewsWithIdentifier(const std::string& identifier) const;
    ViewList GetAllOpenedViews() const;
    ViewList GetOpenedViewsInLayer(EUILayer layer) const;
    // The current view of the highest layer at or below `topLayer` that has one.
    BaseUIView* GetCurrentView(EUILayer topLayer = EUILayer::AlwaysOnTop) const;
    BaseUIView* GetCurrentViewInLayer(EUILayer layer) const;
    // Hidden instances waiting for reuse.
    size_t CachedCount(const std::string& identifier) const;

    // --- touch lock -----------------------------------------------------------------
    // While anyone holds the lock no view (and nothing else) receives touches. The same
    // holder may lock several times; a null holder is lifted by any release made while
    // nobody holds the lock.
    void DisableInteract(const engine::Object* holder);
    void EnableInteract(const engine::Object* holder, bool force = false);
    // True while views can be touched.
    bool CanInteract() const { return !_interactLock.IsLocked(); }

    bool IsPointerOverUIObject() const;

    // --- platform dialogs -----------------------------------------------------------
    // A dialog with one button; `callback` runs when it is pressed.
    void OpenSystemPopupInfo(const std::string& title, const std::string& message,
                             const std::string& ok, std::function<void()> callback = {});
    // Two buttons: `callback(true)` for yes, `callback(false)` for no.
    void OpenSystemPopupConfirm(const std::string& title, const std::string& message,
                                const std::string& yes, const std::string& no,
                                std::function<void(bool)> callback = {});

    // --- layout ---------------------------------------------------------------------
    engine::Canvas* RootCanvas() const;
    engine::GameObject* LayerContainer(EUILayer layer) const;
    // Lays the views out on a canvas of this size (the reference canvas widened to the
    // screen's shape, see ExpandedCanvasSize). Done each frame from the app's screen.
    void SetCanvasSize(engine::Vec2 size);
    // Off: the canvas keeps the size set above whatever the app's screen is (pictures
    // taken on off-screen targets of other shapes).
    void FollowAppScreen(bool follow) { _followAppScreen = follow; }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    using ViewHandle = engine::Handle<BaseUIView>;
    using ViewStack = std::vector<ViewHandle>;

    template <class T>
    ViewCallback Adapt(const std::string& identifier, const std::function<void(T*)>& onOpened) {
        if (!onOpened) {
            return {};
        }
        return [identifier, onOpened](BaseUIView* view) {
            if (T* typed = Cast<T>(identifier, view)) {
                onOpened(typed);
            }
        };
    }
    template <class T>
    static T* Cast(const std::string& identifier, BaseUIView* view) {
        T* typed = dynamic_cast<T*>(view);
        if (view && !typed) {
            ReportWrongType(identifier);
        }
        return typed;
    }
    static void ReportWrongType(const std::string& identifier);

    void CreateLayers();
    BaseUIView* Instantiate(const std::string& identifier);
    ViewStack& CacheOf(const std::string& identifier);
    std::vector<ViewHandle>& OpenListOf(EUILayer layer) { return _openedView[LayerIndex(layer)]; }
    // Open views in search order (living ones only), optionally filtered.
    ViewList Collect(const std::function<bool(const BaseUIView&)>& keep) const;
    void CloseEach(const ViewList& views, bool destroy, const ViewList& ignoreList);
    void ApplyInteractLock();
    void FitCanvasToApp();
    void CheckBackKey();

    static engine::Routine LoadRoutine(engine::Handle<UIManager> manager,
                                       std::shared_ptr<ViewLoad> load, std::string identifier,
                                       bool forceCacheMultiple, bool open, ViewCallback onOpened,
                                       bool controlInteract);

    engine::Handle<engine::Canvas> _rootCanvas;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    tsl::ordered_map<std::string, ViewStack> _cachedView;
    std::array<std::vector<ViewHandle>, ALL_UI_LAYERS.size()> _openedView;
    std::array<engine::Handle<engine::GameObject>, ALL_UI_LAYERS.size()> _layerRectTfDict;
    double _nextCheckTime = 0.0;
    InteractionLock _interactLock;
    bool _hasFocus = true;
    bool _followAppScreen = true;
    engine::EventSubscriptions _appEvents;  // the runtime's focus changes
};

// The reference canvas (1080x1920) grown along one axis to the screen's shape: a taller
// screen gets a taller canvas, a wider one a wider canvas; widths on a tall phone and
// heights on a tablet stay as authored.
engine::Vec2 ExpandedCanvasSize(engine::Vec2 screenSize);

}  // namespace Korvane
