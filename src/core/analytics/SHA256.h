#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zx {

// The SHA-256 hash of FIPS 180-4.
class SHA256 {
public:
    static constexpr std::size_t kBlockSize = 64;
    using Digest = std::array<std::uint8_t, 32>;

    SHA256() { reset(); }

    void reset();
    void add(const void* data, std::size_t length);

    // The digest of everything added so far; more may be added afterwards.
    void getHash(Digest& out) const;
    // As lower-case hex.
    std::string getHash() const;

    // Resets, adds and gives the hex digest.
    std::string operator()(const void* data, std::size_t length);
    std::string operator()(std::string_view text) { return (*this)(text.data(), text.size()); }

private:
    void addByte(std::uint8_t byte);
    void processBlock();

    std::array<std::uint32_t, 8> m_hash{};
    std::array<std::uint8_t, kBlockSize> m_block{};
    std::uint64_t m_byteCount = 0;
};

} // namespace zx
