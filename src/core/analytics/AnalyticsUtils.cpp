/*
 * Signs request bodies with a keyed SHA-256 digest. The key is brought to one block, the body is
 * hashed behind the inner-padded key, that digest is hashed behind the outer-padded key, and the
 * result becomes Base64. SHA256 hands out hex text, so hexToBin() turns it back into raw bytes
 * between the steps.
 */
#include "core/analytics/AnalyticsUtils.h"

#include "core/analytics/SHA256.h"

namespace zx {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kInnerPad = 0x36;
constexpr std::uint8_t kOuterPad = 0x5c;

Bytes keyBlock(std::string_view key) {
    Bytes block;
    if (key.size() > SHA256::kBlockSize)
        AnalyticsUtils::hexToBin(SHA256()(key), block);
    else
        block.assign(key.begin(), key.end());
    // Zeros fill the block: a 20-byte key gets 44 of them, and a key over 64 bytes, hashed to 32
    // first, gets 32.
    block.resize(SHA256::kBlockSize);
    return block;
}

template <class Message>
Bytes keyedDigest(Bytes key, std::uint8_t pad, const Message& message) {
    // The key is a by-value copy, so sign() can use the same block for both pads.
    for (std::uint8_t& byte : key)
        byte ^= pad;
    SHA256 hash;
    hash.add(key.data(), key.size());
    hash.add(message.data(), message.size());
    Bytes digest;
    AnalyticsUtils::hexToBin(hash.getHash(), digest);
    return digest;
}

std::string toBase64(const Bytes& bytes) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - start);
        std::uint32_t group = 0;
        // Missing bytes count as zero bits and show up as '='. The single byte 0x4d gives the
        // group 0x4d0000, whose first two sextets are 19 and 16, hence "TQ==".
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < count ? bytes[start + i] : 0);
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 0x3f] : '=';
    }
    return text;
}

} // namespace

std::string AnalyticsUtils::sign(std::string_view key, std::string_view body) {
    const Bytes block = keyBlock(key);
    return toBase64(keyedDigest(block, kOuterPad, keyedDigest(block, kInnerPad, body)));
}

void AnalyticsUtils::hexToBin(std::string_view hex, Bytes& bytes) {
    const auto valueOf = [](char digit) { return digit >= 'a' ? digit - 'a' + 10 : digit - '0'; };
    // An odd last digit is ignored. "5c" gives 5 * 16 + 12 = 92.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(valueOf(hex[i]) * 16 + valueOf(hex[i + 1])));
}

} // namespace zx
