#pragma once

#include <string>

#include "engine/core/object.h"
#include "framework/pool/object_template.h"
#include "framework/pool/pooled_object.h"
#include "game/content/element_info.h"
#include "game/ui/element/element_ui_view.h"

namespace Varnel {

// One step of the challenge hint: "first + second = result". Rows come from the pool of
// StepUI::Template() and go back there when the hint popup opens again.
class StepUI : public Korvane::PooledObject {
  public:
    static const Korvane::ObjectTemplate& Template();

    // The three elements of `catalogue`.
    void SetData(const GameManager& catalogue, const std::string& idResult, const std::string& id1,
                 const std::string& id2);
    void SetData(const ElementInfo* result, const ElementInfo* e1, const ElementInfo* e2);

    ElementUIView* ElementUIResult() const { return elementUIResult.Get(); }
    ElementUIView* ElementUI1() const { return elementUI1.Get(); }
    ElementUIView* ElementUI2() const { return elementUI2.Get(); }

  private:
    engine::Handle<ElementUIView> elementUIResult;
    engine::Handle<ElementUIView> elementUI1;
    engine::Handle<ElementUIView> elementUI2;
};

}  // namespace Varnel
