/*
 * Turns a share request into a card, the card into a PNG and the PNG into whatever the platform's
 * share target makes of it. The element and daily paths meet in Hand, which draws, shares and
 * reports by toast. WriteElementCardFile goes without share target and toast: it loads the content
 * itself, writes to the path it is given and answers with an exit code.
 */
#include "game/ui/share/share_actions.h"

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "framework/device/share_target.h"
#include "framework/views/ui_manager.h"
#include "game/content/all_config.h"
#include "game/playfield/scene_context.h"
#include "game/progress/user_data.h"
#include "game/ui/common/toast_message_ui.h"
#include "game/ui/share/share_picture.h"

namespace Varnel::ShareActions {
namespace {

// Cards are drawn here before the share target takes them.
std::filesystem::path DrawingFolder() {
    return engine::Paths::DataDir() / "Share";
}

// The share target works from the finished file, so a failed drawing stops here with a toast of
// its own.
void Hand(Korvane::UIManager& views, const ShareCard& card, const std::string& fileName,
          const std::string& text) {
    const std::filesystem::path file = DrawingFolder() / fileName;
    if (!WriteShareCardPng(card, file)) {
        ToastMessageUI::Show(views, "Could not draw the picture");
        return;
    }
    const Korvane::ShareTarget::Outcome outcome =
        Korvane::ShareTarget::Current().SharePicture(file, fileName, text);
    ToastMessageUI::Show(views, outcome.message);
}

}  // namespace

void ShareElement(const SceneContext& ctx, const std::string& id) {
    const std::optional<ElementShareCard> card =
        ElementCardOf(id, ctx.allConfig, &ctx.userData, Today());
    // ElementCardOf has already logged the unknown id.
    if (!card) {
        return;
    }
    Hand(ctx.views, *card, "elemix-" + id + "-" + DateText(Today()) + ".png",
         "I found " + card->name + " in Elemix!");
}

void ShareDaily(const SceneContext& ctx, const DailyShareCard& card) {
    const std::string text = DailyShareText(card);
    // The text is copied before the picture is drawn, so it can reach the clipboard even when
    // drawing fails.
    if (Korvane::ShareTarget::Current().CopyText(text)) {
        engine::Log::Info("SHARE daily text on the clipboard");
    }
    Hand(ctx.views, card, "elemix-daily-" + card.date + ".png", text);
}

int WriteElementCardFile(const std::string& id, const std::filesystem::path& file) {
    // The config is a component of an object in this runtime, so the runtime has to outlive the
    // card's making.
    engine::Runtime runtime;
    auto* config = runtime.CreateGameObject("AllConfig")->AddComponent<AllConfig>();
    if (!config->Load() || !config->Init()) {
        engine::Log::Error("Share: no content to draw a card from in ",
                           engine::Paths::ContentDir().string());
        return 1;
    }
    const std::optional<ElementShareCard> card = ElementCardOf(id, *config, nullptr, Today());
    if (!card) {
        engine::Log::Error("Share: no element \"", id.substr(0, 64), "\" to draw");
        return 1;
    }
    if (!WriteShareCardPng(*card, file)) {
        return 1;
    }
    engine::Log::Info("SHARE card of ", id, " written to ", file.string());
    return 0;
}

}  // namespace Varnel::ShareActions
