#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zx {

// Makes random (version 4) UUIDs, as in RFC 4122.
class UUIDGenerator {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    static std::string getUUID() { return generateUUIDFromData(getRandomNumbers()); }

    // With the version and variant bits set.
    static Bytes getRandomNumbers();
    // Lower-case hex, in groups of 8, 4, 4, 4 and 12.
    static std::string generateUUIDFromData(const Bytes& bytes);

private:
    static char toChar(unsigned nibble);
};

} // namespace zx
