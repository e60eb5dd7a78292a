#include "backend/Fault.h"

#include <algorithm>
#include <array>

namespace backend {

std::optional<Fault> faultNamed(std::string_view name) {
    // In the order of the enumeration.
    constexpr std::array<std::string_view, 9> kNames{"fail",  "missing", "empty", "rubbish", "list",
                                                     "error", "cut",     "stall", "endless"};
    const auto found = std::ranges::find(kNames, name);
    return found == kNames.end() ? std::nullopt : std::optional(static_cast<Fault>(found - kNames.begin()));
}

Reply faultyReply(Fault fault) {
    switch (fault) {
    case Fault::Fail: return {kServerError, R"({"code":1,"error":"Internal server error."})"};
    case Fault::Missing: return {kNotFound, R"({"error":"not found"})"};
    case Fault::Empty: return {};
    case Fault::Rubbish: return {kOk, "<html>Welcome to the hotel's \"wireless\" network! %s \xff", "text/html"};
    case Fault::List: return {kOk, "[1, 2]"};
    case Fault::Error: return {kOk, R"({"code":1,"error":"Internal server error."})"};
    case Fault::Cut: return {.delivery = Reply::Delivery::CutOff};
    case Fault::Stall: return {.delivery = Reply::Delivery::Stalled};
    case Fault::Endless: return {.delivery = Reply::Delivery::Endless};
    }
    return {};
}

} // namespace backend
