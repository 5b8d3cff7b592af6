/*
 * Encrypts and decrypts byte buffers with AES through OpenSSL's EVP interface, but applies and
 * strips the padding itself. Encrypt checks the key and iv, picks a cipher, pads the input and
 * passes it to Run, or to EncryptStealing when CTS input ends in a partial block. Decrypt takes
 * the matching route back and removes the padding last. No state is kept between calls, since each
 * Run creates and frees its own context. Rejected parameters, lengths and padding raise
 * CryptographicException.
 */
#include "engine/codec/Aes.h"

#include "engine/base/Exception.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

namespace engine::codec::Aes {

namespace {

constexpr const char* kBadKey = "Specified key is not a valid size for this algorithm.";
constexpr const char* kBadIv = "Specified initialization vector (IV) does not match the block size for this algorithm.";
constexpr const char* kNotWholeBlocks = "The input data is not a complete block.";
constexpr const char* kBadPadding = "Padding is invalid and cannot be removed.";
constexpr const char* kTooShortForStealing = "The input data is shorter than one block, too short for ciphertext "
                                             "stealing.";
constexpr std::size_t kBlock = BlockSize;
// A multiple of the block size, so splitting a large input never cuts a block. At 1073741824
// bytes, a piece also fits the int length that EVP_CipherUpdate takes.
constexpr std::size_t kUpdatePiece = std::size_t{1} << 30; // EVP counts in int

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Has to run before CipherFor, which takes any size other than 16 and 24 to mean a 32-byte key,
// and before Run, which hands EVP bare pointers without their lengths.
void CheckParameters(ByteSpan key, ByteSpan iv, CipherMode mode) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32)
        throw CryptographicException(kBadKey);
    if (mode != CipherMode::ECB && iv.size() != kBlock)
        throw CryptographicException(kBadIv);
}

// The plain block cipher under a mode; CTS is built on CBC and ECB.
const EVP_CIPHER* CipherFor(std::size_t keySize, CipherMode mode) {
    // There is no default label, so an integer cast to an undefined mode drops out of the switch
    // and reaches the throw.
    switch (mode) {
    case CipherMode::CBC:
    case CipherMode::CTS:
        return keySize == 16 ? EVP_aes_128_cbc() : keySize == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
    case CipherMode::ECB:
        return keySize == 16 ? EVP_aes_128_ecb() : keySize == 24 ? EVP_aes_192_ecb() : EVP_aes_256_ecb();
    case CipherMode::OFB:
        return keySize == 16 ? EVP_aes_128_ofb() : keySize == 24 ? EVP_aes_192_ofb() : EVP_aes_256_ofb();
    case CipherMode::CFB:
        return keySize == 16 ? EVP_aes_128_cfb128() : keySize == 24 ? EVP_aes_192_cfb128() : EVP_aes_256_cfb128();
    }
    throw CryptographicException("Specified cipher mode is not valid for this algorithm.");
}

// Runs whole blocks through EVP with its own padding off; the paddings are applied around this.
Bytes Run(const EVP_CIPHER* cipher, ByteSpan key, const std::uint8_t* iv, ByteSpan input, bool encrypt) {
    // The unique_ptr frees the context on the normal return and on each throw below.
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // With EVP's padding left on, encryption would append bytes of its own after those from Pad,
    // and decryption would try to strip PKCS7 padding whatever mode was asked for.
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)
        throw CryptographicException("The cipher could not be initialised.");

    // One block more than the input gives EVP room to spare; the resize at the end cuts the buffer
    // to the bytes really written.
    Bytes output(input.size() + kBlock);
    std::size_t written = 0;
    // Empty input skips the loop and comes out as an empty result.
    for (std::size_t offset = 0; offset < input.size(); offset += kUpdatePiece) {
        const std::size_t length = std::min(kUpdatePiece, input.size() - offset);
        int produced = 0;
        if (EVP_CipherUpdate(context.get(), output.data() + written, &produced, input.data() + offset,
                             static_cast<int>(length)) != 1)
            throw CryptographicException("The cipher failed.");
        written += static_cast<std::size_t>(produced);
    }
    int produced = 0;
    // With padding off there is nothing left to flush for whole blocks. The call fails when a
    // block mode still holds a partial block, hence the message.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &produced) != 1)
        throw CryptographicException(kNotWholeBlocks);
    written += static_cast<std::size_t>(produced);
    output.resize(written);
    return output;
}

Bytes Pad(ByteSpan plain, PaddingMode padding) {
    Bytes padded(plain.begin(), plain.end());
    // 20 bytes leave a remainder of 4 and give 12; 16 bytes leave 0 and give 16, which is how
    // whole-block input gains a full extra block in the modes that store a count.
    const std::size_t count = kBlock - plain.size() % kBlock; // 1..16
    switch (padding) {
    case PaddingMode::None:
        break;
    case PaddingMode::Zeros:
        // A count of 16 means the input is already whole, and zero filling must then add nothing.
        if (count != kBlock)
            padded.resize(plain.size() + count, 0);
        break;
    case PaddingMode::PKCS7:
        padded.resize(plain.size() + count, static_cast<std::uint8_t>(count));
        break;
    case PaddingMode::ANSIX923:
        padded.resize(plain.size() + count, 0);
        padded.back() = static_cast<std::uint8_t>(count);
        break;
    case PaddingMode::ISO10126:
        padded.resize(plain.size() + count);
        // Fills all but the last added byte. For 13 input bytes the count is 3: two random bytes,
        // then the value 3.
        if (RAND_bytes(padded.data() + plain.size(), static_cast<int>(count - 1)) != 1)
            throw CryptographicException("No random bytes are available for the padding.");
        padded.back() = static_cast<std::uint8_t>(count);
        break;
    default:
        throw CryptographicException("Specified padding mode is not valid for this algorithm.");
    }
    return padded;
}

// Works in place on the decrypted bytes and either removes the whole padding or throws before
// changing anything.
void Unpad(Bytes& plain, PaddingMode padding) {
    switch (padding) {
    case PaddingMode::None:
    case PaddingMode::Zeros:
        // Zero padding cannot be told from zero data, so it stays.
        return;
    case PaddingMode::PKCS7:
    case PaddingMode::ANSIX923:
    case PaddingMode::ISO10126:
        break;
    default:
        throw CryptographicException("Specified padding mode is not valid for this algorithm.");
    }
    // Padding with a count adds at least one byte, so an empty result cannot have come from it;
    // back() also needs an element to read.
    if (plain.empty())
        throw CryptographicException(kBadPadding);
    // All three remaining modes keep the padding length in the final byte.
    const std::size_t count = plain.back();
    // The range has to be checked before the count is subtracted from end(), or the iterator could
    // land before the start of the buffer.
    if (count < 1 || count > kBlock || count > plain.size())
        throw CryptographicException(kBadPadding);
    const auto fill = plain.end() - static_cast<std::ptrdiff_t>(count);
    // A final byte of 3 requires the last three bytes to be 03 03 03. ISO10126 gets no such check,
    // because its filler bytes are random and only the count can be verified.
    if (padding == PaddingMode::PKCS7 && !std::all_of(fill, plain.end(), [&](std::uint8_t b) { return b == count; }))
        throw CryptographicException(kBadPadding);
    if (padding == PaddingMode::ANSIX923 && !std::all_of(fill, plain.end() - 1, [](std::uint8_t b) { return b == 0; }))
        throw CryptographicException(kBadPadding);
    plain.erase(fill, plain.end());
}

// CBC with a partial last block: the last plain block is zero-filled and chained as in CBC, then the last two
// cipher blocks are swapped and the (now last) second-to-last one is cut to the length of the partial block.
Bytes EncryptStealing(ByteSpan key, ByteSpan iv, ByteSpan plain) {
    // The caller guarantees at least one whole block plus 1 to 15 further bytes, so the chained
    // result has two blocks or more and the offsets below cannot wrap.
    const std::size_t partial = plain.size() % kBlock;
    Bytes filled(plain.begin(), plain.end());
    filled.resize(plain.size() + kBlock - partial, 0);
    const Bytes chained = Run(CipherFor(key.size(), CipherMode::CBC), key, iv.data(), filled, true);

    // For 20 plain bytes, partial is 4 and chained has 32 bytes, so last is 16 and previous is 0.
    // The result is chained bytes 16 to 31 followed by 0 to 3, again 20 bytes.
    const std::size_t last = chained.size() - kBlock;
    const std::size_t previous = last - kBlock;
    Bytes cipher(chained.begin(), chained.begin() + static_cast<std::ptrdiff_t>(previous));
    cipher.insert(cipher.end(), chained.begin() + static_cast<std::ptrdiff_t>(last), chained.end());
    cipher.insert(cipher.end(), chained.begin() + static_cast<std::ptrdiff_t>(previous),
                  chained.begin() + static_cast<std::ptrdiff_t>(previous + partial));
    return cipher;
}

Bytes DecryptStealing(ByteSpan key, ByteSpan iv, ByteSpan cipher) {
    const std::size_t partial = cipher.size() % kBlock;
    // For 36 bytes, partial is 4 and full is 16: the swapped block covers bytes 16 to 31 and the
    // shortened one bytes 32 to 35.
    const std::size_t full = cipher.size() - kBlock - partial; // offset of the full block that was swapped forward
    const ByteSpan lastBlock = cipher.subspan(full, kBlock);
    const ByteSpan head = cipher.subspan(full + kBlock, partial);

    // Decrypting the swapped block gives the zero-filled last plain block XOR the second-to-last cipher block,
    // whose tail is therefore the tail of that result.
    const Bytes mixed = Run(CipherFor(key.size(), CipherMode::ECB), key, nullptr, lastBlock, false);
    Bytes previous(head.begin(), head.end());
    // The plain block was zero from this position on, so these bytes of mixed are the cut-off
    // cipher bytes themselves and complete the shortened block.
    previous.insert(previous.end(), mixed.begin() + static_cast<std::ptrdiff_t>(partial), mixed.end());

    Bytes chained(cipher.begin(), cipher.begin() + static_cast<std::ptrdiff_t>(full));
    chained.insert(chained.end(), previous.begin(), previous.end());
    // Decrypts everything except the last partial block. When full is 0, the rebuilt block stands
    // alone and is chained to the iv.
    Bytes plain = Run(CipherFor(key.size(), CipherMode::CBC), key, iv.data(), chained, false);
    // The leading bytes of mixed are plain XOR head, so a second XOR with head leaves the plain
    // bytes. Stopping at partial drops the zero fill.
    for (std::size_t i = 0; i < partial; ++i)
        plain.push_back(mixed[i] ^ head[i]);
    return plain;
}

} // namespace

Bytes Encrypt(ByteSpan plain, ByteSpan key, ByteSpan iv, CipherMode mode, PaddingMode padding) {
    CheckParameters(key, iv, mode);
    const EVP_CIPHER* cipher = CipherFor(key.size(), mode);
    const Bytes padded = Pad(plain, padding);
    // Only PaddingMode::None can leave a partial block here, so CTS with any other padding runs as
    // ordinary CBC.
    if (padded.size() % kBlock != 0) {
        if (mode != CipherMode::CTS)
            throw CryptographicException(kNotWholeBlocks);
        if (padded.size() < kBlock)
            throw CryptographicException(kTooShortForStealing);
        return EncryptStealing(key, iv, padded);
    }
    return Run(cipher, key, mode == CipherMode::ECB ? nullptr : iv.data(), padded, true);
}

Bytes Decrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv, CipherMode mode, PaddingMode padding) {
    CheckParameters(key, iv, mode);
    const EVP_CIPHER* evp = CipherFor(key.size(), mode);
    Bytes plain;
    // The length alone tells whether stealing was used, because Encrypt writes whole-block CTS
    // data as CBC without the swap.
    if (cipher.size() % kBlock != 0) {
        if (mode != CipherMode::CTS)
            throw CryptographicException(kNotWholeBlocks);
        if (cipher.size() < kBlock)
            throw CryptographicException(kTooShortForStealing);
        plain = DecryptStealing(key, iv, cipher);
    } else {
        plain = Run(evp, key, mode == CipherMode::ECB ? nullptr : iv.data(), cipher, false);
    }
    // Empty cipher text decrypts to empty bytes, which the padding modes with a count then reject.
    Unpad(plain, padding);
    return plain;
}

} // namespace engine::codec::Aes
