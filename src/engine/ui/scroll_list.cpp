/*
 * Shows a long list with few cell objects by keeping active instances for the data in view.
 * ReloadData asks the delegate for the count and sizes and lays out starts_ and sizes_; Refresh
 * then finds the visible range from position_, pools the cells outside it and asks the delegate
 * for the newcomers. Drags, the wheel, jumps and coasting all move through SetScrollPosition. The
 * layout is not read again until the next ReloadData, so a changed count or cell size needs that
 * call.
 */
#include "engine/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/current_run.h"
#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/core/input.h"
#include "engine/log.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ScrollList::Awake() {
    // Parts already on the object are kept, so one set up beforehand keeps its own mask or
    // graphic.
    if (!gameObject()->GetComponent<RectTransform>()) {
        gameObject()->AddComponent<RectTransform>();
    }
    if (!gameObject()->GetComponent<RectMask>()) {
        gameObject()->AddComponent<RectMask>();
    }
    // Drags that start between cells need something to land on.
    if (!gameObject()->GetComponent<Graphic>()) {
        gameObject()->AddComponent<Image>()->color = colors::Transparent;
    }
    GameObject* content = engine::CurrentRun::CreateGameObject("Content", gameObject());
    content->AddComponent<RectTransform>()->StretchToParent();
    content_ = content;
}

IScrollListDelegate* ScrollList::Delegate() const {
    return dynamic_cast<IScrollListDelegate*>(delegate_.Get());
}

float ScrollList::ViewportLength() const {
    const Rect rect = RectTransform::PlacementOf(*gameObject()).rect;
    return scrollDirection == ScrollDirection::Horizontal ? rect.w : rect.h;
}

float ScrollList::ScrollSize() const {
    return std::max(0.0f, contentLength_ - ViewportLength());
}

// The start is measured from the content's beginning and includes paddingStart. An index outside
// the loaded data gives 0.
float ScrollList::CellStart(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= NumberOfCells()) {
        return 0.0f;
    }
    return starts_[static_cast<size_t>(dataIndex)];
}

int ScrollList::CellInstanceCount() const {
    int count = static_cast<int>(active_.size());
    for (const auto& [identifier, cells] : recycled_) {
        for (const auto& cell : cells) {
            // Handles whose cell has been destroyed stay in the pool until GetCellView pops them,
            // so they are left out of the count.
            count += cell ? 1 : 0;
        }
    }
    return count;
}

ScrollCellView* ScrollList::GetCellViewAtDataIndex(int dataIndex) const {
    auto it = active_.find(dataIndex);
    return it == active_.end() ? nullptr : it->second.Get();
}

// Takes from the back of the pool and discards handles whose cell is gone or about to be
// destroyed, until a usable one turns up. A reused cell still holds its old contents, so the
// caller has to fill it again.
ScrollCellView* ScrollList::GetCellView(const std::string& identifier, const CellFactory& create) {
    auto& pool = recycled_[identifier];
    while (!pool.empty()) {
        ScrollCellView* cell = pool.back().Get();
        pool.pop_back();
        if (cell && !cell->gameObject()->IsDestroyRequested()) {
            cell->gameObject()->SetActive(true);
            return cell;
        }
    }
    GameObject* container = content_.Get();
    ScrollCellView* made = container && create ? create(*container) : nullptr;
    if (!made) {
        Log::Error("ScrollList: the factory for cells \"", identifier, "\" made no cell");
        return nullptr;
    }
    // Recycle files the cell by this name, so it must match the pool that was searched.
    made->cellIdentifier = identifier;
    if (made->gameObject()->Parent() != container) {
        made->gameObject()->SetParent(container, false);
    }
    return made;
}

// Leaves active_ alone: the caller must drop the entry itself, or the cell would be both shown and
// up for reuse.
void ScrollList::Recycle(ScrollCellView* cell) {
    cell->gameObject()->SetActive(false);
    cell->dataIndex_ = -1;
    recycled_[cell->cellIdentifier].emplace_back(cell);
}

void ScrollList::RecycleAll() {
    for (auto& [index, handle] : active_) {
        if (ScrollCellView* cell = handle.Get()) {
            Recycle(cell);
        }
    }
    active_.clear();
}

void ScrollList::ReloadData(float scrollPositionFactor) {
    KillTween();
    velocity_ = 0.0f;
    // Pooling the old cells first lets the Refresh at the end reuse them for the new data.
    RecycleAll();
    sizes_.clear();
    starts_.clear();
    IScrollListDelegate* delegate = Delegate();
    const int count = delegate ? std::max(0, delegate->GetNumberOfCells(*this)) : 0;
    float cursor = paddingStart;
    for (int i = 0; i < count; ++i) {
        // A negative size counts as 0, so a cell cannot pull the cursor backwards.
        const float size = std::max(0.0f, delegate->GetCellViewSize(*this, i));
        starts_.push_back(cursor);
        sizes_.push_back(size);
        // Spacing goes between cells and not after the last. With paddingStart 10, spacing 5 and
        // sizes 100 and 50, the starts are 10 and 115 and the cursor ends at 165.
        cursor += size + (i + 1 < count ? spacing : 0.0f);
    }
    contentLength_ = cursor + paddingEnd;
    // ScrollSize reads contentLength_, so the length has to be set first. Writing position_
    // directly means a reload does not raise onScrolled.
    position_ = Clamp01(scrollPositionFactor) * ScrollSize();
    lastViewport_ = ViewportLength();
    Refresh(false);
}

void ScrollList::RefreshActiveCellViews() {
    Refresh(true);
}

void ScrollList::SetScrollPosition(float position) {
    const float clamped = std::clamp(position, 0.0f, ScrollSize());
    // A move that clamping cancels, such as pushing on past the end, neither refreshes nor raises
    // the event.
    if (clamped == position_) {
        return;
    }
    position_ = clamped;
    Refresh(false);
    onScrolled.Invoke(position_);
}

void ScrollList::PlaceCell(ScrollCellView& cell, int dataIndex) const {
    auto* rect = cell.gameObject()->GetComponent<RectTransform>();
    if (!rect) {
        rect = cell.gameObject()->AddComponent<RectTransform>();
    }
    // Converts from content to viewport coordinates: a cell starting at 300 with the list at 250
    // is placed at 50.
    const float start = starts_[static_cast<size_t>(dataIndex)] - position_;
    const float size = sizes_[static_cast<size_t>(dataIndex)];
    rect->SetPivot({0.0f, 0.0f});
    if (scrollDirection == ScrollDirection::Horizontal) {
        // The anchors span the viewport's full height, so a size delta of 0 on that axis makes the
        // cell fill it.
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        rect->SetAnchoredPosition({start, 0.0f});
        rect->SetSizeDelta({size, 0.0f});
    } else {
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, start});
        rect->SetSizeDelta({0.0f, size});
    }
}

// Shows the cells overlapping the viewport: cells that left are recycled first, so the
// ones that came in reuse them.
void ScrollList::Refresh(bool refill) {
    const float viewStart = position_;
    const float viewEnd = position_ + ViewportLength();
    firstVisible_ = lastVisible_ = -1;
    if (!sizes_.empty()) {
        auto endsAfterStart = [&](int i) {
            return starts_[static_cast<size_t>(i)] + sizes_[static_cast<size_t>(i)] > viewStart;
        };
        // Finds the last cell starting at or before the view. With starts 0, 100, 200 and a view
        // from 150, upper_bound gives index 2, so first is 1. Inside the leading padding the
        // result is -1, which is raised to 0.
        int first = static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), viewStart) -
                                     starts_.begin()) -
                    1;
        first = std::max(first, 0);
        // The cell found may end before the view begins, when the view starts in spacing or after
        // a zero-length cell, so step on to one that reaches into it.
        while (first < NumberOfCells() && !endsAfterStart(first)) {
            ++first;
        }
        int last = first;
        while (last + 1 < NumberOfCells() && starts_[static_cast<size_t>(last + 1)] < viewEnd) {
            ++last;
        }
        if (first < NumberOfCells()) {
            firstVisible_ = first;
            lastVisible_ = last;
        }
    }
    for (auto it = active_.begin(); it != active_.end();) {
        ScrollCellView* cell = it->second.Get();
        // With refill set nothing is kept, which sends each shown cell back through the delegate
        // to be filled again.
        const bool keep =
            cell && !refill && it->first >= firstVisible_ && it->first <= lastVisible_;
        if (!keep) {
            if (cell) {
                Recycle(cell);
            }
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
    IScrollListDelegate* delegate = Delegate();
    if (firstVisible_ < 0 || !delegate) {
        return;
    }
    for (int i = firstVisible_; i <= lastVisible_; ++i) {
        ScrollCellView* cell = GetCellViewAtDataIndex(i);
        if (!cell) {
            cell = delegate->GetCellView(*this, i, i);
            // No entry is stored for a missing cell, so the delegate is asked for it again on the
            // next Refresh.
            if (!cell) {
                continue;
            }
            cell->dataIndex_ = i;
            cell->cellIndex_ = i;
            active_[i] = cell;
        }
        // Kept cells are placed again too, because their offset depends on position_.
        PlaceCell(*cell, i);
    }
}

void ScrollList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset,
                                 double tweenTime, Ease ease, std::function<void()> onComplete) {
    KillTween();
    velocity_ = 0.0f;
    // The inner max keeps the upper bound from falling to -1 on an empty list, which std::clamp
    // does not allow.
    const int clampedIndex = std::clamp(dataIndex, 0, std::max(0, NumberOfCells() - 1));
    const float cellSize = NumberOfCells() > 0 ? sizes_[static_cast<size_t>(clampedIndex)] : 0.0f;
    // To centre a cell of length 100 starting at 500 in a viewport of 400, both offsets are 0.5:
    // 500 - 200 + 50 = 350, which puts the cell's middle (550) at the viewport's middle (350 +
    // 200).
    const float target = std::clamp(
        CellStart(clampedIndex) - scrollerOffset * ViewportLength() + cellOffset * cellSize, 0.0f,
        ScrollSize());
    if (tweenTime <= 0.0) {
        SetScrollPosition(target);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // The tween may outlive the list, so its callbacks hold a handle and not this.
    Handle<ScrollList> self(this);
    auto tween = DOFloat(
        gameObject(), [self] { return self ? self->ScrollPosition() : 0.0f; },
        engine::IfAlive(self, &ScrollList::SetScrollPosition), target, tweenTime);
    tween->SetEase(ease).SetRealTime();
    if (onComplete) {
        tween->OnComplete(std::move(onComplete));
    }
    tween_ = tween->Handle();
}

bool ScrollList::IsTweening() const {
    return tween_.IsActive();
}

void ScrollList::KillTween() {
    tween_.Kill();
}

float ScrollList::AxisDelta(Vec2 v) const {
    return scrollDirection == ScrollDirection::Horizontal ? v.x : v.y;
}

void ScrollList::OnBeginDrag(PointerEventData& e) {
    dragging_ = true;
    velocity_ = 0.0f;
    onBeginDrag.Invoke(e);
}

void ScrollList::OnDrag(PointerEventData& e) {
    // A glide in progress owns the position; the drag is still reported.
    if (!IsTweening()) {
        const float before = position_;
        // Subtracting makes the content follow the pointer: a delta of -20 along the axis raises
        // the position by 20.
        SetScrollPosition(position_ - AxisDelta(e.delta));
        const double dt = engine::CurrentRun::clock().UnscaledDeltaTime();
        // Measured from the clamped movement, so dragging against either end leaves no speed for a
        // fling.
        velocity_ = dt > 0.0 ? static_cast<float>((position_ - before) / dt) : 0.0f;
    }
}

void ScrollList::OnEndDrag(PointerEventData& e) {
    dragging_ = false;
    // LateUpdate coasts on whatever velocity remains after the release, so clearing it here is
    // what turns inertia off.
    if (!inertia || IsTweening()) {
        velocity_ = 0.0f;
    }
    onEndDrag.Invoke(e);
}

void ScrollList::OnScroll(PointerEventData& e) {
    // A turn away from the player goes back towards the start, as a page does.
    const float notches =
        scrollDirection == ScrollDirection::Vertical ? -e.scrollDelta.y : e.scrollDelta.x;
    if (notches == 0.0f || dragging_) {
        return;
    }
    KillTween();
    velocity_ = 0.0f;
    SetScrollPosition(position_ + notches * wheelStep);
}

void ScrollList::LateUpdate() {
    // A resized viewport changes both the visible range and the largest position, so clamp and
    // refresh even when nothing scrolls.
    if (ViewportLength() != lastViewport_) {
        lastViewport_ = ViewportLength();
        position_ = std::clamp(position_, 0.0f, ScrollSize());
        Refresh(false);
    }
    const auto dt = static_cast<float>(engine::CurrentRun::clock().UnscaledDeltaTime());
    if (dragging_) {
        if (!engine::CurrentRun::input().PointerMovedThisFrame()) {
            velocity_ = 0.0f;  // the finger rests: a release now is no fling
        }
        return;
    }
    if (std::fabs(velocity_) < 1.0f || IsTweening() || dt <= 0.0f) {
        velocity_ = 0.0f;
        return;
    }
    const float before = position_;
    SetScrollPosition(position_ + velocity_ * dt);
    // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed of
    // 1000 falls to 135 after one second, however many frames that took. No movement means an end
    // was reached, so coasting stops.
    velocity_ = position_ == before ? 0.0f : velocity_ * std::pow(decelerationRate, dt);
}

void ScrollList::OnDisable() {
    // If the flag stayed set, LateUpdate would keep returning early after the list is enabled
    // again.
    dragging_ = false;
    velocity_ = 0.0f;
}

}  // namespace engine
