#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

class AnalyticsUtils {
public:
    // The HMAC-SHA-256 (RFC 2104) of a request's body, in Base64.
    static std::string sign(std::string_view key, std::string_view body);

    // Appends a byte for each pair of lower-case hex digits.
    static void hexToBin(std::string_view hex, std::vector<std::uint8_t>& bytes);
};

} // namespace zx
