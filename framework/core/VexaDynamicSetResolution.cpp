/*
 * Picks a design size from the device's memory, stretches it to the screen's shape and sets the
 * result as the resolution when it is narrower than the screen. SetDesignContentScale drives the
 * sequence and keeps its target in ScaleWidth and ScaleHeight, so later calls reuse it. Once it
 * has been called, each return from pause runs it again.
 */
#include "framework/core/VexaDynamicSetResolution.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/Screen.h"

#include <cmath>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>

namespace {

constexpr auto kLevelNames =
    engine::MakeSequentialEnumNames<RAMRunLevel>({"Default", "RAM5M", "RAM1G", "RAM2G", "RAM3G"});

// MemTotal of /proc/meminfo in megabytes; 0 when it can not be read.
std::int64_t ReadMemInfo() {
    std::ifstream file("/proc/meminfo");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("MemTotal:", 0) != 0)
            continue;
        // Skips the nine characters of "MemTotal:"; the extraction passes over the padding and
        // stops before the unit. 4194304 kB becomes 4096.
        std::istringstream fields(line.substr(9));
        std::int64_t kilobytes = 0;
        fields >> kilobytes;
        return kilobytes / 1024;
    }
    return 0;
}

struct State {
    VexaDynamicSetResolution::MemorySource Source;
};

VexaDynamicSetResolution::MemorySource& Source() {
    return engine::ResetOnFirstUse<State>().Source;
}

void Info(const std::string& text) {
    engine::Log::Write(engine::LogLevel::Info, text);
}

} // namespace

const char* ToString(RAMRunLevel level) {
    return kLevelNames.NameOr(level, "").data();
}

bool TryParse(std::string_view text, RAMRunLevel& level) {
    return kLevelNames.TryParse(text, level);
}

void VexaDynamicSetResolution::SetSystemMemorySource(MemorySource source) {
    Source() = std::move(source);
}

// A set source must answer in megabytes, as ReadMemInfo does, because the level limits are
// compared in that unit.
std::int64_t VexaDynamicSetResolution::SystemMemorySize() {
    return Source() ? Source()() : ReadMemInfo();
}

// Upper limits are inclusive: 2048 selects RAM1G and 2049 RAM2G. Above 4096 no branch applies and
// the level keeps its present value.
void VexaDynamicSetResolution::CheckRAMRunLevel() {
    const std::int64_t memory = SystemMemorySize();
    if (memory <= 1024)
        m_RAMLevel = RAMRunLevel::RAM5M;
    else if (memory <= 2048)
        m_RAMLevel = RAMRunLevel::RAM1G;
    else if (memory <= 3072)
        m_RAMLevel = RAMRunLevel::RAM2G;
    else if (memory <= 4096)
        m_RAMLevel = RAMRunLevel::RAM3G;
    // The level's numeric value is the index, so the order of DesignList must follow the enum.
    const engine::Vector2& design = DesignList[static_cast<std::size_t>(m_RAMLevel)];
    DesignWidth = static_cast<std::int32_t>(design.x);
    DesignHeight = static_cast<std::int32_t>(design.y);
    Info(">>> RAM Level " + std::to_string(memory) + " / " + ToString(m_RAMLevel));
    Info(">>> DesignWidth " + std::to_string(DesignWidth) + " DesignHeight " + std::to_string(DesignHeight));
}

void VexaDynamicSetResolution::SetDesignContentScale() {
    // Set before the early returns, so a resume tries again even when this call sets no
    // resolution.
    mDoDesignContentScale = true;
    CheckRAMRunLevel();
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    if (ScaleWidth == 0) {
        if (ScaleHeight != 0 || DesignWidth <= 0 || DesignHeight <= 0)
            return;
        // Kept in float: with the float ratio 1080 / 2340.0f, 720 / r is 1560 in float but 1559.99... in double.
        float designWidth = static_cast<float>(DesignWidth);
        float designHeight = static_cast<float>(DesignHeight);
        const float ratio = static_cast<float>(width) / static_cast<float>(height);
        // One side grows until the shapes match. On a 1080x2340 screen a 720x1280 design has
        // 0.5625 against 0.4615, so the height becomes 1560 and the width stays 720.
        if (designWidth / designHeight < ratio)
            designWidth = std::floor(ratio * designHeight);
        else if (designWidth / designHeight > ratio)
            designHeight = std::floor(designWidth / ratio);
        // Leaves both scale values at 0, so the next call computes them afresh.
        if (designWidth / static_cast<float>(width) >= 1.0f)
            return;
        // An odd width is lowered by one and an even one raised, once: a resume reapplies the same target.
        const auto decidedWidth = static_cast<std::int32_t>(designWidth);
        ScaleWidth = decidedWidth % 2 != 0 ? decidedWidth - 1 : decidedWidth + 1;
        ScaleHeight = static_cast<std::int32_t>(designHeight);
    }
    if (ScaleWidth <= 0 || ScaleHeight <= 0)
        return;
    Info("强制降低分辨率 目标分辨率为：" + std::to_string(ScaleWidth) + " " + std::to_string(ScaleHeight) +
         "  当前分辨率：" + std::to_string(width) + " " + std::to_string(height));
    engine::Screen::SetResolution(ScaleWidth, ScaleHeight);
}

void VexaDynamicSetResolution::OnApplicationPause(bool paused) {
    if (!paused && mDoDesignContentScale)
        SetDesignContentScale();
}
