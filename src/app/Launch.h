#pragma once

#include <set>
#include <string>

namespace orvane {

// Puts the first scene on the running engine: the loader, which starts the framework when the content is
// ready.
void LaunchGame();
// The loader's screen stays up until the game has something to show in its place.
void HideLoadingScreen();
// The game has started on its content: an update that got this far is kept.
void ProveContent();

// The names of the files that the game keeps in its save folder.
std::set<std::string> SavedFileNames();

struct FolderInUse;
// What the player is told when another copy of the game holds the saves.
std::string TextOf(const FolderInUse& error);

// The whole of a desktop program: opens the window, runs the game and returns the exit code.
int RunInWindow(int argc, char** argv, bool editor);

}  // namespace orvane
