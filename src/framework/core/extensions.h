#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Korvane {

// Sets the render layer of `obj` and then of every child, depth first in child order.
void SetLayerRecursively(engine::GameObject* obj, int newLayer);

namespace ColorExtension {
inline engine::Color WithAlpha(engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}
}  // namespace ColorExtension

namespace ImageExtension {
// Any image-like widget with color()/SetColor(): replaces alpha, keeps red/green/blue.
template <class Image>
void SetAlpha(Image& img, float alpha) {
    img.SetColor(img.color().WithAlpha(alpha));
}
}  // namespace ImageExtension

namespace TranformExtension {
inline void SetLocalScale(engine::Transform& t, float value) {
    t.SetLocalScale({value, value, value});
}
}  // namespace TranformExtension

namespace RectTransformExtension {
// Makes a UI rectangle fill its parent.
template <class RectTransform>
void StretchFullParent(RectTransform& rt) {
    rt.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    rt.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({1.0f, 1.0f});
    rt.SetOffsetMin({0.0f, 0.0f});
    rt.SetOffsetMax({0.0f, 0.0f});
}
}  // namespace RectTransformExtension

namespace IListExtension {
template <class List>
bool IsNullOrEmpty(const List* list) {
    return list == nullptr || list->empty();
}
template <class List>
bool IsNullOrEmpty(const List& list) {
    return list.empty();
}

// An item at a uniformly drawn index; an empty list throws std::out_of_range.
template <class T>
const T& RandomItem(const std::vector<T>& list) {
    if (list.empty()) {
        throw std::out_of_range("Cannot select a random item from an empty list");
    }
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace IListExtension

namespace DictionaryExtension {
// Position of `key` in the map's enumeration order; false with index = size if absent.
template <class Map, class Key>
bool TryGetIndexByKey(const Map& dictionary, const Key& key, int& index) {
    index = 0;
    for (const auto& entry : dictionary) {
        if (entry.first == key) {
            return true;
        }
        ++index;
    }
    return false;
}
}  // namespace DictionaryExtension

namespace MathUtils {
// Degrees in [0, 360) measured clockwise from A to B: (1,0)->(0,1) is 270.
float AngleBetween2D(engine::Vec2 vectorA, engine::Vec2 vectorB);
}  // namespace MathUtils

}  // namespace Korvane
