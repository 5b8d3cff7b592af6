/*
 * Answers how the device reaches the internet from two process-wide atomics, a forced value and a
 * switch for interface detection. InternetReachability asks them in that order, and with neither
 * set it reports a local network without asking the system. Detection has two steps:
 * ListInterfaces folds the system's address list into one state per name, and FromInterfaces
 * judges those states, so the judgement also works on a hand-made list. Nothing is cached; each
 * detection lists the interfaces anew.
 */
#include "engine/appfw/NetworkReachability.h"

#include "engine/base/EnumNames.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace engine::appfw {

namespace {

// Lies outside the enum's values 0 to 2, so one int tells both whether an override is set and
// which.
constexpr int NoOverride = -1;

std::atomic<int>& OverrideValue() {
    static std::atomic<int> value{NoOverride};
    return value;
}

std::atomic<bool>& DetectionEnabled() {
    static std::atomic<bool> enabled{false};
    return enabled;
}

constexpr auto kNames = engine::MakeEnumNames<NetworkReachability>({
    {NetworkReachability::NotReachable, "NotReachable"},
    {NetworkReachability::ReachableViaCarrierDataNetwork, "ReachableViaCarrierDataNetwork"},
    {NetworkReachability::ReachableViaLocalAreaNetwork, "ReachableViaLocalAreaNetwork"},
});

} // namespace

const char* ToString(NetworkReachability reachability) {
    return kNames.NameOr(reachability, "Unknown").data();
}

bool TryParse(std::string_view text, NetworkReachability& reachability) {
    return kNames.TryParse(text, reachability);
}

NetworkReachability Reachability::InternetReachability() {
    // Loaded once: with a second load for the return, a ClearOverride in between could turn -1
    // into a NetworkReachability.
    const int forced = OverrideValue().load();
    if (forced != NoOverride)
        return static_cast<NetworkReachability>(forced);
    if (DetectionEnabled().load())
        return FromInterfaces(ListInterfaces());
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Reachability::SetOverride(NetworkReachability reachability) {
    OverrideValue().store(static_cast<int>(reachability));
}

void Reachability::ClearOverride() {
    OverrideValue().store(NoOverride);
}

bool Reachability::HasOverride() {
    return OverrideValue().load() != NoOverride;
}

void Reachability::SetDetectFromInterfaces(bool enabled) {
    DetectionEnabled().store(enabled);
}

bool Reachability::DetectFromInterfaces() {
    return DetectionEnabled().load();
}

std::vector<NetworkInterfaceState> Reachability::ListInterfaces() {
    std::vector<NetworkInterfaceState> interfaces;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return interfaces;
    // The system lists one entry per address; they are folded into one state per interface name.
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_name)
            continue;
        // Looked up again for each entry, because push_back may move the states and leave an older
        // pointer dangling.
        NetworkInterfaceState* state = nullptr;
        for (NetworkInterfaceState& known : interfaces) {
            if (known.Name == entry->ifa_name) {
                state = &known;
                break;
            }
        }
        if (!state) {
            interfaces.push_back(NetworkInterfaceState{.Name = entry->ifa_name});
            state = &interfaces.back();
        }
        const unsigned flags = entry->ifa_flags;
        state->Up = state->Up || (flags & IFF_UP) != 0;
        state->Running = state->Running || (flags & IFF_RUNNING) != 0;
        state->Loopback = state->Loopback || (flags & IFF_LOOPBACK) != 0;
        // ifa_addr can be null. An interface listed once with a link-layer address and once with
        // an IPv4 address ends with HasAddress true, whichever entry comes first.
        const bool addressed =
            entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        state->HasAddress = state->HasAddress || addressed;
    }
    ::freeifaddrs(list);
    return interfaces;
}

// One fitting interface is enough. An empty list, which a failed listing also gives, means
// NotReachable.
NetworkReachability Reachability::FromInterfaces(const std::vector<NetworkInterfaceState>& interfaces) {
    for (const NetworkInterfaceState& state : interfaces) {
        if (state.Up && state.Running && !state.Loopback && state.HasAddress)
            return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

void Reachability::Reset() {
    ClearOverride();
    SetDetectFromInterfaces(false);
}

} // namespace engine::appfw
