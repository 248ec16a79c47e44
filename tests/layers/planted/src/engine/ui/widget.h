#pragma once

// Allowed: the UI sits above the core.
#include "engine/core/reaches_up.h"
