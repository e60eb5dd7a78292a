/*
 * Turns the operands of script lines into texts and compares them. evaluate splits a sum into
 * terms and gets each "$" term from readValue, which looks among remembered values, then fields,
 * then probes. compare does not evaluate anything itself; it takes two finished texts and uses
 * toNumber to decide whether they are compared as numbers.
 */
#include "Values.h"

#include "Playthrough.h"

#include <charconv>

namespace playtest {
namespace {

// Goes through Arguments, so a term of a sum is parsed by the same rules as a number written as a
// command's argument.
double requireNumber(const std::string& text) {
    return Arguments({text}).number(0);
}

} // namespace

std::optional<double> toNumber(std::string text) {
    // std::from_chars takes neither commas nor a leading "+", so both are dealt with first:
    // "+1,250" becomes 1250.
    std::erase(text, ',');
    const char* const last = text.data() + text.size();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), last, number);
    // Parsing must use up the whole text, so "12 s" is no number. from_chars also accepts "inf"
    // and "nan", which isfinite turns away.
    return error == std::errc() && end == last && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::string readValue(Playthrough& play, const std::string& name) {
    // Remembered values come first, so one hides a field of the same name.
    if (const auto found = play.remembered().find(name); found != play.remembered().end())
        return found->second.asString();
    if (const auto field = std::ranges::find(Fields::all(), name, &Field::name); field != Fields::all().end())
        return field->read(play);
    for (const Probe& probe : Probes::all()) {
        if (name.starts_with(probe.prefix + ':'))
            return probe.read(play, name.substr(probe.prefix.size() + 1));
    }
    throw Failure("there is no value \"{}\"", name);
}

std::string evaluate(Playthrough& play, const std::string& operand) {
    if (operand.size() < 2 || operand[0] != '$' || !std::isalpha(static_cast<unsigned char>(operand[1])))
        return operand;
    const auto term = [&](const std::string& text) {
        return text.starts_with('$') ? readValue(play, text.substr(1)) : text;
    };

    // Any "+" or "-" ends a term, even inside a name, so a value whose name holds either sign
    // cannot be read from here.
    std::size_t sign = operand.find_first_of("+-");
    if (sign == std::string::npos)
        return term(operand);
    double sum = requireNumber(term(operand.substr(0, sign)));
    while (sign != std::string::npos) {
        const std::size_t next = operand.find_first_of("+-", sign + 1);
        // With before at 500 and bet at 50, "$before-$bet+100" gives 500 - 50 + 100 = 550. At the
        // last term next is npos, and substr cuts the oversized length down to the end of the
        // text.
        sum += (operand[sign] == '+' ? 1 : -1) * requireNumber(term(operand.substr(sign + 1, next - sign - 1)));
        sign = next;
    }
    return fmt::to_string(sum);
}

bool compare(const std::string& left, const std::string& relation, const std::string& right) {
    if (relation == "contains" || relation == "lacks")
        return (left.find(right) != std::string::npos) == (relation == "contains");

    const std::optional<double> a = toNumber(left);
    const std::optional<double> b = toNumber(right);
    // "1,000" equals "1000" because both are numbers; if either side is not, the texts must match
    // exactly.
    if (relation == "==" || relation == "!=")
        return (a && b ? a == b : left == right) == (relation == "==");

    const std::map<std::string_view, bool> orderings{{"<", a < b}, {"<=", a <= b}, {">", a > b}, {">=", a >= b}};
    if (!orderings.contains(relation))
        throw Failure("\"{}\" is none of == != < <= > >= contains lacks", relation);
    // An empty optional orders below every number, so without this check "abc" < "5" would hold.
    return a && b && orderings.at(relation);
}

} // namespace playtest
