/*
 * Appends one line per event to a text file, after masking members with secret-looking names and
 * flattening control characters, and keeps one older file beside it, which contents() puts first.
 */
#include "host/StandInLog.h"

#include "engine/base/Clock.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"

#include <fstream>

namespace host {
namespace {

using engine::Value;

constexpr std::streamoff kLargestLog = 2 << 20;

// Matches any part of the name, in any case: "purchaseToken" is withheld, and so is "monkey".
bool isSecret(std::string name) {
    constexpr std::array kWords{"key", "token", "secret", "password", "receipt", "signature"};
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(kWords, [&](const char* word) { return name.find(word) != std::string::npos; });
}

Value withoutSecrets(Value value) {
    if (value.isMap()) {
        for (auto& [name, member] : value.map())
            member = isSecret(name) ? Value("(withheld)") : withoutSecrets(std::move(member));
    } else if (value.isList()) {
        for (Value& element : value.list())
            element = withoutSecrets(std::move(element));
    }
    return value;
}

} // namespace

void StandInLog::write(std::string_view standIn, std::string_view text, const Value& details) {
    std::string line = fmt::format("{} {}: {}", engine::epochSeconds(), standIn, text);
    if (!details.isEmpty())
        line += ' ' + engine::toJson(withoutSecrets(details));
    // A line break in the text or the name becomes a space, so one call stays one line.
    std::ranges::replace_if(
        line, [](unsigned char letter) { return std::iscntrl(letter); }, ' ');

    std::ofstream file(m_path, std::ios::app);
    file << line << '\n';
    // Checked after the write, so the file passes 2 MiB by its last line before it is moved.
    if (file.tellp() > kLargestLog)
        std::rename(m_path.c_str(), (m_path + ".old").c_str());
}

std::string StandInLog::contents() const {
    return engine::files().read(m_path + ".old").value_or("") + engine::files().read(m_path).value_or("");
}

} // namespace host
