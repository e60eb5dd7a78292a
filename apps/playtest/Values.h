#pragma once

#include <optional>
#include <string>

// What scripts read and compare. Every value is a text; two that are both numbers compare as numbers.
namespace playtest {

class Playthrough;

// Commas between the digits and a leading "+" are allowed.
std::optional<double> toNumber(std::string text);

// A remembered value, a field, or a probe's PREFIX:WHICH.
std::string readValue(Playthrough& play, const std::string& name);
// A text as it stands; or, when it starts with "$" and a letter, a sum of values and numbers: "$before-$bet+100".
std::string evaluate(Playthrough& play, const std::string& operand);
// By ==, !=, <, <=, >, >=, contains or lacks.
bool compare(const std::string& left, const std::string& relation, const std::string& right);

} // namespace playtest
