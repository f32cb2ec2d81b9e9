/*
 * Plays the laser's sound each time it is enabled, and on each frame redraws its lines from its
 * own position to posFlag, so the beam follows both ends.
 */
#include "battle/emitter/Laser.h"

#include "framework/sound/SoundExtension.h"
#include "host/content/Fields.h"
#include "host/draw/LineRenderer.h"

namespace orvane {

ORVANE_COMPONENT(Laser);

void Laser::DeclareFields(Fields& fields) {
  fields.Required("posFlag", posFlag);
  fields.Required("lineRenderers", lineRenderers);
}

void Laser::OnEnable() { SoundExtension::PlaySound(SoundType::Item_Laser); }

void Laser::OnFrame() {
  for (LineRenderer* line : lineRenderers) line->SetPoints(Node().Position(), posFlag->Position());
}

}  // namespace orvane
