#include "core/localization/LocalizationHandler.h"

#include "core/common/CommonModuleUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/bridge/Platform.h"
#include "engine/files/FileSystem.h"

#include <fmt/format.h>

namespace zx::LocalizationHandler {
namespace {

constexpr std::string_view kVariableToken = "__val";

struct Table {
    engine::ValueMap localizedStrings;
    std::string defaultLanguageCode = "en";
    std::string currentLanguage = "en";
};

Table& table() {
    return engine::immortal<Table>();
}

} // namespace

void setDefaultLanguage(std::string_view code) {
    table().defaultLanguageCode = code;
}

void loadCurrentLanguageFile(std::string_view folder, std::string_view baseName) {
    const std::string deviceLanguage = engine::platform().deviceFact(engine::DeviceFact::Language);
    for (const std::string& language : {deviceLanguage, table().defaultLanguageCode}) {
        const std::string file = fmt::format("{}{}_{}.json", folder, baseName, language);
        const std::string json = engine::files().read(file).value_or("");
        if (json.empty())
            continue;
        engine::Value texts = CommonModuleUtils::convertDocumentToCObject(json);
        if (!texts.isMap())
            engine::log::error("{} is not a JSON object", file);
        table().localizedStrings.merge(texts.map());
        return;
    }
    engine::log::error("There is no string table {}{}", folder, baseName);
}

std::string getLocalizedValue(std::string_view key, std::initializer_list<std::string_view> arguments) {
    const auto entry = table().localizedStrings.find(key);
    if (entry == table().localizedStrings.end()) {
        engine::log::warning("There is no text for \"{}\"", key);
        return {};
    }
    std::string text = entry->second.asString();
    int number = 0;
    for (const std::string_view argument : arguments)
        CommonModuleUtils::replace(text, fmt::format("{}{}", kVariableToken, ++number), argument);
    return text;
}

void setCurrentLanguage(std::string_view code) {
    if (code != table().currentLanguage)
        table().localizedStrings.clear();
    table().currentLanguage = code;
}

const std::string& getCurrentLanguage() {
    return table().currentLanguage;
}

} // namespace zx::LocalizationHandler
