/*
 * Matches a script line to a registered command and reads its arguments as numbers. Call picks the
 * command and hands the words after its name to Arguments, which converts a word only when asked;
 * bad input in either place throws a Failure.
 */
#include "Command.h"

#include "Script.h"
#include "Values.h"

namespace playtest {

double Arguments::number(std::size_t index) const {
    if (const std::optional<double> value = toNumber((*this)[index]))
        return *value;
    throw Failure("\"{}\" is not a number", (*this)[index]);
}

int Arguments::integer(std::size_t index) const {
    const double value = number(index);
    // Checked before the cast, which is undefined for a double outside int's range. It refuses
    // 2.5, and also -2147483648, whose absolute value is above the maximum.
    if (value != std::trunc(value) || std::abs(value) > std::numeric_limits<int>::max())
        throw Failure("\"{}\" is not a whole number", (*this)[index]);
    return static_cast<int>(value);
}

Call::Call(const std::vector<std::string>& words) {
    std::string similar;
    std::ptrdiff_t longestName = 0;
    for (const Command& candidate : Commands::all()) {
        const std::vector<std::string> usage = splitWords(candidate.usage);
        if (usage.front() != words.front())
            continue;
        similar += "\n    " + candidate.usage;

        const auto nameLength = std::ranges::count_if(usage, [](const auto& word) { return std::islower(word[0]); });
        const auto optional = std::ranges::count_if(usage, [](const auto& word) { return word[0] == '['; });
        // "until gone NAME [SECONDS]" has four words, one of them optional, so it takes three or
        // four. The count is tested first so that std::equal cannot read past the end of `words`.
        const bool fits = words.size() <= usage.size() && std::ssize(words) >= std::ssize(usage) - optional &&
                          std::equal(usage.begin(), usage.begin() + nameLength, words.begin());
        // The comparison is strict, so of two fitting names of equal length the one earlier in the
        // list wins.
        if (fits && nameLength > longestName) {
            longestName = nameLength;
            command = &candidate;
        }
    }
    if (!command)
        throw similar.empty() ? Failure("there is no command \"{}\"", words.front()) : Failure("expected:{}", similar);
    arguments = Arguments({words.begin() + longestName, words.end()});
}

} // namespace playtest
