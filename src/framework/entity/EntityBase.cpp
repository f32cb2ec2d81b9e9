/*
 * Hides an entity by way of the shared EntityComponent, passing empty user data.
 */
#include "framework/entity/EntityBase.h"

#include "framework/GameEntry.h"

namespace orvane {

void EntityBase::Hide() { GameEntry::Entity().HideEntity(this); }

}  // namespace orvane
