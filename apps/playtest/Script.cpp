/*
 * Turns script text into one flat list of calls. A Reader splits each line into words, carries out
 * options, include, repeat and end on the spot, and appends everything else to the Script, which
 * it shares with the Readers of included files. A block is unrolled when its end is read, so inner
 * blocks are already flat when the outer one is copied. Playing the result needs no jumps, and a
 * line index is enough to resume it.
 */
#include "Script.h"

#include "engine/files/FileSystem.h"

#include <fstream>
#include <iostream>

namespace playtest {
namespace {

constexpr std::size_t kMostLines = 200'000;
constexpr int kDeepestInclude = 8;

class Reader {
public:
    // An included file appends to the same Script, but has its own list of open repeats, so a
    // block must end in the file where it began.
    Reader(Script& script, std::string path, int depth) : m_script(script), m_path(std::move(path)), m_depth(depth) {}

    void read() {
        std::ifstream file(m_path);
        std::istream& input = m_path == "-" ? std::cin : file;
        int number = 0;
        for (std::string text; std::getline(input, text);) {
            const std::string source = fmt::format("{}:{}: {}", m_path, ++number, text);
            try {
                take(splitWords(text), source);
            } catch (const Failure& failure) {
                // A failure in an included file passes through here once per level, so the message
                // leads from the outermost include down to the bad line.
                throw Failure("{}\n  {}", source, failure.what());
            }
        }
        // A file that could not be opened ends up here too, as its stream fails without reaching
        // the end.
        if (!input.eof())
            throw Failure("{}: cannot be read", m_path);
        if (!m_repeats.empty())
            throw Failure("{}: a \"repeat\" has no \"end\"", m_path);
    }

private:
    struct Repeat {
        // An index, because iterators would not survive the growth of the list.
        std::size_t firstLine;
        int count;
        // For "repeat COUNT until NAME": the node, and where the block starts.
        std::string until;
        std::string source;
    };

    void take(const std::vector<std::string>& words, const std::string& source) {
        if (words.empty())
            return;
        if (words[0] == "options")
            addOptions(words);
        else if (words[0] == "include" && words.size() == 2)
            include(besideScript(words[1]));
        else if (words[0] == "repeat" && words.size() == 2)
            m_repeats.push_back({m_script.lines.size(), Arguments(words).integer(1)});
        else if (words[0] == "repeat" && words.size() == 4 && words[2] == "until")
            m_repeats.push_back({m_script.lines.size(), Arguments(words).integer(1), words[3], source});
        else if (words[0] == "end" && words.size() == 1)
            endRepeat();
        else
            m_script.lines.push_back({source, Call(words)});
    }

    void addOptions(const std::vector<std::string>& words) {
        // Also bars options from an included file once a line has been added.
        if (!m_script.lines.empty())
            throw Failure("options come before every other line");
        for (std::size_t i = 1; i < words.size(); ++i)
            m_script.options.push_back(words[i - 1] == "--config" ? besideScript(words[i]) : words[i]);
    }

    void include(const std::string& path) {
        // Stops a file that includes itself. The script is at depth 0, so a chain of eight
        // includes still works.
        if (m_depth == kDeepestInclude)
            throw Failure("includes go too deep");
        Reader(m_script, path, m_depth + 1).read();
    }

    void endRepeat() {
        if (m_repeats.empty())
            throw Failure("there is no \"repeat\" to end");
        const Repeat repeat = m_repeats.back();
        m_repeats.pop_back();
        auto& lines = m_script.lines;
        // A copy, since a vector cannot insert a range of its own elements.
        const std::vector body(lines.begin() + static_cast<std::ptrdiff_t>(repeat.firstLine), lines.end());
        // The count is tested before the cast, which would make a negative one huge. The extra 1
        // stands for the line that repeatUntil() adds to each turn: 10 lines in 5 turns count as
        // 55. Nested blocks multiply, which the limit keeps in check.
        if (repeat.count < 1 || lines.size() + (body.size() + 1) * static_cast<std::size_t>(repeat.count) > kMostLines)
            throw Failure("a block is repeated at least once, and to {} lines at most", kMostLines);
        if (!repeat.until.empty())
            return repeatUntil(repeat, body);
        // Starts at 1 because the body is already in the list once.
        for (int turn = 1; turn < repeat.count; ++turn)
            lines.insert(lines.end(), body.begin(), body.end());
    }

    // Each turn ends by remembering whether the node is shown, and once it has been, the turns left are skipped. The
    // value is remembered across restarts, as the script goes on in a new process.
    void repeatUntil(const Repeat& repeat, const std::vector<Script::Line>& body) {
        auto& lines = m_script.lines;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(repeat.firstLine), lines.end());
        const std::string done = fmt::format("\"{}\" within {} turns", repeat.until, repeat.count);
        // A body of 2 lines in 3 turns becomes 3 times 3 lines and the closing check, 10 in all.
        for (int turn = 0; turn < repeat.count; ++turn) {
            for (Script::Line line : body) {
                // Added to the marks that the line has from an inner block, which go on working.
                line.skippedOnceSet.push_back(done);
                lines.push_back(std::move(line));
            }
            // This line is skipped by its own mark, so a later turn cannot overwrite a success
            // with 0.
            lines.push_back({repeat.source, Call({"remember", done, "count:" + repeat.until}), {done}});
        }
        // Carries no mark of this block, so it runs after success too, and fails the script when
        // no turn brought the node up.
        lines.push_back({repeat.source, Call({"expect", done, ">", "0"})});
    }

    std::string besideScript(const std::string& name) const {
        // Relative to the file being read, not to the working directory.
        return name.starts_with('/') ? name : engine::folderOf(m_path) + name;
    }

    Script& m_script;
    std::string m_path;
    int m_depth;
    std::vector<Repeat> m_repeats;
};

} // namespace

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    bool inWord = false;
    bool inQuotes = false;
    // A # starts a comment only between words: "a#b" is one word, while "a #b" leaves just "a".
    for (std::size_t i = 0; i < text.size() && (inWord || text[i] != '#'); ++i) {
        if (!inQuotes && std::isspace(static_cast<unsigned char>(text[i]))) {
            inWord = false;
            continue;
        }
        // A quote opens a word as well, so "" gives an empty word, and a"b c"d joins up as one.
        if (!std::exchange(inWord, true))
            words.emplace_back();
        if (text[i] == '"')
            inQuotes = !inQuotes;
        else if (inQuotes && text[i] == '\\' && i + 1 < text.size())
            words.back() += text[++i] == 'n' ? '\n' : text[i];
        else
            words.back() += text[i];
    }
    if (inQuotes)
        throw Failure("a quote is not closed");
    return words;
}

Script Script::read(const std::string& path) {
    Script script;
    Reader(script, path, 0).read();
    return script;
}

} // namespace playtest
