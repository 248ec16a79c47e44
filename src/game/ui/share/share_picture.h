#pragma once

#include <filesystem>

#include "game/ui/share/share_card.h"

namespace Varnel {

// Draws `card` off screen on a canvas of SHARE_CARD_SIZE and writes it as a PNG at `file`
// (its folder is made); false (logged) when it cannot. Runs a runtime of its own for the
// few frames it takes, so it may be called from a button's click.
bool WriteShareCardPng(const ShareCard& card, const std::filesystem::path& file);

}  // namespace Varnel
