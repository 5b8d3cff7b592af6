#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

enum class RAMRunLevel : int {
    Default = 0,
    RAM5M = 1,
    RAM1G = 2,
    RAM2G = 3,
    RAM3G = 4,
};

// "Default", "RAM5M", "RAM1G", "RAM2G", "RAM3G".
const char* ToString(RAMRunLevel level);
bool TryParse(std::string_view text, RAMRunLevel& level);

// Lowers the rendering resolution of devices with little memory to the design resolution of their memory class,
// keeping the screen's aspect ratio. Once asked (SetDesignContentScale), every resume applies the same target
// again. The target's width is made odd or even once, when the target is decided, so that repeating the request
// never moves it.
class VexaDynamicSetResolution : public engine::Behaviour {
public:
    VexaDynamicSetResolution() = default;
    VexaDynamicSetResolution(const VexaDynamicSetResolution&) = default;

    // The device's memory in megabytes; /proc/meminfo's total unless a test sets another source. An empty
    // function, like the test world's reset, brings the default back.
    using MemorySource = std::function<std::int64_t()>;
    static void SetSystemMemorySource(MemorySource source);
    static std::int64_t SystemMemorySize();

    RAMRunLevel RAMLevel() const { return m_RAMLevel; }
    void SetRAMLevel(RAMRunLevel level) { m_RAMLevel = level; }

    // Measures the memory class and picks the design resolution of its entry in DesignList.
    void CheckRAMRunLevel();
    // Decides the target (once) and sets the screen to it when the design width lies below the screen's.
    void SetDesignContentScale();

    void OnApplicationPause(bool paused) override;

    // Design width and height per memory class, indexed by RAMLevel.
    std::array<engine::Vector2, 5> DesignList{};
    std::int32_t DesignWidth = 0;
    std::int32_t DesignHeight = 0;
    // 0 until decided.
    std::int32_t ScaleWidth = 0;
    std::int32_t ScaleHeight = 0;
    bool mDoDesignContentScale = false;

private:
    RAMRunLevel m_RAMLevel = RAMRunLevel::Default;
};
