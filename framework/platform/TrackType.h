#pragma once

// The analytics targets a tracked event is meant for. Sent as a plain number under "TrackType", the last key of
// every tracked event's JSON; the native side routes by it.
enum class TrackType : int {
    FB = 1,
    SS = 2,
    DT = 3,
    AF = 4,
    TD = 5,
    BP = 6,
    FB_SS_DT = 7,
    SS_DT = 8,
};
