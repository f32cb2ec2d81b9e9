#pragma once

#include "host/ui/Canvas.h"

namespace orvane {

// Makes its branch fade with a canvas group elsewhere, as a pop-up's dim layer does with the content.
class FadeWith : public CanvasEffect {
 public:
  void DeclareFields(Fields& fields) override;
  void Affect(CanvasState& state) const override;

 private:
  Handle<CanvasGroup> group;
};

}  // namespace orvane
