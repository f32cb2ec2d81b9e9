/*
 * Gives a track's entrance and hole the sprites of the current level's style as they are enabled,
 * and sets the hole's place in the drawing order.
 */
#include "battle/track/TrackMarkers.h"

#include "battle/controller/GameController.h"
#include "host/content/Content.h"
#include "host/draw/SpriteRenderer.h"

namespace orvane {
namespace {

// The sprite's name is the prefix followed by the level's style. Without a controller or level
// data the renderer keeps the sprite it has.
void ShowInLevelStyle(SpriteRenderer& renderer, const std::string& prefix) {
  const GameController* controller = GameController::Ins();
  if (controller && controller->levelsData) {
    renderer.SetSprite(Content::LoadNow<Sprite>(prefix + controller->levelsData->LevelStyle));
  }
}

}  // namespace

ORVANE_COMPONENT(Export);
ORVANE_COMPONENT(EndPoint);

void Export::DeclareFields(Fields& fields) { fields.Required("spriteRenderer", spriteRenderer); }

void Export::OnEnable() { ShowInLevelStyle(*spriteRenderer, "Export_"); }

void EndPoint::DeclareFields(Fields& fields) {
  fields.Required("spriteRenderer", spriteRenderer);
  fields.Required("rimRenderer", rimRenderer);
  fields.Required("sortingGroup", sortingGroup);
}

void EndPoint::OnEnable() { ShowInLevelStyle(*rimRenderer, "HoleRim"); }

// The group goes one above the hole's own sprite: layer 201 puts the sprite at 201 and the group
// at 202.
void EndPoint::SetLayer(int layer) {
  spriteRenderer->SetSortingOrder(layer);
  sortingGroup->SetSortingOrder(layer + 1);
}

}  // namespace orvane
