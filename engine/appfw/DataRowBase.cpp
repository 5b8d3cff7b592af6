#include "engine/appfw/DataRowBase.h"

#include "engine/base/Exception.h"

namespace engine::appfw {

bool DataRowBase::ParseDataRow(const std::vector<std::uint8_t>& dataRowBytes, int startIndex, int length,
                               const std::any& userData) {
    if (startIndex < 0 || length < 0 ||
        static_cast<std::size_t>(startIndex) + static_cast<std::size_t>(length) > dataRowBytes.size())
        throw ArgumentOutOfRangeException("The row lies outside the bytes.");
    return ParseDataRow(std::span<const std::uint8_t>(dataRowBytes)
                            .subspan(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(length)),
                        userData);
}

} // namespace engine::appfw
