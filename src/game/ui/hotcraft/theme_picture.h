#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Varnel {

class HotModeManager;
struct HotModeLevelConfigData;

// A theme's picture, composed from the theme itself: a rounded card shading between its
// colours, soft light discs, its emoji large in the middle and a ring of its own elements
// around it. The layout follows from the theme's id alone, so a theme looks the same on
// every screen and every run; everything is drawn as shapes and emoji at the size shown,
// so it stays crisp at any resolution.
class ThemePicture : public engine::Component {
  public:
    // A picture of `size` placed at `anchor` of `parent` (view builder rules), drawing the
    // elements of `themes`' tables.
    static ThemePicture* Create(engine::GameObject& parent, const HotModeManager& themes,
                                const std::string& name, engine::Vec2 anchor, engine::Vec2 offset,
                                engine::Vec2 size);

    // Shows `level`'s picture; null shows the card in neutral colours with nothing on it.
    void SetTheme(const HotModeLevelConfigData* level);

    int ThemeId() const { return _themeId; }
    // The emoji indices drawn, the theme's own first, then its elements.
    std::vector<int> ShownEmoji() const;
    engine::Color FromColor() const;
    engine::Color ToColor() const;

  private:
    void Layout(int themeId);

    const HotModeManager* _themes = nullptr;  // lives as long as the runtime
    engine::Vec2 _size;
    engine::Handle<engine::Image> _card;
    engine::Handle<engine::Image> _lightLarge;
    engine::Handle<engine::Image> _lightSmall;
    engine::Handle<engine::Image> _halo;
    engine::Handle<engine::Image> _emoji;
    std::vector<engine::Handle<engine::Image>> _satellites;
    int _themeId = 0;
};

// The theme's elements its picture shows around its emoji: up to `count`, spread evenly
// over the in-game list past the starting elements, most advanced last.
std::vector<std::string> PictureElements(const HotModeLevelConfigData& level, int count);

}  // namespace Varnel
