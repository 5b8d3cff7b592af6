#include "engine/codec/Base64.h"
#include "engine/base/Exception.h"

#include "tests/engine/codec/CodecTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace codec_test;
namespace Base64 = engine::codec::Base64;

constexpr const char* kInvalidMessage = "The input is not a valid Base-64 string as it contains a non-base 64 "
                                        "character, more than two padding characters, or an illegal character among "
                                        "the padding characters.";

struct Vector {
    std::string plain;
    std::string encoded;
};

const std::vector<Vector> kRfcVectors = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesTheRfcVectors) {
    for (const Vector& v : kRfcVectors)
        EXPECT_EQ(Base64::Encode(BytesOf(v.plain)), v.encoded) << v.plain;
}

TEST(Base64, DecodesTheRfcVectors) {
    for (const Vector& v : kRfcVectors)
        EXPECT_EQ(TextOf(Base64::Decode(v.encoded)), v.plain) << v.encoded;
}

TEST(Base64, UsesPlusAndSlash) {
    EXPECT_EQ(Base64::Encode(FromHex("fbff bf")), "+/+/");
    EXPECT_EQ(Base64::Decode("+/+/"), FromHex("fbff bf"));
}

TEST(Base64, LongDataIsOneLineAndRoundTrips) {
    const Bytes data = RandomBytes(100000, 3);
    const std::string text = Base64::Encode(data);
    EXPECT_EQ(text.size(), (data.size() + 2) / 3 * 4);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), data);
}

TEST(Base64, WhiteSpaceAnywhereIsIgnored) {
    const std::vector<Vector> cases = {
        {"foobar", " Zm9v\r\nYmFy\t"},
        {"foob", "Zm9v Yg= ="},
        {"", " \t\r\n"},
        {"f", "\nZ\ng\n=\n=\n"},
    };
    for (const Vector& c : cases)
        EXPECT_EQ(TextOf(Base64::Decode(c.encoded)), c.plain) << c.encoded;
}

TEST(Base64, InvalidTextRaisesFormatExceptionWithTheRuntimeMessage) {
    const std::vector<std::string> cases = {
        "Zm9",       // not whole groups
        "Zm9vY",     // not whole groups
        "Zm9v!A==",  // character outside the alphabet
        "Zm-_",      // URL-safe alphabet
        "Zg===",     // three padding characters
        "Z===",      // three padding characters in a group
        "====",      // padding only
        "Zg=a",      // data after padding
        "Zg==Zm8=",  // padding inside the text
        "=Zm9",      // padding first
        "Zm9v\vAAA", // vertical tab is not white space here
        std::string("Zm9v\0AAA", 8),
        std::string("Zm9v\xC3\xA9") + "AA",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        try {
            Base64::Decode(text);
            ADD_FAILURE() << "no exception";
        } catch (const engine::FormatException& e) {
            EXPECT_STREQ(e.what(), kInvalidMessage);
        }
    }
}

} // namespace
