// The text codecs of VexaString and VexaStringUtils: Base64, the command protocol's wire codec and AES.
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaString.h"
#include "framework/core/VexaStringUtils.h"

#include "engine/base/Exception.h"
#include "engine/base/Utf16.h"
#include "engine/codec/Base64.h"
#include "engine/codec/CodecExceptions.h"
#include "engine/codec/Gzip.h"
#include "engine/codec/Hex.h"

namespace {

using engine::codec::Bytes;
using engine::codec::TextEncoding;

Bytes Utf8(std::string_view text) {
    return engine::codec::ToBytes(text, TextEncoding::UTF8);
}

std::string FromUtf8(const Bytes& bytes) {
    return engine::codec::FromBytes(bytes, TextEncoding::UTF8);
}

// The key of EncryptByAES and DecryptByAES: the first 32 characters of the text.
Bytes AesKey(std::string_view key) {
    if (engine::Utf16::Length(key) < 32)
        throw engine::ArgumentOutOfRangeException(
            "Index and length must refer to a location within the string. (Parameter 'length')");
    return Utf8(engine::Utf16::Substring(key, 0, 32));
}

} // namespace

std::string VexaString::Base64Encode(std::string_view input) {
    return Base64Encode(TextEncoding::UTF8, input);
}

std::string VexaString::Base64Encode(TextEncoding encodeType, std::string_view input) {
    return engine::codec::Base64::Encode(engine::codec::ToBytes(input, encodeType));
}

std::string VexaString::Base64Decode(std::string_view input) {
    return Base64Decode(TextEncoding::UTF8, input);
}

std::string VexaString::Base64Decode(TextEncoding encodeType, std::string_view input) {
    const Bytes bytes = engine::codec::Base64::Decode(input);
    if (encodeType == TextEncoding::UTF8)
        return FromUtf8(bytes);
    try {
        return engine::codec::FromBytes(bytes, encodeType, true);
    } catch (const engine::codec::DecoderFallbackException&) {
        return std::string(input);
    }
}

std::string VexaStringUtils::CompressString(std::string_view str) {
    return engine::codec::Base64::Encode(engine::codec::Gzip::Compress(Utf8(str)));
}

std::string VexaStringUtils::DecompressString(std::string_view str) {
    return FromUtf8(engine::codec::Gzip::Decompress(engine::codec::Base64::Decode(str)));
}

std::string VexaStringUtils::EncryptByAES(std::string_view input, std::string_view key) {
    const Bytes cipher =
        engine::codec::Aes::Encrypt(Utf8(input), AesKey(key), Utf8(VexaConstant::Config::AesIv),
                                    engine::codec::Aes::CipherMode::CBC, engine::codec::Aes::PaddingMode::PKCS7);
    return engine::codec::Hex::ToHexDashed(cipher);
}

std::string VexaStringUtils::DecryptByAES(std::string_view input, std::string_view key) {
    const Bytes plain = engine::codec::Aes::Decrypt(
        engine::codec::Hex::FromHexDashed(input), AesKey(key), Utf8(VexaConstant::Config::AesIv),
        engine::codec::Aes::CipherMode::CBC, engine::codec::Aes::PaddingMode::PKCS7);
    std::string text = FromUtf8(plain);
    // The text is read as a stream reader would: a leading byte-order mark is not part of it.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    return text;
}

std::optional<std::string> VexaStringUtils::AesEncrypt(std::string_view str, std::string_view key, std::string_view iv,
                                                       engine::codec::Aes::CipherMode mode,
                                                       engine::codec::Aes::PaddingMode padding) {
    if (str.empty())
        return std::nullopt;
    return engine::codec::Base64::Encode(engine::codec::Aes::Encrypt(Utf8(str), Utf8(key), Utf8(iv), mode, padding));
}

std::optional<std::string> VexaStringUtils::AesDecrypt(std::string_view str, std::string_view key, std::string_view iv,
                                                       engine::codec::Aes::CipherMode mode,
                                                       engine::codec::Aes::PaddingMode padding) {
    if (str.empty())
        return std::nullopt;
    try {
        return FromUtf8(
            engine::codec::Aes::Decrypt(engine::codec::Base64::Decode(str), Utf8(key), Utf8(iv), mode, padding));
    } catch (const engine::Exception&) {
        return std::nullopt;
    }
}
