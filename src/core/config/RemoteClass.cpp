#include "core/config/RemoteClass.h"

#include "core/common/CommonModuleUtils.h"
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/files/PropertyList.h"
#include "engine/files/ReadBounds.h"

namespace zx {
namespace {

constexpr const char* kRowsKey = "results";
// Of the faulty rows, those that a report names.
constexpr std::size_t kShownFaults = 3;

// What makes the rows of a reply more than a class can use, or "".
std::string faultOfRows(const engine::ValueList& rows) {
    if (rows.size() > engine::bounds::kClassRows)
        return fmt::format("has {} rows, and a class may have {}", rows.size(), engine::bounds::kClassRows);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (const std::size_t bytes = engine::toJson(rows[index]).size(); bytes > engine::bounds::kClassRowBytes)
            return fmt::format("has a row {} of {} bytes, and a row may have {}", index, bytes,
                               engine::bounds::kClassRowBytes);
    }
    return {};
}

} // namespace

RemoteClass::RemoteClass(std::string className, std::string cacheFile, std::string shippedFile)
    : m_className(std::move(className)), m_cacheFile(std::move(cacheFile)), m_shippedFile(std::move(shippedFile)) {
    if (m_cacheFile.empty())
        m_cacheFile = m_className + ".plist";
    if (m_shippedFile.empty())
        m_shippedFile = m_cacheFile.substr(engine::folderOf(m_cacheFile).size());
}

void RemoteClass::loadThenFetch(Fresh fresh, const Apply& apply) {
    apply(load());
    fetch(fresh == Fresh::AppliesAtOnce ? apply : nullptr);
}

engine::ValueList RemoteClass::load() const {
    for (const std::string& file : {cachePath(), m_shippedFile}) {
        const engine::Value reply = engine::readPropertyList(file);
        if (reply[kRowsKey].isList())
            return reply[kRowsKey].asList();
    }
    engine::log::warning("{}: neither a cached nor a shipped copy has rows", m_shippedFile);
    return {};
}

engine::ValueList RemoteClass::loadShipped() const {
    return engine::readPropertyList(m_shippedFile)[kRowsKey].asList();
}

void RemoteClass::fetch(Apply onFresh) {
    m_onFresh = std::move(onFresh);
    ParseHandler::getParseClassData(m_className, this);
}

void RemoteClass::parseDataRetrievedSuccess(const std::string& /*tag*/, const engine::Value& data) {
    const engine::Value& rows = data[kRowsKey];
    if (!rows.isList() || (m_ignoresEmptyReplies && rows.asList().empty()))
        return;
    if (const std::string fault = faultOfRows(rows.asList()); !fault.empty()) {
        engine::log::error("{}: the backend's reply {}; the rows from before stay", m_className, fault);
        return;
    }
    engine::writePropertyList(cachePath(), data);
    engine::invokeCopy(m_onFresh, rows.asList());
}

std::string RemoteClass::cachePath() const {
    return engine::files().writablePath() + m_cacheFile;
}

void RowFaults::add(std::size_t index, std::string_view why) {
    if (++m_count <= kShownFaults)
        m_shown += fmt::format("{}row {} {}", m_shown.empty() ? "" : "; ", index, why);
}

void RowFaults::report() {
    if (m_count == 0)
        return;
    const std::size_t unshown = m_count - std::min(m_count, kShownFaults);
    const std::string more = unshown > 0 ? fmt::format("; and {} more", unshown) : "";
    const std::string line = fmt::format("{}: {} {} left out: {}{}", m_className, m_count,
                                         m_count == 1 ? "row is" : "rows are", m_shown, more);
    engine::log::write(m_level, "{}", fmt::make_format_args(line));
    m_count = 0;
    m_shown.clear();
}

engine::Value rowForPlatform(const engine::ValueList& rows, PlatformRule rule) {
    const bool takesAmazon = rule == PlatformRule::LastMatch || rule == PlatformRule::FirstAndroidOrAmazon;
    const bool takesFirst = rule == PlatformRule::FirstAndroid || rule == PlatformRule::FirstAndroidOrAmazon;
    engine::Value chosen;
    bool hasDeviceRow = false;
    for (const engine::Value& row : rows) {
        const std::string platform = CommonModuleUtils::toLower(row["Platform"].asString());
        if (platform == "android" || (takesAmazon && platform == "amazon")) {
            if (takesFirst)
                return row;
            chosen = row;
            hasDeviceRow = true;
        } else if (platform == "all" && (rule == PlatformRule::LastMatch || !hasDeviceRow)) {
            chosen = row;
        }
    }
    return chosen;
}

} // namespace zx
