#pragma once

#include <string>
#include <vector>

// What the command line asks for.
struct Options {
    bool Headless = false;
    bool Help = false;
    // Debug: the auto-player plays the levels (--auto-play).
    bool AutoPlay = false;
    // Where to write a picture of the last frame; empty for none.
    std::string Screenshot;
    // Frames to run before exiting; 0 runs until the window is closed, or, headless or with a screenshot, until the
    // first screen is ready.
    int Frames = 0;
    int Width = 540;
    int Height = 960;
};

// Options parsed, or the one-line reason they could not be.
struct ParsedOptions {
    Options Values;
    std::string Error;
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
// The text --help prints.
std::string OptionsHelp();
