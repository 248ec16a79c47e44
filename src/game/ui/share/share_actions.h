#pragma once

#include <filesystem>
#include <string>

#include "game/ui/share/share_card.h"

// What the Share buttons do: draw the card, hand it to the platform's share target (the
// pictures folder on the desktop, the share sheet or a download in a browser) and tell the
// player in a toast where it went.
namespace Varnel {
struct SceneContext;
}

namespace Varnel::ShareActions {

// The card of element `id` as the player of `ctx` knows it; the toast opens in its views.
void ShareElement(const SceneContext& ctx, const std::string& id);
// The daily result's card; its text goes to the clipboard as well.
void ShareDaily(const SceneContext& ctx, const DailyShareCard& card);

// --share ID --share-out FILE: writes the card of `id` (from the content folder's
// catalogue, without a player record) to `file`. The process exit code: 0 written, 1 not.
int WriteElementCardFile(const std::string& id, const std::filesystem::path& file);

}  // namespace Varnel::ShareActions
