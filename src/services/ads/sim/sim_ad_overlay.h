#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Text;
class Button;
}  // namespace engine

namespace services {

class SimulatedAdNetwork;

// Sizes and colours of the simulated ads, on the reference canvas. Full-screen ads are
// plain cards labelled "Advertisement" that never look like part of the game.
namespace SimAdLook {
inline constexpr engine::Color BACKDROP = engine::Color::Hex(0x111318);
inline constexpr engine::Color CARD = engine::Color::Hex(0xFFFFFF);
inline constexpr engine::Color INK = engine::Color::Hex(0x1E1E1E);
inline constexpr engine::Color STRIP = engine::Color::Hex(0x000000);
inline constexpr engine::Color STRIP_TEXT = engine::Color::Hex(0xFFFFFF);
inline constexpr engine::Color TAG = engine::Color::Hex(0xF5C518);
inline constexpr float CARD_WIDTH = 920.0f;
inline constexpr float CARD_HEIGHT = 1240.0f;
inline constexpr float CARD_RADIUS = 40.0f;
inline constexpr float CLOSE_SIZE = 120.0f;
inline constexpr float CLOSE_MARGIN = 40.0f;
inline constexpr float LABEL_SIZE = 40.0f;
inline constexpr float TITLE_SIZE = 72.0f;
inline constexpr float BUTTON_WIDTH = 420.0f;
inline constexpr float BUTTON_HEIGHT = 132.0f;
inline constexpr float MREC_WIDTH = 900.0f;  // 300 x 250 density-independent units
inline constexpr float MREC_HEIGHT = 750.0f;
inline constexpr float EXPANDED_BANNER_HEIGHT = 900.0f;
inline constexpr float CONSENT_HEIGHT = 900.0f;
}  // namespace SimAdLook

// What the simulated network puts on screen, built once under the view manager's top
// layer: the full-screen card (interstitial, rewarded with its countdown, app-open), the
// bottom banner strip, the medium rectangle, the collapsible banner (expanded once, with
// a collapse button) and the consent form. Each frame it shows what the network says is
// on screen; its buttons act as the player on the network.
class SimAdOverlay : public engine::Component {
  public:
    static SimAdOverlay* Build(engine::GameObject& layer, SimulatedAdNetwork& network);

    // Each ad drawn now ("Banner", "CollapsibleBanner", "MediumRectangle",
    // "FullScreenAd", "ConsentForm") with its rectangle on the canvas, as of the last
    // frame's sync.
    struct ShownAd {
        std::string name;
        engine::Rect rect;
    };
    std::vector<ShownAd> AdsOnScreen() const;

  protected:
    void LateUpdate() override;

  private:
    struct Card {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Text> title;
        engine::Handle<engine::Text> line;
    };
    void SyncFullScreen(SimulatedAdNetwork& network);
    void SyncBanners(SimulatedAdNetwork& network);

    engine::Handle<SimulatedAdNetwork> _network;
    Card _fullScreen;
    engine::Handle<engine::GameObject> _close;
    engine::Handle<engine::Text> _closeLabel;
    engine::Handle<engine::Text> _kind;
    Card _banner;
    Card _mrec;
    Card _collapsible;
    engine::Handle<engine::GameObject> _collapse;
    Card _consent;
};

}  // namespace services
