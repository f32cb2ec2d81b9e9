/*
 * Registers a component with GameCoreEntry on creation; an override of OnCreate must call this
 * one, or GameCoreEntry neither ticks the component nor shuts it down.
 */
#include "framework/core/GameCoreComponent.h"

#include "framework/core/GameCoreEntry.h"

namespace orvane {

void GameCoreComponent::OnCreate() { GameCoreEntry::RegisterComponent(this); }

}  // namespace orvane
