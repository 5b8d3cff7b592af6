/*
 * Checks how AudioClip works out channels, rate, sample count and length from WAV, MP3 and Ogg
 * Vorbis bytes, and which reason it gives for bytes it can't read. Small builder functions write
 * the files in memory, with just enough structure for measuring and no real sound. The results go
 * to AudioClip::Load, either from parameter tables or from single tests. Lengths are samples per
 * channel divided by the rate, so the expected values can be worked out by hand.
 */
#include "engine/audio/AudioClip.h"
#include "engine/base/Exception.h"
#include "tests/support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace engine;

namespace {

using engine::testing::Bytes;
using engine::testing::Put;
using engine::testing::Put16;
using engine::testing::Put32;

// A WAV header that declares dataSize bytes of samples (none are present), with an extra chunk before the format.
Bytes WavHeader(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                std::uint32_t dataSize) {
    Bytes bytes;
    Put(bytes, "RIFF");
    Put32(bytes, 36 + dataSize);
    Put(bytes, "WAVE");
    Put(bytes, "LIST");
    // An odd size on purpose: RIFF chunks start at even offsets, so the pad byte after "abc" is
    // not counted in the 3. A reader that skips just 3 bytes would miss the format chunk.
    Put32(bytes, 3);
    Put(bytes, "abc");
    bytes.push_back(0);
    Put(bytes, "fmt ");
    Put32(bytes, 16);
    Put16(bytes, format);
    Put16(bytes, channels);
    Put32(bytes, rate);
    // Bytes per second, then bytes per sample frame. For 44100 Hz, two channels and 16 bits these
    // are 176400 and 4.
    Put32(bytes, rate * channels * bits / 8);
    Put16(bytes, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(bytes, bits);
    Put(bytes, "data");
    Put32(bytes, dataSize);
    return bytes;
}

// DataSize is in bytes, while Samples counts per channel. In the stereo row 44100 * 4 * 2 = 352800
// bytes, at 4 bytes a frame, make 88200 samples and 2 seconds.
struct WavCase {
    const char* Name;
    std::uint16_t Format;
    std::uint16_t Channels;
    std::uint32_t Rate;
    std::uint16_t Bits;
    std::uint32_t DataSize;
    int Samples;
    float Length;
};

class WavTable : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavTable, TheHeaderGivesChannelsRateAndLength) {
    const WavCase& c = GetParam();
    const std::shared_ptr<AudioClip> clip =
        AudioClip::Load(WavHeader(c.Format, c.Channels, c.Rate, c.Bits, c.DataSize), "Success");

    EXPECT_EQ(clip->name(), "Success");
    EXPECT_EQ(clip->channels(), c.Channels);
    EXPECT_EQ(clip->frequency(), static_cast<int>(c.Rate));
    EXPECT_EQ(clip->samples(), c.Samples);
    EXPECT_FLOAT_EQ(clip->length(), c.Length);
}

INSTANTIATE_TEST_SUITE_P(AudioClip, WavTable,
                         ::testing::Values(WavCase{"StereoPcm16", 1, 2, 44100, 16, 44100 * 4 * 2, 88200, 2.0f},
                                           WavCase{"MonoPcm8", 1, 1, 8000, 8, 4000, 4000, 0.5f},
                                           WavCase{"Float32", 3, 1, 48000, 32, 48000 * 4 * 3, 144000, 3.0f},
                                           WavCase{"NoSamples", 1, 2, 22050, 16, 0, 0, 0.0f}),
                         [](const ::testing::TestParamInfo<WavCase>& info) { return std::string(info.param.Name); });

// One OGG page of one packet (under 255 bytes) at a granule position.
Bytes OggPage(std::uint32_t serial, std::uint64_t granule, const Bytes& packet) {
    Bytes bytes;
    Put(bytes, "OggS");
    bytes.insert(bytes.end(), {0, 0});
    Put32(bytes, static_cast<std::uint32_t>(granule));
    Put32(bytes, static_cast<std::uint32_t>(granule >> 32));
    Put32(bytes, serial);
    Put32(bytes, 0);
    Put32(bytes, 0);
    bytes.push_back(1);
    bytes.push_back(static_cast<std::uint8_t>(packet.size()));
    bytes.insert(bytes.end(), packet.begin(), packet.end());
    return bytes;
}

// Builds the 30-byte identification packet: type and name, a version of 0, channels and rate, then
// 14 zero bytes for the fields that the tests don't set.
Bytes VorbisId(std::uint8_t channels, std::uint32_t rate) {
    Bytes packet = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, channels};
    Put32(packet, rate);
    packet.insert(packet.end(), 14, 0);
    return packet;
}

// A Vorbis stream of two channels at 22050 Hz whose last page ends at sample 33075, with pages of another stream
// and a page that ends no packet (granule position -1) in between.
Bytes Ogg() {
    Bytes bytes = OggPage(7, 0, VorbisId(2, 22050));
    for (const Bytes& page : {OggPage(7, 11025, Bytes(100, 1)), OggPage(9, 90000, Bytes(10, 2)),
                              OggPage(7, 33075, Bytes(50, 3)), OggPage(7, ~std::uint64_t{0}, Bytes(20, 4))})
        bytes.insert(bytes.end(), page.begin(), page.end());
    return bytes;
}

// Reason is a part of the expected message, not the whole text.
struct BadCase {
    const char* Name;
    Bytes Data;
    const char* Reason;
};

class BadAudioTable : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadAudioTable, ABadFileFailsWithTheReason) {
    try {
        AudioClip::Load(GetParam().Data, "Broken");
        // Reached only if Load accepts the bytes. An exception of another type isn't caught here
        // and fails the test as well.
        FAIL() << "no exception";
    } catch (const FormatException& e) {
        EXPECT_NE(e.Message().find("Broken"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find(GetParam().Reason), std::string::npos) << e.Message();
    }
}

Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// The size of 12 covers "WAVE" and the 8-byte header of an empty data chunk, so the missing format
// is the one thing wrong.
Bytes WithoutFormat() {
    Bytes bytes;
    Put(bytes, "RIFF");
    Put32(bytes, 12);
    Put(bytes, "WAVE");
    Put(bytes, "data");
    Put32(bytes, 0);
    return bytes;
}

// The cuts are exact. 48 bytes keep the RIFF header (12), the LIST chunk (12) and the format chunk
// (24), and drop the data chunk. 40 bytes of the Ogg stream end inside its first page, which is 28
// + 30 = 58 bytes long. The MP3 row has an empty ID3 tag followed by three bytes that start no
// frame.
INSTANTIATE_TEST_SUITE_P(
    AudioClip, BadAudioTable,
    ::testing::Values(BadCase{"Text", {'h', 'e', 'l', 'l', 'o'}, "neither a WAV nor an MP3"},
                      BadCase{"Empty", {}, "neither a WAV nor an MP3"},
                      BadCase{"Compressed", WavHeader(2, 1, 8000, 4, 100), "format 2 is not supported"},
                      BadCase{"NoDataChunk", Cut(WavHeader(1, 1, 8000, 8, 100), 48), "data chunk is missing"},
                      BadCase{"DataBeforeFormat", WithoutFormat(), "before the format chunk"},
                      BadCase{"NoMp3Frame", {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0, 1, 2, 3}, "no audio frame"},
                      BadCase{"OggWithoutVorbis", OggPage(1, 0, Bytes(30, 'x')), "no Vorbis identification"},
                      BadCase{"OggCutShort", Cut(Ogg(), 40), "first page is missing"},
                      BadCase{"OggWithoutRate", OggPage(1, 0, VorbisId(1, 0)), "no channels or rate"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.Name); });

// MPEG-1 layer III, 128 kbit/s, 44100 Hz, joint stereo: 417 bytes and 1152 samples a frame.
Bytes Mp3(int frames, bool tagged) {
    Bytes bytes;
    if (tagged) {
        Put(bytes, "ID3");
        // The last four bytes are the tag size, 5, which leaves out the 10-byte tag header. The
        // reader must skip 15 bytes to reach the first frame.
        bytes.insert(bytes.end(), {3, 0, 0, 0, 0, 0, 5});
        bytes.insert(bytes.end(), 5, 0);
    }
    for (int i = 0; i < frames; ++i) {
        bytes.insert(bytes.end(), {0xFF, 0xFB, 0x90, 0x44});
        // Fills the frame up to 417 bytes after its 4-byte header, so the next header sits where
        // the reader expects it.
        bytes.insert(bytes.end(), 413, 0);
    }
    return bytes;
}

TEST(AudioClip, AnMp3IsMeasuredByItsFrames) {
    for (bool tagged : {false, true}) {
        const std::shared_ptr<AudioClip> clip = AudioClip::Load(Mp3(100, tagged), "BGM1");
        // 100 frames of 1152 samples, with or without the tag; divided by 44100 this gives about
        // 2.612 seconds.
        EXPECT_EQ(clip->samples(), 115200) << tagged;
        EXPECT_EQ(clip->frequency(), 44100);
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_NEAR(clip->length(), 2.612f, 0.001f);
    }
}

TEST(AudioClip, AnEmptyClipHasTheGivenLength) {
    const std::shared_ptr<AudioClip> clip = AudioClip::Create("Silence", 22050, 1, 44100);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // Zero channels and a negative sample count are refused with an exception instead of giving an
    // unusable clip.
    EXPECT_THROW(AudioClip::Create("Bad", 10, 0, 44100), ArgumentException);
    EXPECT_THROW(AudioClip::Create("Bad", -1, 1, 44100), ArgumentException);
}

TEST(AudioClip, AnOggVorbisFileIsMeasuredByItsLastPage) {
    const std::shared_ptr<AudioClip> clip = AudioClip::Load(Ogg(), "Endless1");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 33075);
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
}

TEST(AudioClip, ALoadedClipKeepsItsFileForTheMixer) {
    for (const Bytes& bytes : {WavHeader(1, 1, 8000, 8, 100), Mp3(3, true), Ogg()}) {
        const std::shared_ptr<AudioClip> clip = AudioClip::Load(bytes, "Sound");
        // An assertion that ends the test, because the next line dereferences the pointer.
        ASSERT_TRUE(clip->data());
        EXPECT_EQ(*clip->data(), bytes);
    }
    // A clip made by Create has no file behind it, so its data is null.
    EXPECT_FALSE(AudioClip::Create("Silence", 10, 1, 8000)->data());
}

} // namespace
