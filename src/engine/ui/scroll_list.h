#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/pointer_events.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class ScrollList;

// One recycled cell of a scroll list. Derive to hold the cell's widgets and fill them
// in the delegate's GetCellView.
class ScrollCellView : public Component {
  public:
    // Cells are recycled only into cells of the same identifier.
    std::string cellIdentifier;
    int DataIndex() const { return dataIndex_; }
    int CellIndex() const { return cellIndex_; }

  private:
    friend class ScrollList;
    int dataIndex_ = -1;
    int cellIndex_ = -1;
};

// What a scroll list asks about its data. Implement on a component.
class IScrollListDelegate {
  public:
    virtual ~IScrollListDelegate() = default;
    virtual int GetNumberOfCells(ScrollList& list) = 0;
    // Length of a cell along the scroll axis, canvas pixels.
    virtual float GetCellViewSize(ScrollList& list, int dataIndex) = 0;
    // The cell to show data `dataIndex`: take one with ScrollList::GetCellView and fill it.
    virtual ScrollCellView* GetCellView(ScrollList& list, int dataIndex, int cellIndex) = 0;
};

enum class ScrollDirection { Vertical, Horizontal };

// A virtualised list: only the cells that overlap the viewport exist as shown instances;
// cells that scroll out are hidden and handed back out for the next data that scrolls
// in. Dragging scrolls it (with optional inertia); it can jump to a cell at once or with
// a tween. Its object is the viewport: drawing and touches are cut to its rectangle.
//
// Position 0 shows the first cell at the viewport's start (left or top); positions are
// clamped to the content.
class ScrollList : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    using CellFactory = std::function<ScrollCellView*(GameObject& container)>;

    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    float spacing = 0.0f;
    float paddingStart = 0.0f;
    float paddingEnd = 0.0f;
    bool inertia = true;
    // Share of velocity kept after one second of coasting.
    float decelerationRate = 0.135f;
    // Canvas units one wheel notch scrolls (along the list's own axis: the vertical wheel
    // for a vertical list, the sideways one for a horizontal list).
    float wheelStep = 160.0f;

    Event<const PointerEventData&> onBeginDrag;
    Event<const PointerEventData&> onEndDrag;
    Event<float> onScrolled;  // the new position

    template <class T>
    void SetDelegate(T* delegate) {
        static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<IScrollListDelegate, T>,
                      "a scroll list delegate is a component implementing IScrollListDelegate");
        delegate_ = static_cast<Component*>(delegate);
    }

    // Asks the delegate for the cells again and shows them from `scrollPositionFactor`
    // (0 the start, 1 the end).
    void ReloadData(float scrollPositionFactor = 0.0f);
    // Refills the shown cells without moving (data changed, same count).
    void RefreshActiveCellViews();

    // A hidden cell of `identifier` to reuse, or a new one made by `create` under the
    // list's content.
    ScrollCellView* GetCellView(const std::string& identifier, const CellFactory& create);

    // Puts cell `dataIndex` at the viewport: `scrollerOffset` (0..1 of the viewport) and
    // `cellOffset` (0..1 of the cell) are the points that meet. With a tween time the list
    // glides there; `onComplete` runs when it arrives (at once without a tween).
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f,
                         double tweenTime = 0.0, Ease ease = Ease::OutCubic,
                         std::function<void()> onComplete = {});
    bool IsTweening() const;

    float ScrollPosition() const { return position_; }
    void SetScrollPosition(float position);
    // Largest position: the content's length beyond the viewport.
    float ScrollSize() const;
    float ViewportLength() const;

    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
    // The range of data shown (overlapping the viewport); -1 when empty.
    int FirstVisibleDataIndex() const { return firstVisible_; }
    int LastVisibleDataIndex() const { return lastVisible_; }
    ScrollCellView* GetCellViewAtDataIndex(int dataIndex) const;
    int ActiveCellCount() const { return static_cast<int>(active_.size()); }
    // Every instance the list owns, shown or waiting for reuse.
    int CellInstanceCount() const;
    GameObject* Content() const { return content_.Get(); }
    float CellStart(int dataIndex) const;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    IScrollListDelegate* Delegate() const;
    void RecycleAll();
    void Recycle(ScrollCellView* cell);
    void Refresh(bool refill);
    void PlaceCell(ScrollCellView& cell, int dataIndex) const;
    float AxisDelta(Vec2 v) const;
    void KillTween();

    Handle<Component> delegate_;
    Handle<GameObject> content_;
    std::vector<float> sizes_;
    std::vector<float> starts_;  // start of each cell along the axis
    float contentLength_ = 0.0f;
    float position_ = 0.0f;
    float lastViewport_ = -1.0f;
    int firstVisible_ = -1;
    int lastVisible_ = -1;
    std::map<int, Handle<ScrollCellView>> active_;
    std::map<std::string, std::vector<Handle<ScrollCellView>>> recycled_;
    TweenHandle tween_;
    bool dragging_ = false;
    float velocity_ = 0.0f;
};

}  // namespace engine
