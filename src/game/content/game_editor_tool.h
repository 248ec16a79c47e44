#pragma once

#include <string>

#include "game/content/element_data_so.h"

namespace Varnel {

// Authoring helper: finds the id of an element by its exact name.
class GameEditorTool {
  public:
    GameEditorTool(const ElementDataSO* configSO, std::string name)
        : _configSO(configSO), _name(std::move(name)) {}

    // Sets the id to the key of the first entry (table order) whose name equals the name,
    // case-sensitively; empty when no entry has that name. No id is invented.
    void GenerateIdByName();
    const std::string& Id() const { return _id; }

  private:
    const ElementDataSO* _configSO = nullptr;
    std::string _name;
    std::string _id;
};

}  // namespace Varnel
