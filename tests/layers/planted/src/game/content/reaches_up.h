#pragma once

// Planted: content may not include the modes above it.
#include "game/modes/mode.h"
