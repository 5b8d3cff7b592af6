#pragma once

// The kind of a remote-configuration value.
enum class VexaDataType : int {
    Int = 1,
    Long = 2,
    Double = 3,
    Bool = 4,
    Json = 5,
    String = 6,
};
