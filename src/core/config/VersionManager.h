#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zx {

// A dotted version, compared number by number. A part that is missing, empty or no number counts as 0.
class VersionManager {
public:
    explicit VersionManager(std::string version);

    const std::string& getVersion() const { return m_version; }
    // True when `version` is not newer than this one.
    bool isCompatible(std::string_view version) const;

private:
    std::string m_version;
    std::vector<int> m_parts;
};

} // namespace zx
