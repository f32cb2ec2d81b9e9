#pragma once

namespace orvane {

// Puts the first scene on the running engine.
void LaunchGame();

// The whole of a desktop program: opens the window, runs the game and returns the exit code.
int RunInWindow(int argc, char** argv, bool editor);

}  // namespace orvane
