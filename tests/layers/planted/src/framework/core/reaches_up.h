#pragma once

// Planted: the framework may not include the game above it.
#include "game/content/reaches_up.h"
