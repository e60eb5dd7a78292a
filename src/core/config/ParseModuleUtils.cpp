#include "core/config/ParseModuleUtils.h"

#include "engine/files/JsonValue.h"

namespace zx {

engine::Value ParseModuleUtils::convertDocumentToCObject(std::string_view text) {
    auto json = engine::parseJsonValue(text);
    return json ? parse(std::move(*json)) : engine::Value();
}

engine::Value ParseModuleUtils::parse(engine::Value json) {
    if (json.isEmpty())
        return "";
    if (json.isList()) {
        for (engine::Value& element : json.list())
            element = parse(std::move(element));
    } else if (json.isMap()) {
        for (auto& [name, member] : json.map())
            member = parse(std::move(member));
    }
    return json;
}

} // namespace zx
