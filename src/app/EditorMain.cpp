/*
 * Starts the windowed program with the editor flag set and hands back its exit code.
 */
#include "app/Launch.h"

int main(int argc, char** argv) { return orvane::RunInWindow(argc, argv, /*editor=*/true); }
