/*
 * Checks AES encryption and decryption in five block modes with five paddings, first against
 * published vectors and OpenSSL, then by round trips, and finally with keys, vectors, lengths and
 * paddings that must be refused. Encrypt pads, then enciphers; Decrypt reverses this and validates
 * the padding. Many tests use PaddingMode::None to see or plant the raw blocks that a padding mode
 * works on. Refusals arrive as CryptographicException, and where a test compares the message, that
 * wording is part of the contract.
 */
#include "engine/codec/Aes.h"
#include "engine/base/Exception.h"

#include "tests/engine/codec/CodecTestSupport.h"

#include <gtest/gtest.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace codec_test;
using engine::CryptographicException;
using engine::codec::Aes::CipherMode;
using engine::codec::Aes::Decrypt;
using engine::codec::Aes::Encrypt;
using engine::codec::Aes::PaddingMode;

const Bytes kKey128 = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes kKey192 = FromHex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
const Bytes kKey256 = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
// Four blocks, 64 bytes. The blanks in the hex strings only separate blocks and add no bytes.
const Bytes kPlain = FromHex("6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
                             "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710");

// The loops over all modes and paddings read these two lists, so a new enumerator is tested there
// only once it is added here.
const std::vector<CipherMode> kModes = {CipherMode::CBC, CipherMode::ECB, CipherMode::OFB, CipherMode::CFB,
                                        CipherMode::CTS};
const std::vector<PaddingMode> kPaddings = {PaddingMode::None, PaddingMode::PKCS7, PaddingMode::Zeros,
                                            PaddingMode::ANSIX923, PaddingMode::ISO10126};

// One expected ciphertext for kPlain under kIv. The key is a pointer to one of the constants above
// and is not owned.
struct KnownAnswer {
    const char* name;
    const Bytes* key;
    CipherMode mode;
    const char* cipher;
};

// NIST SP 800-38A, F.1 to F.4 (CFB is the 128-bit variant)
const std::vector<KnownAnswer> kKnownAnswers = {
    {"ECB-AES128", &kKey128, CipherMode::ECB,
     "3ad77bb40d7a3660a89ecaf32466ef97 f5d3d58503b9699de785895a96fdbaaf"
     "43b1cd7f598ece23881b00e3ed030688 7b0c785e27e8ad3f8223207104725dd4"},
    {"ECB-AES256", &kKey256, CipherMode::ECB,
     "f3eed1bdb5d2a03c064b5a7e3db181f8 591ccb10d410ed26dc5ba74a31362870"
     "b6ed21b99ca6f4f9f153e7b1beafed1d 23304b7a39f9f3ff067d8d8f9e24ecc7"},
    {"CBC-AES128", &kKey128, CipherMode::CBC,
     "7649abac8119b246cee98e9b12e9197d 5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e22229516 3ff1caa1681fac09120eca307586e1a7"},
    {"CBC-AES192", &kKey192, CipherMode::CBC,
     "4f021db243bc633d7178183a9fa071e8 b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e0 08b0e27988598881d920a9e64f5615cd"},
    {"CBC-AES256", &kKey256, CipherMode::CBC,
     "f58c4c04d6e5f1ba779eabfb5f7bfbd6 9cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461 b2eb05e2c39be9fcda6c19078c6a9d1b"},
    {"CFB128-AES128", &kKey128, CipherMode::CFB,
     "3b3fd92eb72dad20333449f8e83cfb4a c8a64537a0b3a93fcde3cdad9f1ce58b"
     "26751f67a3cbb140b1808cf187a4f4df c04b05357c5d1c0eeac4c66f9ff7f2e6"},
    {"CFB128-AES256", &kKey256, CipherMode::CFB,
     "dc7e84bfda79164b7ecd8486985d3860 39ffed143b28b1c832113c6331e5407b"
     "df10132415e54b92a13ed0a8267ae2f9 75a385741ab9cef82031623d55b1e471"},
    {"OFB-AES128", &kKey128, CipherMode::OFB,
     "3b3fd92eb72dad20333449f8e83cfb4a 7789508d16918f03f53c52dac54ed825"
     "9740051e9c5fecf64344f7a82260edcc 304c6528f659c77866a510d9c1d6ae5e"},
    {"OFB-AES256", &kKey256, CipherMode::OFB,
     "dc7e84bfda79164b7ecd8486985d3860 4febdc6740d20b3ac88f6ad82a4fb08d"
     "71ab47a086e86eedf39d1c5bba97c408 0126141d67f37be8538f5a8be740e484"},
};

// The plain text is whole blocks, so no padding is needed and the output can be compared byte for
// byte. Decrypting the published ciphertext, rather than our own output, keeps an error shared by
// both directions from cancelling out.
TEST(Aes, MatchesTheNistVectorsBothWays) {
    for (const KnownAnswer& k : kKnownAnswers) {
        SCOPED_TRACE(k.name);
        const Bytes cipher = FromHex(k.cipher);
        // The ECB rows receive kIv as well; it has no effect on them.
        EXPECT_EQ(Encrypt(kPlain, *k.key, kIv, k.mode, PaddingMode::None), cipher);
        EXPECT_EQ(Decrypt(cipher, *k.key, kIv, k.mode, PaddingMode::None), kPlain);
    }
}

// With no partial block there is nothing to steal, and the last two blocks keep their CBC order.
// An ordering that always swaps them would fail here for 2 and 4 blocks.
TEST(Aes, CtsOfWholeBlocksIsCbc) {
    for (std::size_t blocks : {1u, 2u, 4u}) {
        const Bytes plain(kPlain.begin(), kPlain.begin() + static_cast<long>(blocks * 16));
        EXPECT_EQ(Encrypt(plain, kKey128, kIv, CipherMode::CTS, PaddingMode::None),
                  Encrypt(plain, kKey128, kIv, CipherMode::CBC, PaddingMode::None))
            << blocks;
    }
}

// The reference ciphertext stealing of the crypto library, CS2 ordering.
Bytes LibraryCts(const Bytes& plain, const Bytes& key, const Bytes& iv) {
    // The cipher name carries the key size: 16 bytes select AES-128, 24 select AES-192, and any
    // other size falls through to AES-256, so callers must pass one of the three.
    const char* name = key.size() == 16 ? "AES-128-CBC-CTS" : key.size() == 24 ? "AES-192-CBC-CTS" : "AES-256-CBC-CTS";
    // The deleters release the cipher and the context on the early returns too. A failure returns
    // no bytes, which can't equal a real result because the test's shortest input is 16 bytes.
    std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(EVP_CIPHER_fetch(nullptr, name, nullptr),
                                                                   &EVP_CIPHER_free);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!cipher || !context)
        return {};
    // A writable array, because the parameter constructor takes a non-const pointer. It stores the
    // pointer, so the array must live until the init call has read it; the size 0 tells it to
    // measure the string.
    char mode[] = "CS2";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_CIPHER_PARAM_CTS_MODE, mode, 0),
                                 OSSL_PARAM_construct_end()};
    if (EVP_EncryptInit_ex2(context.get(), cipher.get(), key.data(), iv.data(), params) != 1)
        return {};
    Bytes out(plain.size() + 16);
    int written = 0;
    // The whole message goes in at once because stealing has to know where the text ends. This one
    // call delivers the complete output, so no final step follows.
    if (EVP_EncryptUpdate(context.get(), out.data(), &written, plain.data(), static_cast<int>(plain.size())) != 1)
        return {};
    out.resize(static_cast<std::size_t>(written));
    return out;
}

TEST(Aes, CtsMatchesTheLibraryCiphertextStealing) {
    for (const Bytes* key : {&kKey128, &kKey192, &kKey256}) {
        // Lengths cover one whole block, then one byte past and one byte short of block
        // boundaries, up to all 64 bytes. Stealing never lengthens the text, so the ciphertext
        // must have exactly the input's length.
        for (std::size_t length : {16u, 17u, 31u, 32u, 33u, 47u, 63u, 64u}) {
            SCOPED_TRACE(std::to_string(key->size()) + "-byte key, " + std::to_string(length) + " bytes");
            const Bytes plain(kPlain.begin(), kPlain.begin() + static_cast<long>(length));
            const Bytes cipher = Encrypt(plain, *key, kIv, CipherMode::CTS, PaddingMode::None);
            EXPECT_EQ(cipher.size(), length);
            EXPECT_EQ(cipher, LibraryCts(plain, *key, kIv));
            EXPECT_EQ(Decrypt(cipher, *key, kIv, CipherMode::CTS, PaddingMode::None), plain);
        }
    }
}

// RFC 3962 swaps the last two blocks even when the text is whole blocks, while this code does not.
// The two orderings agree only for partial last blocks, hence the lengths 17 and 31.
TEST(Aes, CtsMatchesTheRfc3962VectorsForPartialBlocks) {
    const Bytes key = BytesOf("chicken teriyaki");
    const Bytes iv(16, 0);
    const Bytes plain = BytesOf("I would like the General Gau's Chicken, please, and wonton soup.");
    // The 17th output byte, 97, is the first byte of the first CBC block, cut to the length of the
    // partial block. The 31-byte case ends in 15 bytes of that same block, since both texts share
    // their first 16 bytes.
    EXPECT_EQ(Encrypt(Bytes(plain.begin(), plain.begin() + 17), key, iv, CipherMode::CTS, PaddingMode::None),
              FromHex("c6353568f2bf8cb4d8a580362da7ff7f 97"));
    EXPECT_EQ(Encrypt(Bytes(plain.begin(), plain.begin() + 31), key, iv, CipherMode::CTS, PaddingMode::None),
              FromHex("fc00783e0efdb2c1d445d4c8eff7ed22 97687268d6ecccc0c07b25e25ecfe5"));
}

// Stealing borrows from the block before the partial one, so 15 bytes have nothing to borrow from.
// Empty input has no partial block and gives empty output.
TEST(Aes, CtsWithoutPaddingCannotTakeLessThanABlock) {
    EXPECT_TRUE(Encrypt({}, kKey128, kIv, CipherMode::CTS, PaddingMode::None).empty());
    EXPECT_THROW(Encrypt(Bytes(15, 1), kKey128, kIv, CipherMode::CTS, PaddingMode::None), CryptographicException);
    EXPECT_THROW(Decrypt(Bytes(15, 1), kKey128, kIv, CipherMode::CTS, PaddingMode::None), CryptographicException);
}

// The padded block as it goes into the cipher, seen by decrypting without removing padding.
Bytes PaddedForm(const Bytes& plain, PaddingMode padding) {
    // ECB works on each block by itself, so the result is exactly what the padding step produced,
    // with no chaining to account for.
    return Decrypt(Encrypt(plain, kKey128, kIv, CipherMode::ECB, padding), kKey128, kIv, CipherMode::ECB,
                   PaddingMode::None);
}

// expected is the hex of the whole padded text, not just of the bytes added.
struct PaddedCase {
    PaddingMode padding;
    std::size_t length;
    const char* expected;
};

TEST(Aes, PaddingsAddTheirExactBytes) {
    const Bytes source = FromHex("a1a2a3a4a5a6a7a8a9aaabacadaeafb0");
    // With 5 bytes, 16 - 5 = 11 are missing, so PKCS7 adds eleven 0b bytes and ANSIX923 adds ten
    // zeros and a final 0b. A full block gets a further block of padding from both, with count
    // 0x10, so that a count can always be found at the end. Zeros stores no count and adds nothing
    // to a full block or to empty input.
    const std::vector<PaddedCase> cases = {
        {PaddingMode::PKCS7, 5, "a1a2a3a4a5 0b0b0b0b0b0b0b0b0b0b0b"},
        {PaddingMode::PKCS7, 15, "a1a2a3a4a5a6a7a8a9aaabacadaeaf 01"},
        {PaddingMode::PKCS7, 16, "a1a2a3a4a5a6a7a8a9aaabacadaeafb0 10101010101010101010101010101010"},
        {PaddingMode::PKCS7, 0, "10101010101010101010101010101010"},
        {PaddingMode::Zeros, 5, "a1a2a3a4a5 0000000000000000000000"},
        {PaddingMode::Zeros, 16, "a1a2a3a4a5a6a7a8a9aaabacadaeafb0"},
        {PaddingMode::Zeros, 0, ""},
        {PaddingMode::ANSIX923, 5, "a1a2a3a4a5 000000000000000000000b"},
        {PaddingMode::ANSIX923, 16, "a1a2a3a4a5a6a7a8a9aaabacadaeafb0 00000000000000000000000000000010"},
        {PaddingMode::None, 16, "a1a2a3a4a5a6a7a8a9aaabacadaeafb0"},
    };
    for (const PaddedCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.padding)) + "/" + std::to_string(c.length));
        EXPECT_EQ(PaddedForm(Bytes(source.begin(), source.begin() + static_cast<long>(c.length)), c.padding),
                  FromHex(c.expected));
    }
}

// The fill bytes of this padding are not fixed, so only the size, the untouched text and the final
// count (16 - 5 = 11) are compared.
TEST(Aes, Iso10126PadsWithTheCountLast) {
    const Bytes plain = BytesOf("abcde");
    const Bytes padded = PaddedForm(plain, PaddingMode::ISO10126);
    ASSERT_EQ(padded.size(), 16u);
    EXPECT_EQ(Bytes(padded.begin(), padded.begin() + 5), plain);
    EXPECT_EQ(padded.back(), 11);
    EXPECT_EQ(PaddedForm(Bytes(16, 7), PaddingMode::ISO10126).size(), 32u);
}

// What decrypting gives back: the plain bytes, with zero padding left in place.
Bytes ExpectedPlain(const Bytes& plain, PaddingMode padding) {
    Bytes expected = plain;
    // Zeros records no count, so decrypting can't tell fill from text that ends in zeros. For 17
    // bytes, 17 % 16 = 1 and the result grows by 15 to 32; whole blocks and empty text stay as
    // they are.
    if (padding == PaddingMode::Zeros && plain.size() % 16 != 0)
        expected.resize(plain.size() + 16 - plain.size() % 16, 0);
    return expected;
}

// Tells which combinations Encrypt accepts, so the round trip can skip the rest. A padding mode
// makes every length fit; without one, only whole blocks pass, except that CTS also takes a
// partial block after a full one: 17 and 33 are accepted, 1 and 15 are not.
bool Encryptable(std::size_t length, CipherMode mode, PaddingMode padding) {
    if (padding != PaddingMode::None)
        return true;
    return length % 16 == 0 || (mode == CipherMode::CTS && length > 16);
}

TEST(Aes, EveryModeAndPaddingRoundTrips) {
    const Bytes source = RandomBytes(64, 11);
    for (CipherMode mode : kModes) {
        for (PaddingMode padding : kPaddings) {
            for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 33u, 64u}) {
                if (!Encryptable(length, mode, padding))
                    continue;
                // Names the failing combination, since the assertion inside the four loops would
                // not say which one it was.
                SCOPED_TRACE("mode " + std::to_string(static_cast<int>(mode)) + ", padding " +
                             std::to_string(static_cast<int>(padding)) + ", " + std::to_string(length) + " bytes");
                const Bytes plain(source.begin(), source.begin() + static_cast<long>(length));
                for (const Bytes* key : {&kKey128, &kKey192, &kKey256}) {
                    const Bytes cipher = Encrypt(plain, *key, kIv, mode, padding);
                    EXPECT_EQ(Decrypt(cipher, *key, kIv, mode, padding), ExpectedPlain(plain, padding));
                }
            }
        }
    }
}

// The comparison with mode != ECB works both ways: the other modes must give different ciphertext
// for a different vector, and ECB must give identical ciphertext.
TEST(Aes, IvChangesTheCipherTextExceptInEcb) {
    const Bytes otherIv(16, 0x5A);
    const Bytes plain = BytesOf("same text, other vector");
    for (CipherMode mode : kModes) {
        const bool changes = Encrypt(plain, kKey128, kIv, mode, PaddingMode::PKCS7) !=
                             Encrypt(plain, kKey128, otherIv, mode, PaddingMode::PKCS7);
        EXPECT_EQ(changes, mode != CipherMode::ECB) << static_cast<int>(mode);
    }
}

TEST(Aes, KeysOfOtherSizesAreRejected) {
    // The sizes crowd around the valid 16 and 32 and include both extremes. 24 is left out because
    // it is a valid key.
    for (std::size_t size : {0u, 8u, 15u, 17u, 31u, 33u, 64u}) {
        for (CipherMode mode : kModes) {
            SCOPED_TRACE(std::to_string(size) + "-byte key, mode " + std::to_string(static_cast<int>(mode)));
            try {
                Encrypt(kPlain, Bytes(size, 1), kIv, mode, PaddingMode::PKCS7);
                // Reached only if Encrypt returned. It records the failure without leaving the
                // loop, so the remaining sizes and modes still run. The explicit try is there
                // because EXPECT_THROW can't look at the message.
                ADD_FAILURE() << "no exception";
            } catch (const CryptographicException& e) {
                EXPECT_STREQ(e.what(), "Specified key is not a valid size for this algorithm.");
            }
            EXPECT_THROW(Decrypt(kPlain, Bytes(size, 1), kIv, mode, PaddingMode::PKCS7), CryptographicException);
        }
    }
}

TEST(Aes, IvMustBeOneBlockExceptInEcb) {
    for (std::size_t size : {0u, 8u, 15u, 17u, 32u}) {
        for (CipherMode mode : kModes) {
            // ECB accepts a vector of any size, even an empty one, and the output must still be
            // the published one. That relies on kKnownAnswers[0] being the ECB row for kKey128, so
            // the row has to stay first.
            if (mode == CipherMode::ECB) {
                EXPECT_EQ(Encrypt(kPlain, kKey128, Bytes(size, 1), mode, PaddingMode::None),
                          FromHex(kKnownAnswers[0].cipher));
                continue;
            }
            EXPECT_THROW(Encrypt(kPlain, kKey128, Bytes(size, 1), mode, PaddingMode::None), CryptographicException);
            EXPECT_THROW(Decrypt(kPlain, kKey128, Bytes(size, 1), mode, PaddingMode::None), CryptographicException);
        }
    }
}

TEST(Aes, PartialBlocksWithoutPaddingAreRejected) {
    // OFB and CFB are held to whole blocks as well, although they combine the text with a key
    // stream. CTS is absent because it can take 20 bytes: one full block and 4 more.
    for (CipherMode mode : {CipherMode::CBC, CipherMode::ECB, CipherMode::OFB, CipherMode::CFB}) {
        SCOPED_TRACE(static_cast<int>(mode));
        try {
            Encrypt(Bytes(20, 1), kKey128, kIv, mode, PaddingMode::None);
            ADD_FAILURE() << "no exception";
        } catch (const CryptographicException& e) {
            EXPECT_STREQ(e.what(), "The input data is not a complete block.");
        }
        // Ciphertext in these modes is whole blocks whatever the padding, so 20 bytes must be
        // refused with each of them.
        for (PaddingMode padding : kPaddings)
            EXPECT_THROW(Decrypt(Bytes(20, 1), kKey128, kIv, mode, padding), CryptographicException);
    }
}

// A block planted as plain text, so that Decrypt meets it as the end of a padded message.
struct BadPadding {
    PaddingMode padding;
    const char* lastBlock; // the decrypted block whose padding is read
};

TEST(Aes, BadPaddingIsRejectedOnDecrypt) {
    // The last byte is the count and must be 1 to 16; 0x11 is 17 and 0x20 is 32. With count 3,
    // PKCS7 needs 03 03 03 but finds 03 04 03, and ANSIX923 needs 00 00 03 but finds 00 01 03.
    // ISO10126 has rows for the count only, because its fill may be anything.
    const std::vector<BadPadding> cases = {
        {PaddingMode::PKCS7, "000102030405060708090a0b0c0d0e00"},    // count 0
        {PaddingMode::PKCS7, "000102030405060708090a0b0c0d0e11"},    // count above a block
        {PaddingMode::PKCS7, "000102030405060708090a0b0c030403"},    // fill differs from count
        {PaddingMode::ANSIX923, "000102030405060708090a0b0c000103"}, // fill not zero
        {PaddingMode::ANSIX923, "000102030405060708090a0b0c0d0e00"},
        {PaddingMode::ISO10126, "000102030405060708090a0b0c0d0e00"},
        {PaddingMode::ISO10126, "000102030405060708090a0b0c0d0e20"},
    };
    for (const BadPadding& c : cases) {
        SCOPED_TRACE(c.lastBlock);
        for (CipherMode mode : kModes) {
            // Encrypting without padding puts the bad block in unchanged. A single full block is
            // acceptable to every mode, CTS included.
            const Bytes cipher = Encrypt(FromHex(c.lastBlock), kKey128, kIv, mode, PaddingMode::None);
            try {
                Decrypt(cipher, kKey128, kIv, mode, c.padding);
                ADD_FAILURE() << "no exception in mode " << static_cast<int>(mode);
            } catch (const CryptographicException& e) {
                // The message is the same for all the defects, so it doesn't reveal which check
                // failed.
                EXPECT_STREQ(e.what(), "Padding is invalid and cannot be removed.");
            }
        }
    }
}

// PKCS7 adds at least one byte, so even empty text encrypts to a full block, and an empty
// ciphertext can't have come from it. Without padding, nothing simply decrypts to nothing.
TEST(Aes, PaddedDecryptOfNothingIsBadPadding) {
    EXPECT_THROW(Decrypt({}, kKey128, kIv, CipherMode::CBC, PaddingMode::PKCS7), CryptographicException);
    EXPECT_TRUE(Decrypt({}, kKey128, kIv, CipherMode::CBC, PaddingMode::None).empty());
}

TEST(Aes, Iso10126IgnoresTheFillBytes) {
    // The final 0c is the count: 16 - 12 = 4 bytes of text remain, 41 to 44, which is "ABCD". The
    // fill 01 to 0b would be refused under PKCS7 or ANSIX923, so this shows that only the count is
    // read.
    const Bytes block = FromHex("41424344 0102030405060708090a0b0c");
    const Bytes cipher = Encrypt(block, kKey128, kIv, CipherMode::CBC, PaddingMode::None);
    EXPECT_EQ(Decrypt(cipher, kKey128, kIv, CipherMode::CBC, PaddingMode::ISO10126), BytesOf("ABCD"));
}

} // namespace
