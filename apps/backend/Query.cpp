/*
 * Answers a query in a fixed order: filter, sort, then cut out one page. It works on its own copy
 * of the rows, which each step narrows or reorders in place. The operators are tests on a partial
 * ordering, so that values of different kinds can be unordered instead of wrongly ranked.
 */
#include "backend/Query.h"

#include "engine/files/JsonValue.h"

#include <algorithm>
#include <compare>

namespace backend {
namespace {

using engine::Value;
using engine::ValueList;

constexpr int kDefaultLimit = 100;

using Test = bool (*)(std::partial_ordering);

const std::map<std::string, Test> kOperators{
    {"$gt", std::is_gt}, {"$gte", std::is_gteq}, {"$lt", std::is_lt}, {"$lte", std::is_lteq}, {"$ne", std::is_neq},
};

std::partial_ordering compare(const Value& left, const Value& right) {
    if (left.isNumber() && right.isNumber())
        return left.asDouble() <=> right.asDouble();
    if (left.isText() && right.isText())
        return left.asString() <=> right.asString();
    // Other kinds are equal or unordered. Unordered fails every test but $ne: a text passes
    // {"$ne": 5} and fails {"$gt": 5}.
    return left == right ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

// False when a constraint is not understood.
bool filter(ValueList& rows, const Value& where) {
    const auto keep = [&rows](const std::string& column, Test test, const Value& operand) {
        // Each constraint removes rows from what the last one left, so all must hold: {"$gte": 10,
        // "$lt": 20} on 5, 10 and 20 leaves 10.
        std::erase_if(rows, [&](const Value& row) { return !test(compare(row[column], operand)); });
    };
    for (const auto& [column, constraint] : where.asMap()) {
        if (!constraint.isMap())
            keep(column, std::is_eq, constraint);
        for (const auto& [name, operand] : constraint.asMap()) {
            if (!kOperators.contains(name))
                return false;
            keep(column, kOperators.at(name), operand);
        }
    }
    return where.isMap();
}

// By one column; a leading "-" means downwards. Numbers come before texts, and rows without either count as 0.
void sort(ValueList& rows, std::string_view order) {
    const bool descending = order.starts_with('-');
    const std::string_view column = order.substr(descending ? 1 : 0);
    const auto keyOf = [column](const Value& row) {
        const Value& cell = row[column];
        // A number has an empty text before it in the pair, which puts it ahead of texts: 10 gives
        // ("", 10) and "a" gives ("a", 0).
        return cell.isText() ? std::pair(cell.asString(), 0.0) : std::pair(std::string(), cell.asDouble());
    };
    // Downwards swaps the operands instead of reversing the result, so that equal rows keep their
    // order both ways.
    std::ranges::stable_sort(
        rows, [&](const Value& a, const Value& b) { return descending ? keyOf(b) < keyOf(a) : keyOf(a) < keyOf(b); });
}

} // namespace

std::optional<engine::ValueMap> runQuery(ValueList rows, const Value& parameters) {
    if (parameters.contains("where") &&
        !filter(rows, engine::parseJsonValue(parameters["where"].asString()).value_or(Value())))
        return std::nullopt;
    if (parameters.contains("order"))
        sort(rows, parameters["order"].asString());

    const int count = static_cast<int>(rows.size());
    // skip is held to the row count first, so that the range for limit cannot be negative. With 5
    // rows, a skip of 3 and a limit of 100, the limit becomes 2.
    const int skip = std::clamp(parameters["skip"].asInt(), 0, count);
    const int limit =
        std::clamp(parameters.contains("limit") ? parameters["limit"].asInt() : kDefaultLimit, 0, count - skip);
    engine::ValueMap reply{{"results", ValueList(rows.begin() + skip, rows.begin() + skip + limit)}};
    // Counts the rows that passed the filter, not those on the page, so a limit of 0 still gives
    // the total.
    if (parameters["count"].asBool())
        reply["count"] = count;
    return reply;
}

} // namespace backend
