/*
 * Parses numbers from text in the invariant culture, so the device's language does not change the
 * result; the plain forms throw on bad text and the Try forms answer false.
 */
#include "framework/core/VexaMath.h"

#include "engine/base/Culture.h"
#include "engine/base/NumberParse.h"

double VexaMath::DoubleNumber(std::string_view number) {
    return engine::ParseDouble(number, engine::NumberStyles::Any, engine::Culture::Invariant());
}

float VexaMath::FloatNumber(std::string_view number) {
    return engine::ParseSingle(number, engine::NumberStyles::Any, engine::Culture::Invariant());
}

bool VexaMath::TryDoubleNumber(std::string_view number, double& result) {
    // "12" stops here, while "12.0" and "1e3" go on to the parser.
    if (number.find_first_of(".eE") == std::string_view::npos) {
        result = 0;
        return false;
    }
    return engine::TryParseDouble(number, engine::NumberStyles::Any, engine::Culture::Invariant(), result);
}

bool VexaMath::TryFloatNumber(std::string_view number, float& result) {
    return engine::TryParseSingle(number, engine::NumberStyles::Any, engine::Culture::Invariant(), result);
}
