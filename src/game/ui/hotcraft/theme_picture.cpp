/*
 * Draws a theme's picture from its data: a gradient card with two light discs, a halo, the theme's
 * emoji in the middle and a ring of element emoji around it. Create builds the parts once, and
 * SetTheme fills them in again for another level, or for none, then calls Layout to place them.
 * The placement comes from a number stream seeded with the theme id, so the same id and size give
 * the same layout. Parts are held by handle, and one that has gone is skipped.
 */
#include "game/ui/hotcraft/theme_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/render/color.h"
#include "framework/views/view_builder.h"
#include "game/content/hot_mode_level_config_so.h"
#include "game/playfield/hot_mode_manager.h"
#include "game/ui/hotcraft/hot_craft_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Look = HotCraftLook;

// A small deterministic stream of numbers in [0, 1) from a theme id, so each theme's
// picture is its own and always the same.
class ThemeRandom {
  public:
    // The product wraps in 32 bits and spreads neighbouring ids apart. The added 1 matters for id
    // 0, the one used without a theme: a state of zero would stay zero through the shifts and Next
    // would return 0 for ever.
    explicit ThemeRandom(int seed) : _state(static_cast<std::uint32_t>(seed) * 2654435761u + 1u) {}
    // An xorshift step, then the last four decimal digits as a fraction from 0 to 0.9999. With
    // seed 0 the state goes from 1 to 270369, and the result is 0.0369. The shifts and their order
    // define the stream; changing them changes the themes' pictures.
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state % 10000u) / 10000.0f;
    }
    float Between(float low, float high) { return low + (high - low) * Next(); }

  private:
    std::uint32_t _state;
};

float Pick(ThemeRandom& random, Look::ShareRange range) {
    return random.Between(range.from, range.to);
}

// The 1 by 1 size is a placeholder, as in AddEmoji; Layout gives the real position and diameter
// through Place. With equal sides the pill shape becomes a circle.
engine::Image* AddDisc(engine::GameObject& parent, const std::string& name, engine::Color color) {
    engine::GameObject* go = CreateRect(parent, name, CENTER, {0, 0}, {1, 1});
    engine::Image* disc = AddBox(*go, color, engine::RoundedRectCommand::PILL);
    disc->raycastTarget = false;
    return disc;
}

engine::Image* AddEmoji(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* go = CreateRect(parent, name, CENTER, {0, 0}, {1, 1});
    auto* image = go->AddComponent<engine::Image>();
    image->raycastTarget = false;
    return image;
}

// Sets a square box around a centre measured from the parent's middle. A null image, from a handle
// whose part has gone, is skipped.
void Place(engine::Image* image, engine::Vec2 center, float diameter) {
    if (image) {
        image->gameObject()->GetComponent<engine::RectTransform>()->Place(CENTER, center,
                                                                          {diameter, diameter});
    }
}

}  // namespace

// Chooses up to count elements to stand for the level, leaving out those the player starts with.
// The level's order is kept, and a level with too few crafted elements returns them all, so
// callers must expect a shorter list.
std::vector<std::string> PictureElements(const HotModeLevelConfigData& level, int count) {
    std::vector<std::string> crafted;
    for (const std::string& id : level.IngameElementList) {
        if (std::find(level.StartElementList.begin(), level.StartElementList.end(), id) ==
            level.StartElementList.end()) {
            crafted.push_back(id);
        }
    }
    const int n = static_cast<int>(crafted.size());
    if (n <= count) {
        return crafted;
    }
    std::vector<std::string> picked;
    for (int k = 0; k < count; ++k) {
        // Evenly spread, the last pick the last element.
        picked.push_back(crafted[static_cast<std::size_t>((k + 1) * n / count - 1)]);
    }
    return picked;
}

ThemePicture* ThemePicture::Create(engine::GameObject& parent, const HotModeManager& themes,
                                   const std::string& name, engine::Vec2 anchor,
                                   engine::Vec2 offset, engine::Vec2 size) {
    engine::GameObject* root = CreateRect(parent, name, anchor, offset, size);
    auto* picture = root->AddComponent<ThemePicture>();
    picture->_themes = &themes;
    picture->_size = size;
    engine::Image* card = AddBox(*CreateStretched(*root, "Card"), Look::PICTURE_FALLBACK_FROM,
                                 std::min(size.x, size.y) * Look::PICTURE_RADIUS_SHARE);
    card->raycastTarget = false;
    card->gradientEnd = Look::PICTURE_FALLBACK_TO;
    card->shadow = Look::PICTURE_SHADOW;
    picture->_card = card;
    picture->_lightLarge = AddDisc(*root, "LightLarge", Look::PICTURE_LIGHT_COLOR);
    picture->_lightSmall = AddDisc(*root, "LightSmall", Look::PICTURE_LIGHT_COLOR);
    picture->_halo = AddDisc(*root, "Halo", Look::PICTURE_HALO_COLOR);
    for (int i = 0; i < Look::PICTURE_SATELLITES; ++i) {
        picture->_satellites.emplace_back(AddEmoji(*root, "Element" + std::to_string(i)));
    }
    picture->_emoji = AddEmoji(*root, "ThemeEmoji");
    // Comes last because it touches the parts made above and lays them out with _size. It puts the
    // picture in its empty state: fallback colours, no emoji and no halo.
    picture->SetTheme(nullptr);
    return picture;
}

// Null means no theme: the card and lights stay, the emoji and halo are hidden. As the picture is
// reused, each part is set in both cases, so nothing is left over from the theme before.
void ThemePicture::SetTheme(const HotModeLevelConfigData* level) {
    _themeId = level ? level->Id : 0;
    engine::Color from = Look::PICTURE_FALLBACK_FROM;
    engine::Color to = Look::PICTURE_FALLBACK_TO;
    // The gradient takes the first and last colour of the list; a single colour serves as both
    // ends. If either cannot be parsed, both fall back, so a theme colour is not mixed with a
    // fallback one.
    if (level && !level->ThemeColors.empty()) {
        const auto first = engine::ParseHexColor(level->ThemeColors.front());
        const auto last = engine::ParseHexColor(level->ThemeColors.back());
        if (first && last) {
            from = *first;
            to = *last;
        } else {
            engine::Log::Warning("ThemePicture: theme ", level->Id,
                                 " has colours the picture cannot read");
        }
    }
    if (engine::Image* card = _card.Get()) {
        card->color = from;
        card->gradientEnd = to;
    }
    if (engine::Image* emoji = _emoji.Get()) {
        emoji->emojiIndex = level ? level->ThemeSprite : -1;
        // An image without a picture would draw a plain box.
        emoji->gameObject()->SetActive(level != nullptr);
    }
    const std::vector<std::string> elements =
        level ? PictureElements(*level, Look::PICTURE_SATELLITES) : std::vector<std::string>{};
    for (std::size_t i = 0; i < _satellites.size(); ++i) {
        engine::Image* satellite = _satellites[i].Get();
        if (!satellite) {
            continue;
        }
        // A satellite is hidden when the level has fewer elements than the ring has places, or
        // when the manager has no info for the id. The others keep their places, so the ring then
        // shows a gap.
        const ElementInfo* info =
            i < elements.size() ? _themes->GetElementInfo(elements[i]) : nullptr;
        satellite->emojiIndex = info ? info->symbolIndex : -1;
        satellite->gameObject()->SetActive(info != nullptr);
    }
    if (engine::Image* halo = _halo.Get()) {
        halo->gameObject()->SetActive(level != nullptr);
    }
    Layout(_themeId);
}

// Offsets from the picture's middle, in canvas pixels.
void ThemePicture::Layout(int themeId) {
    ThemeRandom random(themeId);
    const float height = _size.y;
    const engine::Vec2 half = _size * 0.5f;
    // The light discs stay inside the card (nothing clips them).
    Place(_lightLarge.Get(),
          {half.x * Pick(random, Look::PICTURE_LARGE_LIGHT_X),
           -half.y * Look::PICTURE_LARGE_LIGHT_RISE},
          height * Pick(random, Look::PICTURE_LARGE_LIGHT_SIZE));
    Place(_lightSmall.Get(),
          {-half.x * Pick(random, Look::PICTURE_SMALL_LIGHT_X),
           half.y * Look::PICTURE_SMALL_LIGHT_DROP},
          height * Pick(random, Look::PICTURE_SMALL_LIGHT_SIZE));
    Place(_halo.Get(), {0, 0}, height * Look::PICTURE_HALO_SHARE);
    Place(_emoji.Get(), {0, 0}, height * Look::PICTURE_EMOJI_SHARE);
    const float start = random.Between(0.0f, Look::PICTURE_START_DEGREES);
    // The satellites are spread evenly round the circle before the jitter: four of them would
    // stand 90 degrees apart. The max avoids a division by zero when there are none.
    const float step = 360.0f / static_cast<float>(std::max<std::size_t>(_satellites.size(), 1));
    for (std::size_t i = 0; i < _satellites.size(); ++i) {
        const float degrees =
            start + step * static_cast<float>(i) +
            random.Between(-Look::PICTURE_JITTER_DEGREES, Look::PICTURE_JITTER_DEGREES);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        // Width and height are scaled separately, so on a card that is not square the ring can be
        // an ellipse. With y growing downwards, larger angles go clockwise from the right.
        const engine::Vec2 at{std::cos(radians) * _size.x * Look::PICTURE_ORBIT.x,
                              std::sin(radians) * _size.y * Look::PICTURE_ORBIT.y};
        Place(_satellites[i].Get(), at,
              height * Look::PICTURE_SATELLITE_SHARE * Pick(random, Look::PICTURE_SATELLITE_SCALE));
    }
}

// The theme's emoji comes first, then the visible satellites in ring order. Index -1 marks an
// image without a picture and is left out, so the list is empty when no theme is set.
std::vector<int> ThemePicture::ShownEmoji() const {
    std::vector<int> shown;
    if (const engine::Image* emoji = _emoji.Get(); emoji && emoji->emojiIndex >= 0) {
        shown.push_back(emoji->emojiIndex);
    }
    for (const auto& satellite : _satellites) {
        if (const engine::Image* image = satellite.Get();
            image && image->gameObject()->activeSelf() && image->emojiIndex >= 0) {
            shown.push_back(image->emojiIndex);
        }
    }
    return shown;
}

engine::Color ThemePicture::FromColor() const {
    return _card ? _card->color : engine::Color{};
}

// The gradient's end is optional on an image, so it is checked as well as the card; without
// either, the result is a default colour.
engine::Color ThemePicture::ToColor() const {
    return _card && _card->gradientEnd ? *_card->gradientEnd : engine::Color{};
}

}  // namespace Varnel
