/*
 * Packs bytes into a single GZIP member and unpacks streams of one or more members, using zlib.
 * Both directions pass input to zlib in pieces that fit its counter and collect output through a
 * fixed 64 KiB buffer until zlib reports the end of the stream. Deflater and Inflater tie the zlib
 * state to a scope, so it is released when an exception leaves the function.
 */
#include "engine/codec/Gzip.h"

#include "engine/codec/CodecExceptions.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace engine::codec::Gzip {

namespace {

constexpr int kGzipWindowBits = 15 + 16;             // 32 KiB window, GZIP wrapper only
constexpr int kMemLevel = 8;                         // zlib's default
constexpr uLong kFixedModificationTime = 0x20028619; // written little-endian: 19 86 02 20
constexpr int kUnixOs = 3;
constexpr std::size_t kChunk = 64 * 1024;

// zlib counts in uInt; feed larger buffers in pieces.
uInt ChunkOf(std::size_t remaining) {
    // Clamping before the cast matters: with a 32-bit uInt, a remainder of exactly 4 GiB would
    // otherwise turn into 0.
    return static_cast<uInt>(std::min<std::size_t>(remaining, std::numeric_limits<uInt>::max()));
}

std::string ZlibMessage(const z_stream& stream, int code) {
    // zlib sets msg only for some errors; zError supplies a general text for the rest.
    if (stream.msg != nullptr)
        return stream.msg;
    return zError(code);
}

// Owns an initialised z_stream. Copying is disabled because zlib's internal state is tied to the
// stream it was set up with, and two owners would release it twice.
class Deflater {
public:
    Deflater() {
        if (deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) !=
            Z_OK)
            throw IOException("The compressor could not be initialised.");
    }
    ~Deflater() { deflateEnd(&stream_); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    z_stream& stream() { return stream_; }

private:
    // Zeroed before the constructor body runs, which tells zlib to use its default allocators.
    z_stream stream_{};
};

class Inflater {
public:
    Inflater() {
        if (inflateInit2(&stream_, kGzipWindowBits) != Z_OK)
            throw IOException("The decompressor could not be initialised.");
    }
    ~Inflater() { inflateEnd(&stream_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    z_stream& stream() { return stream_; }

private:
    z_stream stream_{};
};

} // namespace

Bytes Compress(ByteSpan data) {
    Deflater deflater;
    z_stream& stream = deflater.stream();

    // Zeroed fields mean no name, comment or extra data. zlib keeps a pointer to this struct and
    // reads it during deflate, so it must outlive the loop below.
    gz_header header{};
    header.time = kFixedModificationTime;
    header.os = kUnixOs;
    if (deflateSetHeader(&stream, &header) != Z_OK)
        throw IOException("The compressor could not write the GZIP header.");

    Bytes out;
    out.reserve(data.size() / 2 + 64);
    std::array<std::uint8_t, kChunk> buffer;
    std::size_t consumed = 0;
    int code = Z_OK;
    do {
        // New input is supplied only once zlib has used up the previous piece, as next_in would
        // otherwise skip unread bytes.
        if (stream.avail_in == 0 && consumed < data.size()) {
            // zlib takes a non-const pointer but does not write through it.
            stream.next_in = const_cast<Bytef*>(data.data() + consumed);
            stream.avail_in = ChunkOf(data.size() - consumed);
            consumed += stream.avail_in;
        }
        // Once the last piece is handed over, consumed stays equal to the size, so Z_FINISH is
        // repeated on every later call as zlib requires. Empty data starts with Z_FINISH and still
        // yields a complete member.
        const int flush = consumed == data.size() ? Z_FINISH : Z_NO_FLUSH;
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        code = deflate(&stream, flush);
        if (code == Z_STREAM_ERROR)
            throw IOException("Compression failed: " + ZlibMessage(stream, code));
        // next_out points just past the last byte written, so exactly the filled part of the
        // buffer is appended.
        out.insert(out.end(), buffer.data(), stream.next_out);
    } while (code != Z_STREAM_END);
    return out;
}

Bytes Decompress(ByteSpan data) {
    if (data.empty())
        throw InvalidDataException("The data is not a GZIP stream: it is empty.");

    Inflater inflater;
    z_stream& stream = inflater.stream();

    Bytes out;
    std::array<std::uint8_t, kChunk> buffer;
    std::size_t offset = 0; // bytes of `data` handed to zlib so far
    const auto feed = [&] {
        if (stream.avail_in == 0 && offset < data.size()) {
            stream.next_in = const_cast<Bytef*>(data.data() + offset);
            stream.avail_in = ChunkOf(data.size() - offset);
            offset += stream.avail_in;
        }
    };

    for (;;) {
        feed();
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        const int code = inflate(&stream, Z_NO_FLUSH);
        // Output is taken before the code is examined, because the call that returns Z_STREAM_END
        // can deliver bytes too.
        out.insert(out.end(), buffer.data(), stream.next_out);

        if (code == Z_STREAM_END) {
            // Another member may follow; anything after the last one must be a member too.
            if (stream.avail_in == 0 && offset == data.size())
                return out;
            // The reset leaves next_in and avail_in alone, so decoding resumes right after the
            // finished member and its output joins the same buffer: members holding "ab" and "cd"
            // give "abcd".
            if (inflateReset(&stream) != Z_OK)
                throw InvalidDataException("The GZIP stream could not be read on after a member.");
            continue;
        }
        if (code == Z_OK)
            continue;
        if (code == Z_BUF_ERROR) {
            // No progress was possible: with all input given, the stream was cut short. With input still to
            // give, the output buffer was full, which the next round clears.
            if (stream.avail_in == 0 && offset == data.size())
                throw InvalidDataException("The GZIP stream ends before its last member is complete.");
            continue;
        }
        // Reached for bad headers, corrupt blocks and wrong check sums, including trailing bytes
        // that do not begin a member.
        throw InvalidDataException("The data is not a valid GZIP stream: " + ZlibMessage(stream, code) + ".");
    }
}

} // namespace engine::codec::Gzip
