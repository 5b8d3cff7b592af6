/*
 * Turns the command line into an Options value, or into the first error met. ParseOptions walks
 * the arguments once, taking a following argument as the value where an option needs one, and
 * hands numbers and sizes to two strict parsers. Values set before an error stay in the result, so
 * a caller has to look at Error before using them.
 */
#include "app/Options.h"

#include <charconv>
#include <cstddef>

namespace {

// A whole decimal number from `min` to `max`.
bool ParseNumber(const std::string& text, int min, int max, int& value) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The end check refuses trailing characters, as in "12a"; from_chars itself refuses an empty
    // text, a leading space or plus sign, and a number too large for int.
    if (error != std::errc() || end != text.data() + text.size() || parsed < min || parsed > max)
        return false;
    // Written only on success, so a refused number leaves the caller's default in place.
    value = parsed;
    return true;
}

// "WIDTHxHEIGHT", each side from 16 to 8192.
bool ParseSize(const std::string& text, int& width, int& height) {
    // Split at the first 'x': "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for
    // the height, which is refused. The width is already stored when the height fails.
    const std::size_t cross = text.find('x');
    return cross != std::string::npos && ParseNumber(text.substr(0, cross), 16, 8192, width) &&
           ParseNumber(text.substr(cross + 1), 16, 8192, height);
}

} // namespace

std::string OptionsHelp() {
    // The default size is spelled out here and has to follow Width and Height in Options.
    return "usage: vexa-game [options]\n"
           "  --headless           draw off-screen, without a display\n"
           "  --screenshot FILE    write a PNG of the last frame to FILE, then exit\n"
           "  --frames N           run N frames (N >= 1), then exit\n"
           "  --size WxH           window or off-screen size in pixels (default 540x960)\n"
           "  --auto-play          debug: turn debug mode on and let the auto-player play the levels\n"
           "  --help               show this text\n"
           "Without --headless a window opens and the game runs until it is closed. Without --frames, a headless\n"
           "run, and a run with --screenshot, end when the first screen is ready (loaded and its opening played).\n"
           "The game keeps its portrait shape in any size, with bars beside or above and below it.\n"
           "One game runs per data folder: a second one says so and exits with code 3.\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions result;
    Options& options = result.Values;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool takesValue = option == "--screenshot" || option == "--frames" || option == "--size";
        // Checked before the branches below, so their ++i cannot run past the last argument.
        if (takesValue && i + 1 >= arguments.size()) {
            result.Error = option + " needs a value";
            return result;
        }
        if (option == "--headless") {
            options.Headless = true;
        } else if (option == "--auto-play") {
            options.AutoPlay = true;
        } else if (option == "--help" || option == "-h") {
            options.Help = true;
        } else if (option == "--screenshot") {
            // The next argument is the value whatever it looks like: "--screenshot --headless"
            // names a file called "--headless".
            options.Screenshot = arguments[++i];
            if (options.Screenshot.empty()) {
                result.Error = "--screenshot needs a file name";
                return result;
            }
        } else if (option == "--frames") {
            if (!ParseNumber(arguments[++i], 1, 1000000, options.Frames)) {
                // The index has already moved on, so arguments[i] is the refused value here.
                result.Error = "--frames needs a whole number from 1 to 1000000, not '" + arguments[i] + "'";
                return result;
            }
        } else if (option == "--size") {
            if (!ParseSize(arguments[++i], options.Width, options.Height)) {
                result.Error = "--size needs WIDTHxHEIGHT with sides from 16 to 8192, not '" + arguments[i] + "'";
                return result;
            }
        } else {
            result.Error = "unknown option '" + option + "'";
            return result;
        }
    }
    return result;
}
