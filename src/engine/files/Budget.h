#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a whole that many files describe (a machine) makes, summed over its files, against one bound for each total
// (engine/files/ReadBounds.h). A check charges what it reads and play what it makes, file by file alike, so that the
// same files come to the same totals at both.
class Budget {
public:
    enum class Total { PictureBytes, Nodes, Particles, TimelineEntries, SoundSeconds };
    static constexpr std::size_t kTotals = 5;
    using Bounds = std::array<double, kTotals>;

    // A picture is decoded whole, four bytes a pixel.
    static double pictureBytes(double width, double height) { return width * height * 4; }

    // With the bounds of a machine.
    Budget();
    explicit Budget(const Bounds& bounds) : m_bounds(bounds) {}

    // What is kept once it is made, as a picture or a layout, counts once for its file, at the largest amount that it
    // is charged. False when the total is then past its bound.
    bool chargeOnce(Total total, std::string_view file, double amount);
    // What every instance costs while it lives, as an emitter's particles; given back by refund.
    bool charge(Total total, std::string_view file, double amount);
    void refund(Total total, std::string_view file, double amount);

    double spent(Total total) const { return m_accounts.at(index(total)).spent; }
    bool isOverrun() const { return overrun().has_value(); }
    // The total furthest past its bound, in words: what it comes to, its bound, and the file that adds the most to it.
    // Once a charge has been refused, that stays, though what was charged is given back.
    std::optional<std::string> overrun() const;
    // The file that adds the most to the total furthest past its bound; "" when none is.
    std::string largestPart() const;

private:
    struct Account {
        double spent = 0;
        // By file: what it adds, and what it was charged once.
        std::map<std::string, double, std::less<>> byFile;
        std::map<std::string, double, std::less<>> once;
    };

    static std::size_t index(Total total) { return static_cast<std::size_t>(total); }
    void add(Account& account, std::string_view file, double amount);
    bool isWithin(Total total);
    // The total that is furthest past its bound, for its share of it.
    std::optional<Total> worstOverrun() const;

    Bounds m_bounds;
    std::array<Account, kTotals> m_accounts;
    std::optional<std::string> m_firstOverrun;
};

// While one is set, what the engine makes from the files in a folder is charged to that budget: a picture when the
// texture cache first holds it, a layout's nodes and timeline entries when it is read, an emitter's particles while it
// lives. Past a bound, what would be made is refused, and the overrun is logged once, in one line.
void chargeMakingTo(std::shared_ptr<Budget> budget, std::string folder);
void stopCharging();
// The budget that what is made from that resolved path is charged to; null when none is set or the path lies outside
// its folder.
std::shared_ptr<Budget> budgetFor(std::string_view path);
// Logs the overrun of the budget that is set, once for each budget.
void tellOverrun();
// Charges what the file keeps, once, to the budget for its resolved path, if there is one. False, with the overrun
// told, when that passes a bound: the file's making is then refused.
bool chargeOnceFor(std::string_view path, Budget::Total total, double amount);

} // namespace engine
