#pragma once

#include "engine/codec/Bytes.h"

namespace engine::codec::Aes {

// The values are fixed (CBC 1, ECB 2, ...) because callers store and pass them as integers.
enum class CipherMode : int {
    CBC = 1,
    ECB = 2,
    OFB = 3, // 128-bit output feedback
    CFB = 4, // 128-bit cipher feedback (a full block per step, not 8-bit)
    CTS = 5, // ciphertext stealing over CBC; see Encrypt
};

enum class PaddingMode : int {
    None = 1,
    PKCS7 = 2,    // n bytes of value n, 1 <= n <= 16; a whole block when the input is already whole
    Zeros = 3,    // zero bytes up to the next block boundary, nothing when the input is already whole
    ANSIX923 = 4, // n - 1 zero bytes then n
    ISO10126 = 5, // n - 1 random bytes then n
};

constexpr int BlockSize = 16;

// AES with a 16, 24 or 32-byte key (else CryptographicException "Specified key is not a valid size for this
// algorithm."). Every mode but ECB needs a 16-byte iv (else CryptographicException); ECB ignores it.
//
// Padding is applied to the whole input first, in every mode, so the padded input is a whole number of blocks.
// With PaddingMode::None the input must already be whole blocks (CryptographicException "The input data is not a
// complete block."), also in the feedback modes, except in CTS. CTS is CBC in which a partial last block is
// handled by ciphertext stealing with the last two blocks swapped (the CS2 ordering): whole-block input gives
// exactly the CBC cipher text, and any input of at least one block keeps its length. CTS with no padding cannot
// encrypt 1 to 15 bytes (CryptographicException); empty input gives empty output.
Bytes Encrypt(ByteSpan plain, ByteSpan key, ByteSpan iv, CipherMode mode, PaddingMode padding);

// The reverse of Encrypt with the same parameters. Cipher text that is not whole blocks (in CTS: of 1 to 15
// bytes) raises CryptographicException. PKCS7, ANSIX923 and ISO10126 padding that does not check out
// raises CryptographicException "Padding is invalid and cannot be removed."; None and Zeros remove nothing, so
// zero padding stays at the end of the plain bytes.
Bytes Decrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv, CipherMode mode, PaddingMode padding);

} // namespace engine::codec::Aes
