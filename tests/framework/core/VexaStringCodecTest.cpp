#include "framework/core/VexaString.h"
#include "framework/core/VexaStringUtils.h"

#include "engine/base/Exception.h"
#include "engine/codec/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::codec::Aes::CipherMode;
using engine::codec::Aes::PaddingMode;
using engine::codec::TextEncoding;

const char* const kKey = "0123456789abcdef0123456789ABCDEF";

TEST(VexaStringUtilsWireCodec, RoundTripsAnyText) {
    for (const std::string text :
         {"", "{\"mCommand\":\"properties\"}", "Größe 词语 ことば", "line one\nline two\r\n"}) {
        const std::string wire = VexaStringUtils::CompressString(text);
        EXPECT_EQ(VexaStringUtils::DecompressString(wire), text) << text;
    }
}

TEST(VexaStringUtilsWireCodec, IsAGzipStreamWithTheFixedTimeBytes) {
    const auto bytes = engine::codec::Base64::Decode(VexaStringUtils::CompressString("abc"));
    ASSERT_GE(bytes.size(), 10u);
    EXPECT_EQ(bytes[0], 0x1f);
    EXPECT_EQ(bytes[1], 0x8b);
    EXPECT_EQ(bytes[4], 0x19);
    EXPECT_EQ(bytes[5], 0x86);
    EXPECT_EQ(bytes[6], 0x02);
    EXPECT_EQ(bytes[7], 0x20);
    EXPECT_EQ(VexaStringUtils::CompressString("abc"), VexaStringUtils::CompressString("abc"));
}

TEST(VexaStringUtilsWireCodec, BadInputReachesTheCaller) {
    EXPECT_THROW(VexaStringUtils::DecompressString("not base64!"), engine::FormatException);
    EXPECT_THROW(VexaStringUtils::DecompressString(VexaString::Base64Encode("plain text")), engine::Exception);
}

TEST(VexaStringBase64, RoundTripsAndPadsAsTheStandardAlphabet) {
    EXPECT_EQ(VexaString::Base64Encode("abc"), "YWJj");
    EXPECT_EQ(VexaString::Base64Encode("ab"), "YWI=");
    EXPECT_EQ(VexaStringUtils::Base64Decode(VexaStringUtils::Base64Encode("词语 + / =")), "词语 + / =");
    EXPECT_EQ(VexaString::Base64Decode(TextEncoding::Unicode, VexaString::Base64Encode(TextEncoding::Unicode, "Hé")),
              "Hé");
    EXPECT_THROW(VexaString::Base64Decode("Y*Jj"), engine::FormatException);
}

TEST(VexaStringBase64, TextThatDoesNotDecodeInTheEncodingIsAnsweredUnchanged) {
    // Three bytes are not whole UTF-16 code units.
    EXPECT_EQ(VexaString::Base64Decode(TextEncoding::Unicode, "YWJj"), "YWJj");
    // UTF-8 decodes bad bytes as replacement characters instead.
    EXPECT_EQ(VexaString::Base64Decode("/w=="), "\xEF\xBF\xBD");
}

TEST(VexaStringUtilsAes, HexFormRoundTripsWithTheSameKey) {
    const std::string cipher = VexaStringUtils::EncryptByAES("feedback password", kKey);
    EXPECT_EQ(cipher.find_first_not_of("0123456789ABCDEF-"), std::string::npos);
    EXPECT_EQ(cipher.size(), 32u * 3 - 1); // two blocks, "XX" per byte joined by "-"
    EXPECT_EQ(VexaStringUtils::DecryptByAES(cipher, kKey), "feedback password");
}

TEST(VexaStringUtilsAes, HexFormRefusesShortKeysAndBadCipherText) {
    EXPECT_THROW(VexaStringUtils::EncryptByAES("x", "short key"), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(VexaStringUtils::DecryptByAES("ZZ-01", kKey), engine::FormatException);
    const std::string cipher = VexaStringUtils::EncryptByAES("x", kKey);
    EXPECT_THROW(VexaStringUtils::DecryptByAES(cipher, "ffffffffffffffffffffffffffffffff"),
                 engine::CryptographicException);
}

TEST(VexaStringUtilsAes, Base64FormAnswersNoneForEmptyOrBadInput) {
    const std::string iv = "abcdefghijklmnop";
    EXPECT_FALSE(VexaStringUtils::AesEncrypt("", kKey, iv, CipherMode::CBC, PaddingMode::PKCS7));
    EXPECT_FALSE(VexaStringUtils::AesDecrypt("not base64!", kKey, iv, CipherMode::CBC, PaddingMode::PKCS7));

    const auto cipher = VexaStringUtils::AesEncrypt("词语", kKey, iv, CipherMode::ECB, PaddingMode::ANSIX923);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(VexaStringUtils::AesDecrypt(*cipher, kKey, iv, CipherMode::ECB, PaddingMode::ANSIX923), "词语");
    EXPECT_FALSE(VexaStringUtils::AesDecrypt(*cipher, "0123456789abcdef", iv, CipherMode::ECB, PaddingMode::ANSIX923));
}

} // namespace
