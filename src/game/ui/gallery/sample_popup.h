#pragma once

#include "framework/views/base_popup.h"

namespace engine {
class GameObject;
}

namespace Korvane {
class ViewRegistry;
}

namespace Varnel {

// A popup in the game's card style (an element card with two buttons), registered only
// for the gallery: it shows what BasePopup and the frame helpers give a real popup.
class GallerySamplePopup : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = "Gallery/SamplePopup";
    static GallerySamplePopup* Build(engine::GameObject& root);
};

void RegisterGallerySamples(Korvane::ViewRegistry& templates);

}  // namespace Varnel
