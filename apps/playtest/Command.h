#pragma once

#include <fmt/core.h>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

class Playthrough;

// Ends the playthrough, with a sentence on what went wrong.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// The words after a command's name. Reading one as what it is not is a Failure.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : m_words(std::move(words)) {}

    std::size_t size() const { return m_words.size(); }
    const std::string& operator[](std::size_t index) const { return m_words.at(index); }
    double number(std::size_t index) const;
    double numberOr(std::size_t index, double fallback) const { return index < size() ? number(index) : fallback; }
    int integer(std::size_t index) const;

private:
    std::vector<std::string> m_words;
};

// A kind of script line.
struct Command {
    // The game is launched by the first line that needs it, so the others can prepare its start.
    enum class Needs { Game, Nothing };

    // Its name in lower case, then its arguments in capitals, optional ones in brackets: "until gone NAME [SECONDS]".
    // A line goes to the command with the longest name whose number of arguments fits.
    std::string usage;
    std::function<void(Playthrough&, const Arguments&)> run;
    Needs needs = Needs::Game;
};

// A value that `state` prints and that `expect`, `until` and `remember` read. Numbers are given as their digits.
struct Field {
    std::string name;
    std::function<std::string(Playthrough&)> read;
};

// A family of such values, read as PREFIX:WHICH.
struct Probe {
    std::string prefix;
    std::function<std::string(Playthrough&, const std::string& which)> read;
};

// Each file in lines/ adds its own commands, fields and probes to the program, by defining one of these:
//     const Commands commands{{"spin COUNT", [](Playthrough& play, const Arguments& args) { ... }}};
template <class Entry>
struct Registry {
    Registry(std::initializer_list<Entry> entries) { all().insert(all().end(), entries); }

    static std::vector<Entry>& all() {
        static std::vector<Entry> entries;
        return entries;
    }
};

using Commands = Registry<Command>;
using Fields = Registry<Field>;
using Probes = Registry<Probe>;

// A command with its arguments.
struct Call {
    // Throws a Failure when no command takes these words.
    explicit Call(const std::vector<std::string>& words);

    const Command* command = nullptr;
    Arguments arguments{{}};
};

} // namespace playtest
