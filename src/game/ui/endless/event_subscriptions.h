#pragma once

#include "engine/core/event_subscriptions.h"

namespace Varnel {

using EventSubscriptions = engine::EventSubscriptions;

}  // namespace Varnel
