/*
 * Draws 16 random bytes from a freshly seeded generator, stamps the version and variant bits into
 * them, and writes such bytes as hyphenated hex.
 */
#include "core/analytics/UUIDGenerator.h"

#include "engine/base/Clock.h"

#include <random>

namespace zx {
namespace {

constexpr std::size_t kVersionByte = 6;
constexpr std::size_t kVariantByte = 8;

} // namespace

UUIDGenerator::Bytes UUIDGenerator::getRandomNumbers() {
    std::mt19937 generator(engine::nextSeed());
    Bytes bytes{};
    for (std::size_t start = 0; start < bytes.size(); start += 4) {
        const auto word = generator();
        for (std::size_t i = 0; i < 4; ++i)
            bytes[start + i] = static_cast<std::uint8_t>(word >> (8 * i));
    }
    // Only the top bits are replaced: 0xab becomes 0x4b here, and 0xff becomes 0xbf on the next
    // line. So the third group of the text starts with 4, and the fourth with 8, 9, a or b.
    bytes[kVersionByte] = (bytes[kVersionByte] & 0x0f) | 0x40;
    bytes[kVariantByte] = (bytes[kVariantByte] & 0x3f) | 0x80;
    return bytes;
}

std::string UUIDGenerator::generateUUIDFromData(const Bytes& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += {toChar(bytes[i] >> 4), toChar(bytes[i] & 0x0f)};
    }
    return text;
}

char UUIDGenerator::toChar(unsigned nibble) {
    return "0123456789abcdef"[nibble];
}

} // namespace zx
