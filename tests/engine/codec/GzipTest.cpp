#include "engine/codec/Gzip.h"
#include "engine/codec/CodecExceptions.h"

#include "tests/engine/codec/CodecTestSupport.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace codec_test;
using engine::codec::InvalidDataException;
namespace Gzip = engine::codec::Gzip;

std::string LongText() {
    std::string text;
    while (text.size() < 1024 * 1024)
        text += "apple banana cherry " + std::to_string(text.size() % 977) + "\n";
    return text;
}

// A member written by zlib's gzip writer with the optional header fields filled in, as another producer would.
Bytes ZlibMember(const std::string& text, bool withOptionalFields) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
    gz_header header{};
    std::string name = "words.json";
    std::string comment = "daily puzzle";
    Bytes extra = {'W', 'G', 2, 0, 7, 9};
    header.time = static_cast<uLong>(std::time(nullptr));
    header.os = 11;
    if (withOptionalFields) {
        header.name = reinterpret_cast<Bytef*>(name.data());
        header.comment = reinterpret_cast<Bytef*>(comment.data());
        header.extra = extra.data();
        header.extra_len = static_cast<uInt>(extra.size());
        header.hcrc = 1;
    }
    EXPECT_EQ(deflateSetHeader(&stream, &header), Z_OK);
    Bytes out(deflateBound(&stream, text.size()) + 64);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

class GzipRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(GzipRoundTrip, DecompressGivesBackTheCompressedBytes) {
    const Bytes original = BytesOf(GetParam());
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress(original)), original);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GzipRoundTrip,
    testing::Values(std::string(), std::string("a"), std::string("{\"cmd\":\"login\",\"id\":42}"),
                    std::string("Wörter \xE6\xBC\xA2\xE5\xAD\x97 \xF0\x9F\x98\x80 \xD0\xB4\xD0\xB0"),
                    std::string("line one\nline two\r\nline three\r\n\n"), std::string("zero\0byte", 9), LongText()),
    [](const auto& info) { return engine::testing::CaseName(info.param.substr(0, 24), info.index); });

TEST(Gzip, RandomMegabyteRoundTrips) {
    const Bytes original = RandomBytes(1024 * 1024 + 3, 7);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress(original)), original);
}

TEST(Gzip, HeaderIsFixedWhateverTheTime) {
    const Bytes compressed = Gzip::Compress(BytesOf("hello"));
    ASSERT_GE(compressed.size(), 10u);
    // magic, DEFLATE, no flags, modification time 19 86 02 20, extra flags 0, OS 3
    EXPECT_EQ(Bytes(compressed.begin(), compressed.begin() + 10), FromHex("1f8b0800 19860220 00 03"));
}

TEST(Gzip, EqualInputGivesEqualOutput) {
    const Bytes input = BytesOf(LongText());
    EXPECT_EQ(Gzip::Compress(input), Gzip::Compress(input));
}

TEST(Gzip, EmptyInputIsAStreamOfNoData) {
    // header, an empty final fixed block, CRC 0 and length 0
    EXPECT_EQ(Gzip::Compress({}), FromHex("1f8b0800 19860220 0003 0300 00000000 00000000"));
    EXPECT_TRUE(Gzip::Decompress(FromHex("1f8b0800 19860220 0003 0300 00000000 00000000")).empty());
}

TEST(Gzip, ReadsStreamsOfOtherWritersWithTimeStampAndOptionalFields) {
    const std::string text = LongText().substr(0, 5000);
    for (bool optional : {false, true}) {
        SCOPED_TRACE(optional ? "with name, comment, extra and header CRC" : "plain header with a time stamp");
        const Bytes member = ZlibMember(text, optional);
        ASSERT_NE(Bytes(member.begin() + 4, member.begin() + 8), FromHex("19860220"));
        EXPECT_EQ(TextOf(Gzip::Decompress(member)), text);
    }
}

TEST(Gzip, ConcatenatedMembersDecompressToTheirJoinedData) {
    Bytes stream = Gzip::Compress(BytesOf("first,"));
    const Bytes second = ZlibMember("second,", true);
    const Bytes third = Gzip::Compress({});
    const Bytes fourth = Gzip::Compress(BytesOf("fourth"));
    for (const Bytes* member : {&second, &third, &fourth})
        stream.insert(stream.end(), member->begin(), member->end());
    EXPECT_EQ(TextOf(Gzip::Decompress(stream)), "first,second,fourth");
}

struct BadStream {
    const char* name;
    Bytes data;
};

std::vector<BadStream> BadStreams() {
    const Bytes good = Gzip::Compress(BytesOf(LongText()));
    const Bytes small = Gzip::Compress(BytesOf("hello"));
    std::vector<BadStream> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"text", BytesOf("this is not compressed")});
    cases.push_back({"magic only", FromHex("1f8b")});
    cases.push_back({"header only", Bytes(small.begin(), small.begin() + 10)});
    cases.push_back({"cut in the middle", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))});
    cases.push_back({"trailer missing", Bytes(small.begin(), small.end() - 8)});
    cases.push_back({"trailer cut", Bytes(small.begin(), small.end() - 1)});
    Bytes badCrc = small;
    badCrc[badCrc.size() - 8] ^= 0x01;
    cases.push_back({"wrong CRC", badCrc});
    Bytes badLength = small;
    badLength[badLength.size() - 4] ^= 0x01;
    cases.push_back({"wrong length", badLength});
    Bytes badMethod = small;
    badMethod[2] = 7;
    cases.push_back({"unknown method", badMethod});
    Bytes trailing = small;
    trailing.insert(trailing.end(), {'x', 'y', 'z'});
    cases.push_back({"garbage after the member", trailing});
    Bytes zeros = small;
    zeros.insert(zeros.end(), 4, 0);
    cases.push_back({"zeros after the member", zeros});
    cases.push_back({"zlib wrapper instead of GZIP", FromHex("789c 4b4c4a0600 024d0127")});
    return cases;
}

TEST(Gzip, InvalidStreamsRaiseInvalidData) {
    for (const BadStream& bad : BadStreams()) {
        SCOPED_TRACE(bad.name);
        EXPECT_THROW(Gzip::Decompress(bad.data), InvalidDataException);
    }
}

TEST(Gzip, InvalidDataIsAnIOException) {
    try {
        Gzip::Decompress(BytesOf("nope"));
        FAIL() << "no exception";
    } catch (const engine::IOException& e) {
        EXPECT_FALSE(std::string(e.what()).empty());
    }
}

} // namespace
