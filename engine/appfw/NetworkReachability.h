#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::appfw {

// How the device can reach the internet, as the platform component reads it.
enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// "NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork".
const char* ToString(NetworkReachability reachability);
bool TryParse(std::string_view text, NetworkReachability& reachability);

// One network interface as the operating system lists it.
struct NetworkInterfaceState {
    std::string Name;
    bool Up = false;
    bool Running = false;
    bool Loopback = false;
    // Holds an IPv4 or IPv6 address.
    bool HasAddress = false;
};

// The device's reachability. A desktop has no carrier network, and whether a local network really leads to the
// internet is the connectivity check's question, so by default the answer is ReachableViaLocalAreaNetwork.
// With interface detection on, it is NotReachable while no interface other than loopback is up, running and
// addressed. An override (the native side's report, or a test) wins over both.
//
// Process-wide; read and set on the main thread (values are atomic, so a stray read elsewhere is safe).
class Reachability {
public:
    static NetworkReachability InternetReachability();

    static void SetOverride(NetworkReachability reachability);
    static void ClearOverride();
    static bool HasOverride();

    // Off by default, so that runs without a network (tests, build machines) answer the same as any other.
    static void SetDetectFromInterfaces(bool enabled);
    static bool DetectFromInterfaces();

    // The interfaces as the system lists them now; empty when they can not be listed.
    static std::vector<NetworkInterfaceState> ListInterfaces();
    // ReachableViaLocalAreaNetwork when any interface other than loopback is up, running and addressed, else
    // NotReachable.
    static NetworkReachability FromInterfaces(const std::vector<NetworkInterfaceState>& interfaces);

    // No override, detection off. Tests.
    static void Reset();
};

} // namespace engine::appfw
