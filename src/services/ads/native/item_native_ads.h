#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace services {

// The slot a native ad fills inside a view: icon, choices logo, headline, advertiser and
// call to action, with a loading placeholder shown until an ad has filled it. Pictures
// are drawn as an emoji of the game's sheet on a coloured tile.
class ItemNativeAds : public engine::Component {
  public:
    // Sets the slot's object active or not; activating marks it filled and hides `load`.
    void SetActive(bool isActive);
    // A filled slot shows again (for views that re-show it).
    void CheckActive();

    engine::Handle<engine::Image> bigIcon;
    engine::Handle<engine::Text> bigIconPicture;
    engine::Handle<engine::Image> smallIconChoice;
    engine::Handle<engine::Text> smallIconChoicePicture;
    engine::Handle<engine::Text> headline;
    engine::Handle<engine::Text> advertiser;
    engine::Handle<engine::Text> cta;
    engine::Handle<engine::GameObject> load;
    bool isShowing = false;
    bool hasAd = false;

    // The slot's look: a card `size` wide and tall under `parent`, at `anchor` + `offset`;
    // the slot itself starts hidden and its placeholder shows. Returns the slot.
    static ItemNativeAds* Build(engine::GameObject& parent, const char* name, engine::Vec2 anchor,
                                engine::Vec2 offset, engine::Vec2 size);
};

}  // namespace services
