#pragma once

namespace Varnel {

// Registers the view templates of the library and recipe screens and of the element
// popups (detail, new element, formula, hint steps, highlight overlay).
void RegisterLibraryViews();

}  // namespace Varnel
