/*
 * Computes SHA-256 incrementally. add() feeds bytes into a 64-byte block, and each time that block
 * fills up, processBlock() mixes it into the eight-word state. getHash() finishes a copy, so it
 * can be called in the middle of a message and more bytes can follow. The call operator wraps
 * reset, add and getHash for a single message.
 */
#include "core/analytics/SHA256.h"

#include <bit>
#include <fmt/format.h>
#include <span>

namespace zx {
namespace {

using std::rotr;
using Word = std::uint32_t;

// The fractional bits of the square roots of the first 8 primes, and of the cube roots of the first 64.
constexpr std::array<Word, 8> kInitialHash{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                           0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
constexpr std::array<Word, 64> kRoundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

std::array<Word, 64> messageSchedule(std::span<const std::uint8_t, SHA256::kBlockSize> block) {
    std::array<Word, 64> w{};
    // Bytes are packed with the most significant first: 61 62 63 80 becomes 0x61626380. The block
    // fills the first 16 words, and the loop below derives the other 48 from them.
    for (std::size_t i = 0; i < block.size(); ++i)
        w[i / 4] = w[i / 4] << 8 | block[i];
    for (std::size_t t = 16; t < w.size(); ++t) {
        const Word sigma0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const Word sigma1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = sigma1 + w[t - 7] + sigma0 + w[t - 16];
    }
    return w;
}

} // namespace

void SHA256::reset() {
    m_hash = kInitialHash;
    // The old bytes in m_block can stay, because a block is processed only after all its positions
    // have been overwritten.
    m_byteCount = 0;
}

void SHA256::add(const void* data, std::size_t length) {
    for (const std::uint8_t byte : std::span(static_cast<const std::uint8_t*>(data), length))
        addByte(byte);
}

void SHA256::addByte(std::uint8_t byte) {
    // The index uses the count before the increment and the check below uses the count after it,
    // so the 64th byte lands at index 63 and triggers the processing.
    m_block[m_byteCount++ % kBlockSize] = byte;
    if (m_byteCount % kBlockSize == 0)
        processBlock();
}

void SHA256::processBlock() {
    const auto w = messageSchedule(m_block);
    auto working = m_hash;
    for (std::size_t t = 0; t < w.size(); ++t) {
        // The binding copies the array, so the assignment at the end of the round reads the old
        // values while it overwrites working. The additions wrap modulo 2^32, as the algorithm
        // requires.
        const auto [a, b, c, d, e, f, g, h] = working;
        const Word choice = (e & f) ^ (~e & g);
        const Word majority = (a & b) ^ (a & c) ^ (b & c);
        const Word t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + choice + kRoundConstants[t] + w[t];
        const Word t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + majority;
        working = {t1 + t2, a, b, c, d + t1, e, f, g};
    }
    for (std::size_t i = 0; i < m_hash.size(); ++i)
        m_hash[i] += working[i];
}

void SHA256::getHash(Digest& out) const {
    // The padding: a one bit, zeros, and the length in bits at the end of a block.
    const std::uint64_t bitCount = m_byteCount * 8;
    // Padding changes the state and the byte count, so it is done on a copy. The bit count above
    // comes from the original and covers the message alone.
    SHA256 padded = *this;
    padded.addByte(0x80);
    // Zeros run up to byte 56 of a block, leaving 8 for the length. A 3-byte message gets 0x80, 52
    // zeros and the length, 64 bytes in all. A 60-byte one has no room left for the length and
    // spills into a second block, ending at 128.
    while (padded.m_byteCount % kBlockSize != kBlockSize - sizeof(bitCount))
        padded.addByte(0);
    for (int shift = 56; shift >= 0; shift -= 8)
        padded.addByte(static_cast<std::uint8_t>(bitCount >> shift));

    // Each word is written with its highest byte first, using shifts of 24, 16, 8 and 0.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::uint8_t>(padded.m_hash[i / 4] >> (24 - 8 * (i % 4)));
}

std::string SHA256::getHash() const {
    Digest digest;
    getHash(digest);
    // Two lower-case digits per byte, with leading zeros, are what AnalyticsUtils::hexToBin()
    // needs to restore the digest.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string SHA256::operator()(const void* data, std::size_t length) {
    // Without the reset, bytes from an earlier message would become part of this one.
    reset();
    add(data, length);
    return getHash();
}

} // namespace zx
