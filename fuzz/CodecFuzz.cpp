// Codecs: the first byte picks the codec, the rest is its input. GZIP decompression and Base64 decoding take
// foreign data; AES decryption takes the key, the iv, the mode and the padding from the input, then the cipher
// text; the text encodings decode bytes in each encoding. Whatever decodes is encoded again, and what the
// encoders write must decode back to what they were given.

#include "engine/base/Exception.h"
#include "engine/codec/Aes.h"
#include "engine/codec/Base64.h"
#include "engine/codec/CodecExceptions.h"
#include "engine/codec/Gzip.h"
#include "engine/codec/TextEncoding.h"
#include "fuzz/FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

namespace {

using namespace engine::codec;

void GzipInput(ByteSpan input) {
    Bytes plain;
    try {
        plain = Gzip::Decompress(input);
    } catch (const InvalidDataException&) {
        return;
    }
    fuzz::Check(Gzip::Decompress(Gzip::Compress(plain)) == plain, "GZIP does not give back what it compressed");
}

void Base64Input(ByteSpan input) {
    const std::string text(input.begin(), input.end());
    Bytes bytes;
    try {
        bytes = Base64::Decode(text);
    } catch (const engine::FormatException&) {
        return;
    }
    fuzz::Check(Base64::Decode(Base64::Encode(bytes)) == bytes, "Base64 does not give back what it encoded");
}

void AesInput(FuzzedDataProvider& input) {
    constexpr std::size_t kKeySizes[] = {16, 24, 32};
    const Bytes key = input.ConsumeBytes<std::uint8_t>(kKeySizes[input.ConsumeIntegralInRange(0, 2)]);
    const Bytes iv = input.ConsumeBytes<std::uint8_t>(Aes::BlockSize);
    const auto mode = static_cast<Aes::CipherMode>(input.ConsumeIntegralInRange(1, 5));
    const auto padding = static_cast<Aes::PaddingMode>(input.ConsumeIntegralInRange(1, 5));
    const Bytes cipher = input.ConsumeRemainingBytes<std::uint8_t>();
    Bytes plain;
    try {
        plain = Aes::Decrypt(cipher, key, iv, mode, padding);
    } catch (const engine::CryptographicException&) {
        return;
    }
    Bytes again;
    try {
        again = Aes::Encrypt(plain, key, iv, mode, padding);
    } catch (const engine::CryptographicException&) {
        // Short plain text in ciphertext stealing without padding can not be encrypted.
        return;
    }
    // Zero padding is not removed, so the plain text comes back with the zeros that filled its last block.
    Bytes expected = plain;
    if (padding == Aes::PaddingMode::Zeros && expected.size() % Aes::BlockSize != 0)
        expected.resize(expected.size() + Aes::BlockSize - expected.size() % Aes::BlockSize, 0);
    fuzz::Check(Aes::Decrypt(again, key, iv, mode, padding) == expected, "AES does not give back what it encrypted");
}

void TextInput(std::uint8_t pick, ByteSpan input) {
    const auto encoding = static_cast<TextEncoding>(pick % 6);
    const std::string text = FromBytes(input, encoding);
    try {
        FromBytes(input, encoding, true);
    } catch (const DecoderFallbackException&) {
    }
    // Decoded text is valid UTF-8, which the Unicode encodings hold without loss.
    for (const TextEncoding lossless :
         {TextEncoding::UTF8, TextEncoding::Unicode, TextEncoding::BigEndianUnicode, TextEncoding::UTF32}) {
        fuzz::Check(FromBytes(ToBytes(text, lossless), lossless, true) == text,
                    "a Unicode encoding does not give back the text");
    }
    ToBytes(text, TextEncoding::ASCII);
    ToBytes(text, TextEncoding::Latin1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const ByteSpan rest(data + 2, size - 2);
    switch (data[0] % 4) {
    case 0:
        GzipInput(rest);
        break;
    case 1:
        Base64Input(rest);
        break;
    case 2: {
        FuzzedDataProvider provider(data + 1, size - 1);
        AesInput(provider);
        break;
    }
    default:
        TextInput(data[1], rest);
        break;
    }
    return 0;
}
