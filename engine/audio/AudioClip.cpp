/*
 * Tells WAV, MP3 and OGG Vorbis data apart by their first bytes and reads from them only what
 * playback needs to know: length in sample frames, channels and sample rate. Load picks the
 * reader; each reader checks its container, works out the length without decoding sound, and then
 * passes through Create, which validates the numbers, and Keep, which attaches a copy of the
 * bytes. Broken input ends in a FormatException that names the clip. The small readers at the top
 * do the byte work, and apart from Tag and ReadMp3Frame they leave bounds checks to their callers.
 */
#include "engine/audio/AudioClip.h"

#include "engine/base/Exception.h"

#include <limits>
#include <string>

namespace engine {

namespace {

// Little-endian, as WAV and OGG store their numbers. The caller must have made sure that four
// bytes are present at the offset.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Each byte is widened before its shift: a plain byte would be promoted to a signed int, and a
    // high byte of 0x80 or more would not fit there after a shift by 24.
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// False rather than an error when fewer than four bytes are left, so a caller may probe near the
// end of the data.
bool Tag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    if (at + 4 > bytes.size())
        return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (bytes[at + i] != static_cast<std::uint8_t>(tag[i]))
            return false;
    return true;
}

// The clip stores its length as an int, so a longer count from a header or a page position is held
// at the largest int instead of wrapping to a negative length, which Create would reject.
int ClampSamples(std::uint64_t samples) {
    return samples > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                 : static_cast<int>(samples);
}

// One MPEG audio frame header.
struct Mp3Frame {
    // Whole frame in bytes, header included, so adding it to the frame's offset gives the next
    // frame.
    std::size_t Length = 0;
    // Samples per channel, not the total over both channels.
    int Samples = 0;
    int Frequency = 0;
    int Channels = 0;
};

// Decodes the four header bytes at the offset and derives the frame's size from them. The return
// value is false when they are cut off or are no usable header; the frame's fields are filled in
// only after those checks.
bool ReadMp3Frame(std::span<const std::uint8_t> bytes, std::size_t at, Mp3Frame& frame) {
    if (at + 4 > bytes.size())
        return false;
    // Big-endian, unlike the numbers in the other two formats, so ReadU32 does not fit here.
    const std::uint32_t header = static_cast<std::uint32_t>(bytes[at]) << 24 |
                                 static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
                                 static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
    // The top eleven bits of a frame header are all set; this is the sync pattern.
    if ((header & 0xFFE00000u) != 0xFFE00000u)
        return false;
    const int version = static_cast<int>(header >> 19 & 3); // 0: 2.5, 2: 2, 3: 1
    const int layer = static_cast<int>(header >> 17 & 3);   // 1: III, 2: II, 3: I
    const int bitrateIndex = static_cast<int>(header >> 12 & 15);
    const int rateIndex = static_cast<int>(header >> 10 & 3);
    const int padding = static_cast<int>(header >> 9 & 1);
    const int mode = static_cast<int>(header >> 6 & 3);
    // Reserved values, and the bitrate indices for "free" (0) and "bad" (15), carry no usable
    // size. Refusing them also keeps the lookups below in range: the bitrate column stays within 0
    // to 13 and the rate index within 0 to 2.
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return false;
    static constexpr int Bitrates[5][14] = {
        {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // MPEG 1, layer I
        {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // MPEG 1, layer II
        {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // MPEG 1, layer III
        {32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // MPEG 2 and 2.5, layer I
        {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},         // MPEG 2 and 2.5, layers II and III
    };
    static constexpr int Rates[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    // The layer bits count backwards, so for MPEG 1 layer III (bits 1) this gives row 2, and for
    // layer I (bits 3) row 0.
    const int table = mpeg1 ? 3 - layer : (layer == 3 ? 3 : 4);
    // The table is in kilobits per second and has no column for index 0, hence the minus one. MPEG
    // 1 layer III with index 9 reads column 8, which is 128, so 128000.
    const int bitrate = Bitrates[table][bitrateIndex - 1] * 1000;
    // MPEG 2 halves the base rates and 2.5 quarters them: 44100 becomes 22050 or 11025.
    const int frequency = Rates[rateIndex] / (mpeg1 ? 1 : (version == 2 ? 2 : 4));
    if (layer == 3) {
        frame.Samples = 384;
        frame.Length = static_cast<std::size_t>((12 * bitrate / frequency + padding) * 4);
    } else {
        const bool half = layer == 1 && !mpeg1;
        frame.Samples = half ? 576 : 1152;
        // At 128000 bits and 44100 Hz, 144 * 128000 / 44100 rounds down to 417 bytes, or 418 with
        // padding.
        frame.Length = static_cast<std::size_t>((half ? 72 : 144) * bitrate / frequency + padding);
    }
    frame.Frequency = frequency;
    frame.Channels = mode == 3 ? 1 : 2;
    // A frame is at least as long as its own header, so the walk in LoadMp3 moves forward with
    // every frame it accepts.
    return frame.Length >= 4;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples < 0 || channels < 1 || frequency < 1)
        throw ArgumentException("Audio clip '" + name + "' can not have " + std::to_string(lengthSamples) +
                                " samples, " + std::to_string(channels) + " channels and a rate of " +
                                std::to_string(frequency) + " Hz.");
    // The constructor is private, which std::make_shared could not reach.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->m_Name = std::move(name);
    clip->m_Samples = lengthSamples;
    clip->m_Channels = channels;
    clip->m_Frequency = frequency;
    return clip;
}

// Looks only at the leading bytes; the chosen reader does the full check, so a RIFF file that
// holds no WAVE data still fails in LoadWav.
std::shared_ptr<AudioClip> AudioClip::Load(std::span<const std::uint8_t> bytes, std::string name) {
    if (Tag(bytes, 0, "RIFF"))
        return LoadWav(bytes, std::move(name));
    if (bytes.size() >= 3 && bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3')
        return LoadMp3(bytes, std::move(name));
    // An MP3 without a tag starts directly with the sync bits of its first frame.
    if (bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0)
        return LoadMp3(bytes, std::move(name));
    if (Tag(bytes, 0, "OggS"))
        return LoadOgg(bytes, std::move(name));
    throw FormatException("Audio clip '" + name + "' is neither a WAV nor an MP3 nor an OGG file.");
}

// Copies the bytes, so the caller's span need not outlive the call. The copy is const and shared,
// so whoever holds the pointer can go on reading it after the clip is gone.
std::shared_ptr<AudioClip> AudioClip::Keep(std::shared_ptr<AudioClip> clip, std::span<const std::uint8_t> bytes) {
    clip->m_Data = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(std::span<const std::uint8_t> bytes, std::string name) {
    const auto fail = [&](const std::string& reason) -> FormatException {
        return FormatException("Audio clip '" + name + "' is not a valid WAV file: " + reason);
    };
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE"))
        throw fail("the RIFF/WAVE header is missing.");
    int channels = 0;
    int frequency = 0;
    int blockAlign = 0;
    std::size_t at = 12;
    // Walks the chunks, each an id and a size of four bytes followed by its body. Unknown chunks
    // are skipped, and the first data chunk ends the walk.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (Tag(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size())
                throw fail("the format chunk is too short.");
            const std::uint16_t format = ReadU16(bytes, body);
            // PCM, IEEE float, or the extensible header (which carries one of them).
            if (format != 1 && format != 3 && format != 0xFFFE)
                throw fail("sample format " + std::to_string(format) + " is not supported.");
            channels = ReadU16(bytes, body + 2);
            // A rate too large for an int turns negative here and is refused by the check below.
            frequency = static_cast<int>(ReadU32(bytes, body + 4));
            blockAlign = ReadU16(bytes, body + 12);
            if (channels < 1 || frequency < 1 || blockAlign < 1)
                throw fail("the format chunk gives no channels, rate or frame size.");
        } else if (Tag(bytes, at, "data")) {
            if (blockAlign == 0)
                throw fail("the data chunk comes before the format chunk.");
            // A streamed file leaves the size open; the bytes present are then all there is.
            const std::uint64_t dataSize = size == 0xFFFFFFFFu ? bytes.size() - body : size;
            // With 4 bytes per frame, 176400 data bytes give 44100 sample frames. The declared
            // size is not compared with the bytes present.
            return Keep(Create(std::move(name), ClampSamples(dataSize / static_cast<std::uint64_t>(blockAlign)),
                               channels, frequency),
                        bytes);
        }
        // Chunk bodies are padded to an even length, and the size does not count the pad byte: a
        // body of 5 bytes is followed by the next chunk 6 bytes on.
        at = body + size + (size & 1);
    }
    throw fail(blockAlign == 0 ? "the format chunk is missing." : "the data chunk is missing.");
}

std::shared_ptr<AudioClip> AudioClip::LoadMp3(std::span<const std::uint8_t> bytes, std::string name) {
    std::size_t at = 0;
    if (bytes.size() >= 10 && bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3') {
        // The tag size uses seven bits of each byte: the bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257.
        // It leaves out the ten-byte header and the optional footer, which are added below.
        const std::size_t tagSize = static_cast<std::size_t>((bytes[6] & 0x7F) << 21 | (bytes[7] & 0x7F) << 14 |
                                                             (bytes[8] & 0x7F) << 7 | (bytes[9] & 0x7F));
        const bool footer = (bytes[5] & 0x10) != 0;
        at = 10 + tagSize + (footer ? 10 : 0);
    }
    Mp3Frame first;
    // Some encoders leave padding between the tag and the first frame.
    while (at < bytes.size() && !ReadMp3Frame(bytes, at, first))
        ++at;
    // Also reached when the tag claims to be longer than the file.
    if (at >= bytes.size())
        throw FormatException("Audio clip '" + name + "' is not a valid MP3 file: no audio frame was found.");
    std::uint64_t samples = 0;
    Mp3Frame frame;
    // A cut-off last frame still counts; whatever is not a frame ends the walk.
    while (ReadMp3Frame(bytes, at, frame)) {
        samples += static_cast<std::uint64_t>(frame.Samples);
        at += frame.Length;
    }
    // Channels and rate come from the first frame, while the length is the sum over all frames
    // walked, so 100 frames of 1152 samples give 115200.
    return Keep(Create(std::move(name), ClampSamples(samples), first.Channels, first.Frequency), bytes);
}

std::shared_ptr<AudioClip> AudioClip::LoadOgg(std::span<const std::uint8_t> bytes, std::string name) {
    const auto fail = [&](const std::string& reason) -> FormatException {
        return FormatException("Audio clip '" + name + "' is not a valid OGG Vorbis file: " + reason);
    };
    // A page: "OggS", version, flags, granule position (8 bytes), stream serial, sequence, checksum, segment
    // count, the segment sizes, then the data. The first page holds the Vorbis identification header alone.
    static constexpr std::size_t PageHeader = 27;
    // The byte at offset 26 is the segment count, and one size byte per segment follows the fixed
    // header. A page with one segment has its data 28 bytes in. The fixed header must be known to
    // be present before this is called.
    const auto pageData = [&](std::size_t at) { return at + PageHeader + bytes[at + 26]; };
    // The 16 bytes reach from the packet's signature to the end of the sample rate, the last field
    // read below.
    if (bytes.size() < PageHeader || !Tag(bytes, 0, "OggS") || pageData(0) + 16 > bytes.size())
        throw fail("the first page is missing.");
    const std::size_t id = pageData(0);
    static constexpr std::uint8_t Vorbis[7] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    for (std::size_t i = 0; i < 7; ++i)
        if (bytes[id + i] != Vorbis[i])
            throw fail("the first packet is no Vorbis identification header.");
    const int channels = bytes[id + 11];
    const int frequency = static_cast<int>(ReadU32(bytes, id + 12));
    if (channels < 1 || frequency < 1)
        throw fail("the identification header gives no channels or rate.");
    // The first page names the stream whose length is wanted.
    const std::uint32_t serial = ReadU32(bytes, 14);
    std::uint64_t samples = 0;
    // The last complete page header of the stream gives the length; whatever is not a page ends the walk.
    for (std::size_t at = 0; at + PageHeader <= bytes.size() && Tag(bytes, at, "OggS");) {
        const std::size_t data = pageData(at);
        if (data > bytes.size())
            break;
        const std::uint64_t granule = static_cast<std::uint64_t>(ReadU32(bytes, at + 6)) |
                                      static_cast<std::uint64_t>(ReadU32(bytes, at + 10)) << 32;
        // Pages of other streams in the same file are passed over, as is a position with all bits
        // set, which marks a page on which no packet ends.
        if (ReadU32(bytes, at + 14) == serial && granule != ~std::uint64_t{0})
            samples = granule;
        // The segment sizes add up to the page's data: 255, 255 and 10 make 520 bytes.
        std::size_t length = 0;
        for (std::size_t i = at + PageHeader; i < data; ++i)
            length += bytes[i];
        at = data + length;
    }
    return Keep(Create(std::move(name), ClampSamples(samples), channels, frequency), bytes);
}

} // namespace engine
