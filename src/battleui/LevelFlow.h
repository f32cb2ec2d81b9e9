#pragma once

#include <functional>
#include <string_view>

#include "host/core/Callback.h"
#include "host/tasks/Task.h"

// Steps that several screens of a level share.
namespace orvane {

class GuiForm;
struct PlayerGuide;

// The level's tutorial row, or null.
const PlayerGuide* GuideOfLevel(int levelId);

// Tells analytics what has become of the player's current level.
void ReportStage(std::string_view result);

// Ends the battle at once; the lobby follows on the next frame.
void ReturnToLobby();

// Leaves a banner up for long enough to be read.
Routine CloseBannerSoon(GuiForm* banner);

// For an answer that may come late, as an advert's does: it is dropped once this opening of the form is over.
Callback<> WhileOpen(GuiForm& form, std::function<void()> action);

}  // namespace orvane
