#pragma once

namespace engine {
class GameObject;
}

namespace Varnel {

class ElementUIView;

// One recipe drawn as "first + second = result": three small cards in a row.
struct RecipeRowParts {
    ElementUIView* first = nullptr;
    ElementUIView* second = nullptr;
    ElementUIView* result = nullptr;
};

// Fills `row` (a rectangle of ElementLook::RECIPE_ROW_SIZE) with the three cards and the
// signs between them.
RecipeRowParts CreateRecipeRow(engine::GameObject& row);

}  // namespace Varnel
