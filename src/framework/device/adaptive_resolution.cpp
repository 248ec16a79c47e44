/*
 * Scales the camera sizes by comparing the screen's aspect with the design aspect. Awake orders
 * the entries, finds a camera and adapts once; after that Adapt runs from every Update and returns
 * early while the aspect is unchanged. On a change, the matching entry decides between authored
 * and scaled sizes, which then go to the camera and the events.
 */
#include "framework/device/adaptive_resolution.h"

#include <algorithm>

#include "engine/app/app.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"

namespace Korvane {

AdaptiveResolution::AdaptiveResolution()
    : _adaptiveInfos{{.name = "IphoneX", .minAspect = 2.0f},
                     {.name = "Iphone8", .minAspect = 1.7f},
                     {.name = "Ipad", .minAspect = 1.3f}} {}

void AdaptiveResolution::SetBaseSizes(float ortho, float perspective) {
    _baseOrthoSize = ortho;
    _basePerspectiveSize = perspective;
    // The current sizes follow at once, so the getters return these values until an entry matches.
    _curOrthoSize = ortho;
    _curPerspectiveSize = perspective;
}

void AdaptiveResolution::Awake() {
    // GetAdaptiveInfo stops at the first match, so the largest minimum has to come first; equal
    // minimums keep their authored order.
    std::stable_sort(
        _adaptiveInfos.begin(), _adaptiveInfos.end(),
        [](const AdaptiveInfo& a, const AdaptiveInfo& b) { return a.minAspect > b.minAspect; });
    if (!_camera) {
        if (engine::App* app = engine::App::Current()) {
            _camera = &app->Camera();
        }
    }
    Adapt();
}

engine::Vec2 AdaptiveResolution::ScreenSize() const {
    if (_screenSize) {
        return _screenSize();
    }
    if (engine::App* app = engine::App::Current()) {
        return app->Device().Mapping().outputSize;
    }
    return engine::REFERENCE_CANVAS;
}

const AdaptiveResolution::AdaptiveInfo* AdaptiveResolution::GetAdaptiveInfo(float curAspect) const {
    for (const AdaptiveInfo& info : _adaptiveInfos) {
        // Strictly below: with the default entries an aspect of exactly 2.0 takes the 1.7 entry,
        // and 1.25 takes none.
        if (info.minAspect < curAspect) {
            return &info;
        }
    }
    return nullptr;
}

void AdaptiveResolution::Adapt() {
    const engine::Vec2 screen = ScreenSize();
    // Long side over short side gives a phone the same aspect upright or turned.
    const float longSide = std::max(screen.x, screen.y);
    const float shortSide = std::min(screen.x, screen.y);
    if (shortSide <= 0.0f) {
        return;  // no screen yet (a minimised window)
    }
    const float aspect = longSide / shortSide;
    if (aspect == _curAspect) {
        return;
    }
    _curAspect = aspect;
    // For 1080x2400 the aspect is 2.222 and the scale 1.25; inverted it is 0.8, which turns a base
    // size of 10 into 8.
    _aspectScale = _isInvert ? _baseAspect / aspect : aspect / _baseAspect;
    const AdaptiveInfo* info = GetAdaptiveInfo(aspect);
    if (!info) {
        return;
    }
    if (info->manualSetSize) {
        _curOrthoSize = info->manualOrthoSize;
        _curPerspectiveSize = info->manualPerspectiveSize;
    } else {
        _curOrthoSize = _baseOrthoSize * _aspectScale;
        _curPerspectiveSize = _basePerspectiveSize * _aspectScale;
    }
    if (_camera) {
        // Only the orthographic size is set on the camera; the perspective size reaches listeners
        // through the events.
        _camera->SetOrthographicSize(_curOrthoSize);
    }
    OnAdapt.Invoke(_curOrthoSize, _curPerspectiveSize);
    OnAdaptOrthoSize.Invoke(_curOrthoSize);
    OnAdaptPerspectiveSize.Invoke(_curPerspectiveSize);
}

}  // namespace Korvane
