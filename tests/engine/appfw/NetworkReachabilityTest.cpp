/*
 * Answers whether the internet is reachable from three sources in order of precedence: an explicit
 * override, then detection over the network interfaces when that is switched on, then a desktop
 * default of local area network. The override and the switch are static state, so the fixture
 * resets them around its tests. Parameterized cases feed made-up interface lists to the rule
 * itself, which keeps them independent of the machine's network. The last test covers the names
 * and numbers of the enum values.
 */
#include "engine/appfw/NetworkReachability.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::appfw::NetworkInterfaceState;
using engine::appfw::NetworkReachability;
using engine::appfw::Reachability;

class NetworkReachabilityTest : public ::testing::Test {
protected:
    NetworkReachabilityTest() { Reachability::Reset(); }
    // Resetting on the way out as well keeps an override from leaking into whichever test runs
    // next in the same process.
    ~NetworkReachabilityTest() override { Reachability::Reset(); }
};

TEST_F(NetworkReachabilityTest, DesktopDefaultIsTheLocalAreaNetwork) {
    EXPECT_FALSE(Reachability::HasOverride());
    EXPECT_FALSE(Reachability::DetectFromInterfaces());
    EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(NetworkReachabilityTest, OverrideWinsOverDetectionUntilCleared) {
    Reachability::SetDetectFromInterfaces(true);
    Reachability::SetOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // NotReachable has the value 0, yet as an override it must still count as set and not fall
    // through to detection.
    Reachability::SetOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::NotReachable);

    Reachability::ClearOverride();
    // With detection still on, the answer would depend on the machine's interfaces, so it is
    // switched off to reach the fixed default.
    Reachability::SetDetectFromInterfaces(false);
    EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(NetworkReachabilityTest, DetectionAnswersWhatTheListedInterfacesGive) {
    Reachability::SetDetectFromInterfaces(true);
    // Both sides read the real interfaces, so the test holds on a machine with or without a
    // network.
    EXPECT_EQ(Reachability::InternetReachability(), Reachability::FromInterfaces(Reachability::ListInterfaces()));
}

TEST_F(NetworkReachabilityTest, ListedInterfacesIncludeAnUpLoopback) {
    bool loopback = false;
    for (const NetworkInterfaceState& state : Reachability::ListInterfaces())
        loopback = loopback || (state.Loopback && state.Up);
    EXPECT_TRUE(loopback);
}

struct InterfacesCase {
    // Becomes the suffix of the test name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* Name;
    std::vector<NetworkInterfaceState> Interfaces;
    NetworkReachability Expected;
};

class NetworkReachabilityFromInterfaces : public ::testing::TestWithParam<InterfacesCase> {};

TEST_P(NetworkReachabilityFromInterfaces, NeedsAnAddressedInterfaceBesidesLoopbackThatIsUpAndRunning) {
    EXPECT_EQ(Reachability::FromInterfaces(GetParam().Interfaces), GetParam().Expected);
}

NetworkInterfaceState Interface(const char* name, bool up, bool running, bool loopback, bool address) {
    return NetworkInterfaceState{name, up, running, loopback, address};
}

// Apart from the empty list, each refused case breaks one condition: CableOut is up but not
// running, and NoAddress runs without an address. SecondOfTwo puts an unusable interface first, so
// the scan must go on to wlan0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkReachabilityFromInterfaces,
    ::testing::Values(
        InterfacesCase{"None", {}, NetworkReachability::NotReachable},
        InterfacesCase{"LoopbackOnly", {Interface("lo", true, true, true, true)}, NetworkReachability::NotReachable},
        InterfacesCase{"EthernetUp",
                       {Interface("lo", true, true, true, true), Interface("eth0", true, true, false, true)},
                       NetworkReachability::ReachableViaLocalAreaNetwork},
        InterfacesCase{"CableOut", {Interface("eth0", true, false, false, true)}, NetworkReachability::NotReachable},
        InterfacesCase{"Down", {Interface("wlan0", false, false, false, true)}, NetworkReachability::NotReachable},
        InterfacesCase{"NoAddress", {Interface("wlan0", true, true, false, false)}, NetworkReachability::NotReachable},
        InterfacesCase{"SecondOfTwo",
                       {Interface("eth0", true, false, false, true), Interface("wlan0", true, true, false, true)},
                       NetworkReachability::ReachableViaLocalAreaNetwork}),
    [](const ::testing::TestParamInfo<InterfacesCase>& info) { return std::string(info.param.Name); });

TEST(NetworkReachabilityNames, RoundTripEveryValueAndRefuseOthers) {
    for (auto value : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                       NetworkReachability::ReachableViaLocalAreaNetwork}) {
        NetworkReachability parsed = NetworkReachability::NotReachable;
        ASSERT_TRUE(engine::appfw::TryParse(engine::appfw::ToString(value), parsed));
        EXPECT_EQ(parsed, value);
    }
    // The numbers are pinned because code that stores or casts the values would change meaning if
    // the enumerators were reordered.
    EXPECT_EQ(static_cast<int>(NetworkReachability::NotReachable), 0);
    EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaCarrierDataNetwork), 1);
    EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaLocalAreaNetwork), 2);
    // Starting from a value other than 0 shows that a failed parse leaves the output untouched;
    // the refused text is all lower case.
    NetworkReachability parsed = NetworkReachability::ReachableViaLocalAreaNetwork;
    EXPECT_FALSE(engine::appfw::TryParse("notreachable", parsed));
    EXPECT_EQ(parsed, NetworkReachability::ReachableViaLocalAreaNetwork);
}

} // namespace
