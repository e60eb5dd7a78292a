#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zx {

// The one table of display texts, into which every module loads its own file.
namespace LocalizationHandler {

// The language whose file is loaded when there is none for the device's.
void setDefaultLanguage(std::string_view code);
// Adds the texts of "<folder><baseName>_<language>.json". The first file that defines a key wins.
void loadCurrentLanguageFile(std::string_view folder, std::string_view baseName);

// The key's text, or "" when there is none. The first "__val1" in it becomes the first argument, and so on;
// an empty argument leaves its token.
std::string getLocalizedValue(std::string_view key, std::initializer_list<std::string_view> arguments = {});

// A change of language empties the table, for the modules to load their files again.
void setCurrentLanguage(std::string_view code);
const std::string& getCurrentLanguage();

} // namespace LocalizationHandler

// The short way to a text: localized("Shop_bonus", TextUtils::formatWithCommas(coins)).
template <class... Texts>
std::string localized(std::string_view key, const Texts&... arguments) {
    return LocalizationHandler::getLocalizedValue(key, {std::string_view(arguments)...});
}

} // namespace zx
