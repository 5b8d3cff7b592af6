// Plays every shipped level of every content language through the real rules headless:
// LevelSolver [--authored N] [--generated N] [--screened N] [--seed S] [--language NAME] [--set A|B|C]. Prints one
// report per language and exits with 1 when a level stalled or could not be built (tools/README.md).

#include "game/content/StartupLanguage.h"
#include "tools/LevelSolver.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// Turns the command line into the options of a single solver session, then plays the chosen
// languages through it one after another. Options are all read before the session boots the game,
// so a bad argument ends with code 2 without playing anything. The languages share that one
// session because the game's state is process-wide.
int main(int argc, char** argv) {
    int generated = 200;
    // Left unset, this asks for all authored levels, which differs from an explicit 0.
    std::optional<int> authored;
    std::optional<int> screened;
    std::uint32_t seed = 1;
    std::string levelType;
    std::vector<engine::appfw::Language> languages(StartupLanguage::ContentLanguages.begin(),
                                                   StartupLanguage::ContentLanguages.end());
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // An option given last without its value matches no branch below and ends in the usage
        // message: with argc 2 and i 1, 2 < 2 is false.
        const bool hasValue = i + 1 < argc;
        if (option == "--authored" && hasValue) {
            authored = std::atoi(argv[++i]);
        } else if (option == "--generated" && hasValue) {
            generated = std::atoi(argv[++i]);
        } else if (option == "--screened" && hasValue) {
            screened = std::atoi(argv[++i]);
        } else if (option == "--seed" && hasValue) {
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (option == "--language" && hasValue) {
            const auto language = engine::appfw::TryParseLanguage(argv[++i]);
            if (!language || !StartupLanguage::IsContentLanguage(*language)) {
                std::fprintf(stderr, "LevelSolver: '%s' is not a language with content\n", argv[i]);
                return 2;
            }
            // Replaces the whole list, so when the option is repeated the last language wins.
            languages = {*language};
        } else if (option == "--set" && hasValue) {
            levelType = argv[++i];
            if (levelType != "A" && levelType != "B" && levelType != "C") {
                std::fprintf(stderr, "LevelSolver: '%s' is not an English level set (A, B or C)\n", argv[i]);
                return 2;
            }
        } else {
            std::fprintf(stderr,
                         "usage: %s [--authored N] [--generated N] [--screened N] [--seed S] [--language NAME] "
                         "[--set A|B|C]\n",
                         argv[0]);
            return 2;
        }
    }
    try {
        LevelSolver::Session session(LevelSolver::SessionOptions{.Seed = seed, .LevelType = levelType});
        bool clean = true;
        for (const auto language : languages) {
            const auto report = session.PlayLanguage(language, generated, authored, screened);
            std::printf("%s", report.Describe().c_str());
            // Pushes each report out at once, so finished languages stay visible during a long run
            // or if a later one throws.
            std::fflush(stdout);
            // A fault is remembered but does not stop the loop; the remaining languages are still
            // played.
            clean = clean && report.Clean();
        }
        return clean ? 0 : 1;
    } catch (const std::exception& error) {
        // An exception shares exit code 1 with unclean reports; only the stderr message tells them
        // apart.
        std::fprintf(stderr, "LevelSolver: %s\n", error.what());
        return 1;
    }
}
