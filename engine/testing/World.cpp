/*
 * Sets up and tears down a headless engine around one test. The engine's state is process-wide, so
 * the constructor first resets it and then applies the options: seed, fake clock, time zone,
 * folders and, if asked, the framework components. The test advances time by stepping the frame
 * loop in fixed deltas, and the destructor shuts down, resets again and restores the system clock.
 * Since that state is shared, two worlds alive at once would reset each other's.
 */
#include "engine/testing/World.h"

#include "engine/appfw/AssetReader.h"
#include "engine/appfw/BackKey.h"
#include "engine/appfw/DevicePrefs.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/appfw/NetworkReachability.h"
#include "engine/appfw/ReferencePool.h"
#include "engine/audio/AudioLog.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Culture.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/base/TimeZone.h"
#include "engine/native/JavaBridge.h"
#include "engine/native/NativeMessages.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/SortingLayer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutRebuilder.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace engine::testing {

namespace {

void ResetEngine() {
    engine::FrameLoop::Reset();
    // After the frame loop: the scene registers its update with the loop again.
    engine::Scene::Reset();
    engine::Time::Reset();
    engine::appfw::Framework::Reset();
    engine::appfw::ReferencePool::ClearAll();
    engine::appfw::AssetReader::Reset();
    engine::appfw::BackKey::Reset();
    engine::appfw::DevicePrefs::Reset();
    engine::appfw::Reachability::Reset();
    engine::native::JavaBridge::Reset();
    engine::native::NativeMessages::Reset();
    engine::AudioLog::Reset();
    engine::ResetFontMetrics();
    engine::SortingLayer::Reset();
    engine::LayoutRebuilder::Reset();
    engine::Culture::SetCurrent(engine::Culture::Invariant());
    engine::ResetProcessState();
}

// mkdtemp replaces the trailing X's inside the string itself, so the pattern must be a writable
// string, and afterwards it holds the path of the folder made.
std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa-world-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("Can not create a temporary folder for the world.");
    return pattern;
}

int StepsFor(float seconds, float delta) {
    // Written as negations so that NaN also gives no steps.
    if (!(delta > 0.0f) || !(seconds > 0.0f))
        return 0;
    // The small allowance keeps 1.0 / (1/60) at 60 steps despite rounding.
    return static_cast<int>(std::ceil(static_cast<double>(seconds) / delta - 1e-6));
}

} // namespace

std::filesystem::path World::SourceDir() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("VEXA_SOURCE_DIR"); env && *env)
        return env;
#ifdef VEXA_SOURCE_DIR
    // The folder the build was configured from: a test or tool finds the content from any working folder, also
    // when its build folder lies outside the source tree.
    return VEXA_SOURCE_DIR;
#else
    // Tests run from the repository root; a test started from a build folder finds it above.
    std::error_code ec;
    // With the error code, a failure gives an empty path instead of an exception; the loop is then
    // skipped and the empty path returned.
    const std::filesystem::path start = std::filesystem::current_path(ec);
    for (auto folder = start; !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "content" / "Config" / "FirstScene.json", ec))
            return folder;
        // The parent of a root folder is that folder itself, so without this stop the walk would
        // not end.
        if (folder == folder.root_path())
            break;
    }
    return start;
#endif
}

std::filesystem::path World::DefaultContentRoot() {
    return SourceDir() / "content";
}

std::filesystem::path World::DefaultGeneratedContentRoot() {
    if (const char* env = std::getenv("VEXA_GENERATED_CONTENT_DIR"); env && *env)
        return env;
#ifdef VEXA_GENERATED_CONTENT_DIR
    return VEXA_GENERATED_CONTENT_DIR;
#else
    return {};
#endif
}

// The log capture is made ahead of the body, so it exists while the resets below run. It is also
// the first member, hence destroyed last, after the destructor's own shutdown and resets.
World::World(WorldOptions options) : m_Logs(std::make_unique<engine::LogCapture>()) {
    engine::Application::Reset();
    // Resets come before the options are applied, so that they can not undo them.
    ResetEngine();
    engine::Random::Seed(options.Seed);
    engine::Clock::SetFake(options.StartUtc);
    engine::TimeZone::SetLocalOffset(engine::TimeSpan::FromMinutes(options.LocalOffsetMinutes));

    // Decides at destruction whether the folder is deleted, so it is true just for the temporary
    // one made here.
    m_OwnsDataPath = options.DataPath.empty();
    if (m_OwnsDataPath) {
        m_DataPath = MakeTempFolder();
    } else {
        m_DataPath = options.DataPath;
        std::filesystem::create_directories(m_DataPath);
    }
    m_ContentRoot = options.ContentRoot.empty() ? DefaultContentRoot() : options.ContentRoot;
    engine::Application::SetPersistentDataPath(m_DataPath.string());
    engine::Application::SetContentRoot(m_ContentRoot.string());
    engine::Application::SetDataPath(m_ContentRoot.string());
    m_GeneratedContentRoot = options.GeneratedContentRoot;
    // A world given its own content root and no generated root gets an empty one, so the build's
    // generated files do not mix with its content.
    if (m_GeneratedContentRoot.empty() && options.ContentRoot.empty())
        m_GeneratedContentRoot = DefaultGeneratedContentRoot();
    engine::appfw::AssetReader::SetGeneratedContentRoot(m_GeneratedContentRoot);

    // Done last, so the components are created with the clock, seed and folders already in place.
    if (options.CreateComponents)
        engine::appfw::CreateFrameworkComponents();
}

World::~World() {
    try {
        // Skipped when nothing is registered, as in a world without components whose test added
        // none.
        if (engine::appfw::Framework::Count() > 0)
            engine::appfw::Framework::Shutdown(engine::appfw::ShutdownType::None);
    } catch (...) {
        // A test that broke the framework still gets a clean next world.
    }
    // Runs even after a failed shutdown, because the exception was caught above; one leaving a
    // destructor would end the process.
    ResetEngine();
    engine::Clock::UseSystem();
    engine::TimeZone::ResetLocal();
    engine::Application::Reset();
    if (m_OwnsDataPath) {
        std::error_code ec;
        // The error code keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(m_DataPath, ec);
    }
}

void World::Step(float delta) {
    engine::FrameLoop::Step(delta);
}

void World::RunFor(float seconds, float delta) {
    // The frame count is fixed before the first step, so what happens inside a frame does not
    // lengthen or shorten the run.
    for (int i = StepsFor(seconds, delta); i > 0; --i)
        Step(delta);
}

bool World::RunUntil(const std::function<bool()>& predicate, float maxSeconds, float delta) {
    for (int i = StepsFor(maxSeconds, delta); i > 0; --i) {
        if (predicate())
            return true;
        Step(delta);
    }
    // Tests once more after the last frame, so a condition met in that frame still counts. With
    // maxSeconds 0 no frame runs and this is the single test.
    return predicate();
}

} // namespace engine::testing
