#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/class_event.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {
class Camera2D;
}

namespace Korvane {

// Fits the cameras to the screen's shape: the scene is designed for 16:9, and a taller
// (or wider) screen grows the camera sizes by the ratio of the aspects, or takes sizes
// authored for its class of device. With the default entries a 1080x1920 screen keeps
// sizes 10 and 60, a 1080x2400 one gets 12.5 and 75.
class AdaptiveResolution : public engine::Component {
  public:
    struct AdaptiveInfo {
        std::string name;
        float minAspect = 0.0f;
        bool manualSetSize = false;
        float manualOrthoSize = 10.0f;
        float manualPerspectiveSize = 60.0f;
    };

    // (orthographic size, perspective size), after every adaptation.
    static inline engine::ClassEvent<float, float> OnAdapt;
    engine::Event<float> OnAdaptOrthoSize;
    engine::Event<float> OnAdaptPerspectiveSize;

    AdaptiveResolution();

    // Authoring, before the component wakes up (the entries are sorted then).
    void SetBaseAspect(float aspect) { _baseAspect = aspect; }
    void SetBaseSizes(float ortho, float perspective);
    void SetInvert(bool invert) { _isInvert = invert; }
    void SetAdaptiveInfos(std::vector<AdaptiveInfo> infos) { _adaptiveInfos = std::move(infos); }
    // The screen size in pixels; by default the app's output (the reference canvas
    // without an app).
    void SetScreenSizeSource(std::function<engine::Vec2()> source) {
        _screenSize = std::move(source);
    }
    // The camera whose orthographic size follows; by default the app's world camera. It
    // must outlive this component.
    void SetCamera(engine::Camera2D* camera) { _camera = camera; }

    void Adapt();
    // The first entry (largest minimum first) whose minimum aspect is strictly below
    // `curAspect`; null for none.
    const AdaptiveInfo* GetAdaptiveInfo(float curAspect) const;

    float CurAspect() const { return _curAspect; }
    float AspectScale() const { return _aspectScale; }
    float CurOrthoSize() const { return _curOrthoSize; }
    float CurPerspectiveSize() const { return _curPerspectiveSize; }

  protected:
    void Awake() override;
    // A resized window or a turned phone adapts again; an unchanged one costs a compare.
    void Update() override { Adapt(); }

  private:
    engine::Vec2 ScreenSize() const;

    float _baseAspect = 1.7777778f;
    float _baseOrthoSize = 10.0f;
    float _basePerspectiveSize = 60.0f;
    bool _isInvert = false;
    std::vector<AdaptiveInfo> _adaptiveInfos;
    std::function<engine::Vec2()> _screenSize;
    engine::Camera2D* _camera = nullptr;

    float _curAspect = 0.0f;
    float _aspectScale = 1.0f;
    float _curOrthoSize = 10.0f;
    float _curPerspectiveSize = 60.0f;
};

}  // namespace Korvane
