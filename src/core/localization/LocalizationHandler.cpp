#include "core/localization/LocalizationHandler.h"

#include "core/common/CommonModuleUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/bridge/Platform.h"
#include "engine/files/FileSystem.h"

#include <fmt/format.h>

namespace zx::LocalizationHandler {
namespace {

constexpr std::string_view m_variableToken = "__val";

struct Table {
    engine::ValueMap m_localizedStrings;
    std::string m_defaultLanguageCode = "en";
    std::string m_currentLanguage = "en";
};

Table& table() {
    return engine::immortal<Table>();
}

std::string _getLocalizedValue(std::string_view key) {
    const auto entry = table().m_localizedStrings.find(key);
    if (entry != table().m_localizedStrings.end())
        return entry->second.asString();
    engine::log::error("There is no text for \"{}\"", key);
    return {};
}

} // namespace

void setDefaultLanguage(std::string_view code) {
    table().m_defaultLanguageCode = code;
}

void loadCurrentLanguageFile(std::string_view folder, std::string_view baseName) {
    const std::string deviceLanguage = engine::platform().deviceFact(engine::DeviceFact::Language);
    for (const std::string& language : {deviceLanguage, table().m_defaultLanguageCode}) {
        const std::string file = fmt::format("{}{}_{}.json", folder, baseName, language);
        const std::string json = engine::files().read(file).value_or("");
        if (json.empty())
            continue;
        engine::Value texts = CommonModuleUtils::convertDocumentToCObject(json);
        if (!texts.isMap())
            engine::log::error("{} is not a JSON object", file);
        table().m_localizedStrings.merge(texts.map());
        return;
    }
    engine::log::error("There is no string table {}{}", folder, baseName);
}

std::string getLocalizedValue(std::string_view key, std::initializer_list<std::string_view> arguments) {
    std::string text = _getLocalizedValue(key);
    int number = 0;
    for (const std::string_view argument : arguments)
        CommonModuleUtils::replace(text, fmt::format("{}{}", m_variableToken, ++number), argument);
    return text;
}

void setCurrentLanguage(std::string_view code) {
    if (code != table().m_currentLanguage)
        table().m_localizedStrings.clear();
    table().m_currentLanguage = code;
}

const std::string& getCurrentLanguage() {
    return table().m_currentLanguage;
}

} // namespace zx::LocalizationHandler
