#pragma once

#include "engine/codec/Aes.h"
#include "framework/core/VexaString.h"
#include "framework/core/VexaStringExt.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Forwarders to VexaString and VexaStringExt, and texts of time left, byte sizes, versions and names.
class VexaStringUtils {
public:
    // The wire codec of the command protocol: Base64 of a GZIP stream of the text's UTF-8 bytes, and back.
    // DecompressString raises the codec's error for input that is not Base64 or not GZIP.
    static std::string CompressString(std::string_view str);
    static std::string DecompressString(std::string_view str);

    static std::string Base64Encode(std::string_view input) { return VexaString::Base64Encode(input); }
    static std::string Base64Encode(engine::codec::TextEncoding encodeType, std::string_view input) {
        return VexaString::Base64Encode(encodeType, input);
    }
    static std::string Base64Decode(std::string_view input) { return VexaString::Base64Decode(input); }
    static std::string Base64Decode(engine::codec::TextEncoding encodeType, std::string_view input) {
        return VexaString::Base64Decode(encodeType, input);
    }

    // AES-CBC with PKCS#7 padding, the key the first 32 characters of `key` and the IV VexaConstant's AesIv;
    // the cipher text as upper-case hexadecimal bytes joined by "-". A key shorter than 32 characters fails
    // with ArgumentOutOfRangeException.
    static std::string EncryptByAES(std::string_view input, std::string_view key);
    static std::string DecryptByAES(std::string_view input, std::string_view key);
    // AES with the caller's key, IV, mode and padding; the cipher text as Base64. Empty input gives none, and
    // AesDecrypt answers none for every failure.
    static std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key, std::string_view iv,
                                                 engine::codec::Aes::CipherMode mode,
                                                 engine::codec::Aes::PaddingMode padding);
    static std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key, std::string_view iv,
                                                 engine::codec::Aes::CipherMode mode,
                                                 engine::codec::Aes::PaddingMode padding);

    template <class T> static std::optional<std::vector<T>> GetArray(std::string_view str, char32_t separator) {
        return VexaString::ToArray<T>(str, separator);
    }
    template <class T> static std::optional<std::vector<T>> GetArray(const char* str, char32_t separator) {
        return VexaString::ToArray<T>(str, separator);
    }
    template <class T> static engine::OrderedMap<T, int32_t> GetDictionary(std::string_view str, char32_t separator) {
        return VexaString::ToDictionary<T>(str, separator);
    }
    template <class T> static engine::OrderedMap<T, int32_t> GetDictionary(const char* str, char32_t separator) {
        return VexaString::ToDictionary<T>(str, separator);
    }
    template <class K, class V> static std::vector<std::pair<K, V>> GetKeyValArray(std::string_view str) {
        return VexaString::ToKeyValArray<K, V>(str);
    }
    // VexaString::TryGetKeyVal with this class's own error text.
    template <class K, class V> static bool TryGetKeyVal(std::string_view str, std::pair<K, V>& keyValue) {
        return vexa_string_detail::TryGetKeyVal(str, keyValue, "VexaStringUtils.GetArray.keyValue.count is error");
    }

    static std::string Wrap(std::string_view target) { return VexaStringExt::ToWrap(target); }
    // ToWrap, then ToBlank.
    static std::string SpecialCharacters(std::string_view target) {
        return VexaStringExt::ToBlank(VexaStringExt::ToWrap(target));
    }

    static std::string GetHourAndMinAndSec(int64_t second) { return VexaString::GetHourAndMinAndSec(second); }
    static std::string GetMinAndSec(int64_t second) { return VexaString::GetMinAndSec(second); }
    static std::string GetDayAndHourAndMinAndSec(int64_t second) {
        return VexaString::GetDayAndHourAndMinAndSec(second);
    }

    // Time left on the game clock until `endMillis` (Unix milliseconds), in whole seconds; "" when it is over.
    static std::string GetSurplusTime(int64_t endMillis, bool showDay);
    // Time left until the game clock's next midnight (any type), the end of its week on Sunday (type 2) or the
    // end of its month (type 3).
    static std::string GetSurplusTime(int type, bool showDay);

    // The Unicode number characters and "-" of `eName`, read as an integer; FormatException when they are none.
    static int32_t GetNumbers(std::string_view eName);
    // "{n} B", "{0:F2} KB", "{0:F2} MB" or "{0:F2} GB".
    static std::string GetLengthString(int64_t length);
    // Ordinal comparison of the texts (not numeric: "1.10.0" ranks below "1.9.0"); null ranks below any text.
    static bool CompareVersion(const std::optional<std::string>& softVersion1,
                               const std::optional<std::string>& softVersion2);
    // One or more characters, each a CJK ideograph U+4E00..U+9FA5, an ASCII letter or an ASCII digit; one final
    // line feed is allowed after them.
    static bool IsLegalName(std::string_view input);
};
