/*
 * Draws the simulated network's ads and consent form over the game. Build creates each panel once,
 * and LateUpdate then copies the network's state into them: which are visible, where they sit and
 * what they say. Clicks go the other way: a button only calls the network, and its panel changes
 * when a later sync reads the new state. The overlay keeps no ad state of its own, so a new kind
 * of ad needs both a panel in Build and a sync step.
 */
#include "services/ads/sim/sim_ad_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "framework/views/view_builder.h"
#include "services/ads/ad_layout.h"
#include "services/ads/sim/sim_consent_service.h"
#include "services/ads/sim/sim_direct_ad_sdk.h"
#include "services/ads/sim/sim_mediation_sdk.h"
#include "services/ads/sim/simulated_ad_network.h"

namespace services {

namespace {

using namespace Korvane::ViewBuilder;
namespace Look = SimAdLook;

// Both bottom strips use this width. SyncBanners passes it again with each height, because Place
// sets the whole size.
constexpr float CANVAS_WIDTH = 1080.0f;

// Called on every sync, so it acts only on a real change; an empty or dead handle is ignored.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get(); go && go->activeSelf() != active) {
        go->SetActive(active);
    }
}

// Compares first, so that a sync with unchanged text does not set the label again.
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get(); t && t->text() != value) {
        t->SetText(value);
    }
}

// Covers single-line labels only. Text that must wrap, such as the consent form's, calls
// CreateLabel directly.
engine::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    float size, engine::Color color, engine::Vec2 anchor, engine::Vec2 offset,
                    engine::Vec2 box, bool bold = false) {
    return CreateLabel(parent, name, text, {.size = size, .color = color, .bold = bold}, anchor,
                       offset, box);
}

// Subscribes nothing when the button is null or has no Button component.
void OnClick(engine::GameObject* button, std::function<void()> action) {
    if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) {
        b->onClick.Subscribe(std::move(action));
    }
}

}  // namespace

SimAdOverlay* SimAdOverlay::Build(engine::GameObject& layer, SimulatedAdNetwork& network) {
    engine::GameObject* root = CreateStretched(layer, "SimulatedAds");
    auto* overlay = root->AddComponent<SimAdOverlay>();
    overlay->_network = &network;
    // The click handlers capture this handle instead of the reference, so a click after the
    // network is gone does nothing.
    const engine::Handle<SimulatedAdNetwork> net(&network);

    // The bottom strips: the mediation banner and the collapsible banner.
    engine::GameObject* banner =
        CreateRect(*root, "Banner", BOTTOM, {0, 0}, {CANVAS_WIDTH, AdLayout::BANNER_HEIGHT});
    AddBox(*banner, Look::STRIP);
    // The order matters: root, title, line. In the strips and the rectangle the title is the fixed
    // tag and the line the advertiser, which SyncBanners rewrites.
    overlay->_banner = {banner,
                        Label(*banner, "Tag", "Ad", Look::LABEL_SIZE, Look::TAG, TOP_LEFT, {24, 16},
                              {80, 50}, true),
                        Label(*banner, "Advertiser", "", Look::LABEL_SIZE, Look::STRIP_TEXT, CENTER,
                              {0, 0}, {800, 100})};

    // Takes the same place as the mediation banner; SyncBanners makes sure that only one of the
    // two shows.
    engine::GameObject* collapsible = CreateRect(*root, "CollapsibleBanner", BOTTOM, {0, 0},
                                                 {CANVAS_WIDTH, AdLayout::BANNER_HEIGHT});
    AddBox(*collapsible, Look::STRIP);
    overlay->_collapsible = {collapsible,
                             Label(*collapsible, "Tag", "Ad", Look::LABEL_SIZE, Look::TAG, TOP_LEFT,
                                   {24, 16}, {80, 50}, true),
                             Label(*collapsible, "Advertiser", "", Look::LABEL_SIZE,
                                   Look::STRIP_TEXT, CENTER, {0, 0}, {800, 100})};
    ButtonParts collapse = CreateButton(*collapsible, "Collapse", "Collapse",
                                        ButtonStyle::Secondary, TOP_RIGHT, {-24, 24}, {300, 110});
    overlay->_collapse = collapse.object;
    OnClick(collapse.object, [net] {
        if (net) {
            net->DirectSim().CollapseBanner();
        }
    });

    // The medium rectangle.
    engine::GameObject* mrec = CreateRect(*root, "MediumRectangle", TOP_LEFT, {0, 0},
                                          {Look::MREC_WIDTH, Look::MREC_HEIGHT});
    AddBox(*mrec, Look::CARD, Look::CARD_RADIUS)->outlineColor = Look::INK;
    overlay->_mrec = {
        mrec,
        Label(*mrec, "Tag", "Advertisement", Look::LABEL_SIZE, Look::INK, TOP, {0, 40}, {700, 60},
              true),
        Label(*mrec, "Advertiser", "", Look::TITLE_SIZE, Look::INK, CENTER, {0, 0}, {800, 120})};

    // The full-screen card.
    engine::GameObject* full = CreateStretched(*root, "FullScreenAd");
    AddBox(*full, Look::BACKDROP);
    engine::GameObject* card =
        CreateRect(*full, "Card", CENTER, {0, 0}, {Look::CARD_WIDTH, Look::CARD_HEIGHT});
    AddBox(*card, Look::CARD, Look::CARD_RADIUS);
    Label(*card, "Tag", "Advertisement", Look::LABEL_SIZE, Look::INK, TOP, {0, 60}, {700, 60},
          true);
    // Unlike in the strips, the title here is the advertiser, and the line carries the instruction
    // or countdown from SyncFullScreen.
    overlay->_fullScreen = {
        full,
        Label(*card, "Advertiser", "", Look::TITLE_SIZE, Look::INK, CENTER, {0, -120}, {800, 120},
              true),
        Label(*card, "Headline", "", Look::LABEL_SIZE, Look::INK, CENTER, {0, 20}, {800, 80})};
    // Used by rewarded ads only; for other kinds SyncFullScreen sets it to an empty text.
    overlay->_kind =
        Label(*card, "Countdown", "", Look::LABEL_SIZE, Look::INK, BOTTOM, {0, -80}, {800, 80});
    ButtonParts close =
        CreateButton(*full, "Close", "Close", ButtonStyle::Primary, TOP_RIGHT,
                     {-Look::CLOSE_MARGIN, Look::CLOSE_MARGIN}, {300, Look::CLOSE_SIZE});
    overlay->_close = close.object;
    overlay->_closeLabel = close.label;
    OnClick(close.object, [net] {
        if (net) {
            net->CloseFullScreenAd();
        }
    });

    // The consent form.
    engine::GameObject* consent = CreateStretched(*root, "ConsentForm");
    AddBox(*consent, engine::Color::Hex(0x000000, 0.55f));
    engine::GameObject* form =
        CreateRect(*consent, "Card", CENTER, {0, 0}, {Look::CARD_WIDTH, Look::CONSENT_HEIGHT});
    AddBox(*form, Look::CARD, Look::CARD_RADIUS);
    overlay->_consent = {consent,
                         Label(*form, "Title", "Your privacy matters", Look::TITLE_SIZE * 0.8f,
                               Look::INK, TOP, {0, 60}, {800, 100}, true),
                         CreateLabel(*form, "Text",
                                     "We and our partners use data to show ads that suit you. "
                                     "You can change your choice at any time.",
                                     {.size = Look::LABEL_SIZE, .color = Look::INK, .wrap = true},
                                     CENTER, {0, -60}, {780, 300})};
    // The two buttons are offset 230 to either side, 460 apart, so they stay clear of each other
    // only while BUTTON_WIDTH is below 460.
    ButtonParts yes = CreateButton(*form, "Consent", "Consent", ButtonStyle::Primary, BOTTOM,
                                   {-230, -60}, {Look::BUTTON_WIDTH, Look::BUTTON_HEIGHT});
    ButtonParts no = CreateButton(*form, "Close", "Close", ButtonStyle::Secondary, BOTTOM,
                                  {230, -60}, {Look::BUTTON_WIDTH, Look::BUTTON_HEIGHT});
    OnClick(yes.object, [net] {
        if (net) {
            net->AnswerConsentForm(true);
        }
    });
    // Closing counts as an answer, a refusal; the form goes away once the network no longer
    // reports it as showing.
    OnClick(no.object, [net] {
        if (net) {
            net->AnswerConsentForm(false);
        }
    });

    // Nothing above is hidden when created. This first sync hides the panels that have no ad, so
    // they don't appear before the next LateUpdate.
    overlay->LateUpdate();
    return overlay;
}

// Reports panels by object name, such as "Banner", with their canvas bounds. It tests
// activeInHierarchy, so a panel under an inactive layer is left out even if it is active itself.
// The consent form counts as well.
std::vector<SimAdOverlay::ShownAd> SimAdOverlay::AdsOnScreen() const {
    std::vector<ShownAd> shown;
    for (const engine::Handle<engine::GameObject>& ad :
         {_banner.root, _collapsible.root, _mrec.root, _fullScreen.root, _consent.root}) {
        if (const engine::GameObject* go = ad.Get(); go && go->activeInHierarchy()) {
            shown.push_back({go->name(), engine::RectTransform::PlacementOf(*go).CanvasBounds()});
        }
    }
    return shown;
}

void SimAdOverlay::LateUpdate() {
    SimulatedAdNetwork* network = _network.Get();
    // With the network gone the panels keep their last state.
    if (!network) {
        return;
    }
    SyncBanners(*network);
    SyncFullScreen(*network);
    SetActive(_consent.root, network->IsConsentFormShowing());
}

void SimAdOverlay::SyncBanners(SimulatedAdNetwork& network) {
    const SimMediationSdk::AdView* banner = network.MediationSim().BannerView();
    const SimDirectAdSdk::BannerState collapsible = network.DirectSim().Banner();
    // The collapsible banner wins: while it is visible the mediation banner is hidden, even if its
    // own state says visible.
    SetActive(_banner.root, banner && banner->Visible() && !collapsible.visible);
    if (banner) {
        SetText(_banner.line, banner->advertiser + "  ·  Install now");
    }

    SetActive(_collapsible.root, collapsible.visible);
    SetActive(_collapse, collapsible.expanded);
    if (engine::GameObject* strip = _collapsible.root.Get(); strip && collapsible.visible) {
        // The strip is anchored at the bottom, so expanding it moves only its top edge up.
        const float height =
            collapsible.expanded ? SimAdLook::EXPANDED_BANNER_HEIGHT : AdLayout::BANNER_HEIGHT;
        strip->GetComponent<engine::RectTransform>()->Place(BOTTOM, {0, 0}, {CANVAS_WIDTH, height});
        SetText(_collapsible.line, collapsible.advertiser);
    }

    const SimMediationSdk::AdView* mrec = network.MediationSim().MRecView();
    SetActive(_mrec.root, mrec && mrec->Visible());
    if (engine::GameObject* box = _mrec.root.Get(); box && mrec && mrec->Visible()) {
        auto* rect = box->GetComponent<engine::RectTransform>();
        const engine::Vec2 size{SimAdLook::MREC_WIDTH, SimAdLook::MREC_HEIGHT};
        // An explicit position is the top-left corner in density-independent units and is scaled
        // to canvas units: with a DENSITY of 3, x = 10 would give 30. Otherwise the position names
        // an anchor, and BottomCenter is the fallback of the chain.
        if (mrec->explicitPosition) {
            rect->Place(
                TOP_LEFT,
                {mrec->x * SimulatedAdNetwork::DENSITY, mrec->y * SimulatedAdNetwork::DENSITY},
                size);
        } else {
            rect->Place(mrec->position == AdViewPosition::TopCenter  ? TOP
                        : mrec->position == AdViewPosition::Centered ? CENTER
                                                                     : BOTTOM,
                        {0, 0}, size);
        }
        SetText(_mrec.line, mrec->advertiser);
    }
}

void SimAdOverlay::SyncFullScreen(SimulatedAdNetwork& network) {
    const auto& showing = network.Showing();
    SetActive(_fullScreen.root, showing.has_value());
    // The old texts stay in the hidden card; they are rewritten in the same sync that shows it
    // again.
    if (!showing) {
        return;
    }
    SetText(_fullScreen.title, showing->advertiser);
    using Kind = SimulatedAdNetwork::FullScreenKind;
    std::string kind;
    // Seconds are rounded up, so 4.2 s left reads "5 s" and the last fraction of a second still
    // reads "1 s".
    if (showing->kind == Kind::Rewarded) {
        const double left = network.RewardSecondsLeft();
        kind = showing->rewardEarned
                   ? "Reward earned!"
                   : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
    }
    // Also set when empty, to clear the reward text a previous rewarded ad left behind.
    SetText(_kind, kind);
    const double wait = network.SecondsUntilClosable();
    std::string line = "Tap Close to go back to the game";
    // An unearned reward takes precedence over the closing countdown. For other ads, or once the
    // reward is earned, a wait of 2.3 s reads "3 s", and the Close hint appears when the wait is
    // over.
    if (showing->kind == Kind::Rewarded && !showing->rewardEarned) {
        line = "Watch to the end for your reward";
    } else if (wait > 0.0) {
        line =
            "You can close this ad in " + std::to_string(static_cast<int>(std::ceil(wait))) + " s";
    }
    SetText(_fullScreen.line, line);
    // Depends on the wait alone, not on the reward: a rewarded ad can become closable before its
    // reward is earned, and the button then reads "Skip".
    SetActive(_close, wait <= 0.0);
    const bool early = showing->kind == Kind::Rewarded && !showing->rewardEarned;
    SetText(_closeLabel, early ? "Skip" : "Close");
}

}  // namespace services
