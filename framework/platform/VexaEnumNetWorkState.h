#pragma once

// The network state the platform component holds.
enum class VexaEnumNetWorkState : int {
    // The device reports a kind of network that is neither local-area nor carrier.
    None = -1,
    No = 0,
    Wifi = 1,
    Mobile = 2,
    // The device reports a network, but the last connectivity check could not reach the internet.
    AloneAPPNotNet = 3,
};
