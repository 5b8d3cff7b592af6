#pragma once

#include <string>

// What the program shows until the game's own start-up screen exists: the message dialog, opened through the
// framework as the game opens it, over the UI root scaled from the game's reference resolution. Call after the
// game is bound; the dialog opens once its form table and dictionary are read (a few frames).
void OpenFirstScreen(const std::string& message);
