#include "core/config/VersionManager.h"

#include "engine/base/Value.h"

#include <algorithm>

namespace zx {
namespace {

// Without trailing zeros, so that 1.2 and 1.2.0 are equal lists.
std::vector<int> splitVersion(std::string_view version) {
    std::vector<int> parts;
    while (!version.empty()) {
        const std::string_view part = version.substr(0, version.find('.'));
        parts.push_back(std::max(0, engine::Value(part).asInt()));
        version.remove_prefix(std::min(part.size() + 1, version.size()));
    }
    while (!parts.empty() && parts.back() == 0)
        parts.pop_back();
    return parts;
}

} // namespace

VersionManager::VersionManager(std::string version) : m_version(std::move(version)), m_parts(splitVersion(m_version)) {}

bool VersionManager::isCompatible(std::string_view version) const {
    return splitVersion(version) <= m_parts;
}

} // namespace zx
