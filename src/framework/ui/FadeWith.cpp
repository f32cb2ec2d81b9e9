#include "framework/ui/FadeWith.h"

#include "host/content/Fields.h"

namespace orvane {

ORVANE_COMPONENT(FadeWith);

void FadeWith::DeclareFields(Fields& fields) { fields.Required("group", group); }

void FadeWith::Affect(CanvasState& state) const {
  if (group) state.tint.a *= group->Alpha();
}

}  // namespace orvane
