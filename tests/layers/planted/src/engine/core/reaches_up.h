#pragma once

// Planted: the core may not include the UI above it.
#include "engine/core/reaches_up.h"
#include "engine/ui/widget.h"
