#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/LogCapture.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine::testing {

struct WorldOptions {
    // The content tree; empty takes content/ under SourceDir().
    std::filesystem::path ContentRoot{};
    // The generated content tree searched after it (engine::appfw::AssetReader); empty takes
    // DefaultGeneratedContentRoot() when ContentRoot is empty too, else none.
    std::filesystem::path GeneratedContentRoot{};
    // Make and register the 19 framework components.
    bool CreateComponents = false;
    std::uint32_t Seed = 12345;
    // The fake clock's instant at start (UTC) and the device-local offset from UTC, in minutes.
    engine::DateTime StartUtc{2024, 1, 15, 8, 0, 0, engine::DateTimeKind::Utc};
    int LocalOffsetMinutes = 0;
    // The persistent data folder; empty makes a fresh temporary one. A given folder is created when missing and
    // kept at the end, so that a later world (or process) reads what this one stored.
    std::filesystem::path DataPath{};
};

// A headless engine for one test. Construction resets every singleton (frame loop with its tasks and timers,
// time, framework registry, reference pool, asset reader, device prefs, culture, then every reset registered
// with engine::RegisterReset: the process-wide state of the framework and the game), seeds the shared generator, fakes
// the clock and the local zone, starts capturing log messages (console off), points the persistent data folder at a
// fresh temporary folder (or the given one), the content root at the content tree and the asset reader's generated root
// at the generated tree. Destruction shuts the framework down, resets everything again, gives the system clock back and
// removes a temporary data folder.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One frame of the frame loop (unscaled seconds).
    void Step(float delta = 1.0f / 60.0f);
    // Frames of delta until at least seconds have passed (unscaled, so a paused game still advances).
    void RunFor(float seconds, float delta = 1.0f / 60.0f);
    // Frames until the predicate holds (tested before each frame); false when maxSeconds passed first.
    bool RunUntil(const std::function<bool()>& predicate, float maxSeconds = 10.0f, float delta = 1.0f / 60.0f);

    const std::filesystem::path& DataPath() const { return m_DataPath; }
    const std::filesystem::path& ContentRoot() const { return m_ContentRoot; }
    const std::filesystem::path& GeneratedContentRoot() const { return m_GeneratedContentRoot; }
    engine::LogCapture& Logs() { return *m_Logs; }

    // The repository's content tree as found from the environment.
    static std::filesystem::path DefaultContentRoot();
    // What the build generates from the content tree: $VEXA_GENERATED_CONTENT_DIR, else the build's own folder
    // for it, else empty.
    static std::filesystem::path DefaultGeneratedContentRoot();
    // The repository root: $VEXA_SOURCE_DIR, else the source folder the build was configured from; built without
    // one, the nearest of the working folder and its parents that holds content/Config/FirstScene.json, else the
    // working folder.
    static std::filesystem::path SourceDir();

private:
    std::unique_ptr<engine::LogCapture> m_Logs;
    std::filesystem::path m_DataPath;
    bool m_OwnsDataPath = true;
    std::filesystem::path m_ContentRoot;
    std::filesystem::path m_GeneratedContentRoot;
};

} // namespace engine::testing
