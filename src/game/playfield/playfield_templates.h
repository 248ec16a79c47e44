#pragma once

#include "framework/pool/object_template.h"

namespace Varnel {

// The templates of the play field's pooled objects; each is also its pool's key.
namespace PlayfieldTemplates {

// A piece: the pill with its collider, touch handler, sorting group and three effect
// objects (sparkle, cannot-merge, merge).
const Korvane::ObjectTemplate& ElementObjectTemplate();
// A drifting dot.
const Korvane::ObjectTemplate& DotTemplate();
// A link line, shared by dots and pieces.
const Korvane::ObjectTemplate& LineTemplate();

}  // namespace PlayfieldTemplates

}  // namespace Varnel
