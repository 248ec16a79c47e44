/*
 * Serializes the whole GetData() tree and adds it after whatever `text` holds.
 */
#include "framework/save/saveable.h"

#include "framework/save/record_json.h"

namespace Korvane {

void ISaveable::AppendSaveText(std::string& text) const {
    text += ToSaveText(GetData());
}

}  // namespace Korvane
