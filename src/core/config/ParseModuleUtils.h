#pragma once

#include "engine/base/Value.h"

namespace zx {

// Turns the backend's JSON into values that a property list can hold.
class ParseModuleUtils {
public:
    // The empty value when the text is not JSON.
    static engine::Value convertDocumentToCObject(std::string_view text);
    // Makes every null in a JSON tree the empty text.
    static engine::Value parse(engine::Value json);
};

} // namespace zx
