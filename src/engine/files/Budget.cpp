/*
 * Adds up what files cost in several totals and refuses whatever takes a total past its bound. A
 * charge lands in one total's account under the file's name, and the answer comes from the sum
 * afterwards. One setting, shared by the whole process, ties a budget to a folder: chargeOnceFor
 * finds the budget by path, charges it and, on a refusal, has the overrun logged.
 */
#include "engine/files/Budget.h"

#include "engine/base/Log.h"
#include "engine/files/ReadBounds.h"

#include <filesystem>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr double kMegabyte = 1 << 20;

// Indexed by the value of Total, as the accounts and bounds are, so all three must keep the order
// of that enum.
constexpr std::array<std::string_view, Budget::kTotals> kTotalNames{
    "pictures' decoded bytes", "nodes", "emitters' particles", "timeline entries", "sounds' seconds"};

// Units are powers of 1024: 524288 bytes read as 512.0 KB, 1572864 as 1.5 MB.
std::string amountText(Budget::Total total, double amount) {
    if (total == Budget::Total::PictureBytes)
        return amount < kMegabyte ? fmt::format("{:.1f} KB", amount / 1024)
                                  : fmt::format("{:.1f} MB", amount / kMegabyte);
    return fmt::format("{:.0f}", amount);
}

struct Charging {
    std::shared_ptr<Budget> budget;
    std::string folder;
    bool isTold = false;
};

Charging& charging() {
    static Charging current;
    return current;
}

} // namespace

Budget::Budget()
    : m_bounds{static_cast<double>(bounds::kMachinePictureBytes), static_cast<double>(bounds::kMachineNodes),
               static_cast<double>(bounds::kMachineParticles), static_cast<double>(bounds::kMachineTimelineEntries),
               bounds::kMachineSoundSeconds} {}

// Only the rise above the file's earlier peak is added: charges of 100, 60 and 150 add 100,
// nothing and 50. A call that adds nothing can still return false, since the answer is about the
// whole total.
bool Budget::chargeOnce(Total total, std::string_view file, double amount) {
    Account& account = m_accounts.at(index(total));
    auto charged = account.once.find(file);
    if (charged == account.once.end())
        charged = account.once.emplace(std::string(file), 0.0).first;
    if (amount > charged->second) {
        add(account, file, amount - charged->second);
        charged->second = amount;
    }
    return isWithin(total);
}

// The amount is added before the test and stays in the account after a refusal, until refund takes
// it out.
bool Budget::charge(Total total, std::string_view file, double amount) {
    add(m_accounts.at(index(total)), file, amount);
    return isWithin(total);
}

bool Budget::isWithin(Total total) {
    // A total exactly at its bound still passes.
    if (m_accounts.at(index(total)).spent <= m_bounds.at(index(total)))
        return true;
    if (!m_firstOverrun)
        m_firstOverrun = overrun();
    return false;
}

void Budget::refund(Total total, std::string_view file, double amount) {
    add(m_accounts.at(index(total)), file, -amount);
}

void Budget::add(Account& account, std::string_view file, double amount) {
    auto part = account.byFile.find(file);
    if (part == account.byFile.end())
        part = account.byFile.emplace(std::string(file), 0.0).first;
    // Both move together, so that spent stays the sum of the parts.
    part->second += amount;
    account.spent += amount;
}

std::optional<Budget::Total> Budget::worstOverrun() const {
    std::optional<Total> worst;
    // Starting at 1 leaves out totals within their bounds. With 150 of 100 and 20 of 10, the
    // shares are 1.5 and 2, and the second wins.
    double worstShare = 1;
    for (std::size_t total = 0; total < kTotals; ++total) {
        const double share = m_accounts.at(total).spent / m_bounds.at(total);
        if (share > worstShare) {
            worst = static_cast<Total>(total);
            worstShare = share;
        }
    }
    return worst;
}

std::string Budget::largestPart() const {
    const std::optional<Total> total = worstOverrun();
    if (!total)
        return {};
    const auto& parts = m_accounts.at(index(*total)).byFile;
    // A total past its bound has been charged, so there is at least one part to point at.
    return std::ranges::max_element(parts, {}, [](const auto& part) { return part.second; })->first;
}

std::optional<std::string> Budget::overrun() const {
    const std::optional<Total> total = worstOverrun();
    if (!total)
        return m_firstOverrun;
    const std::string largest = largestPart();
    return fmt::format("its {} come to {}, past the {} that one may make; {} adds the most, {}",
                       kTotalNames.at(index(*total)), amountText(*total, spent(*total)),
                       amountText(*total, m_bounds.at(index(*total))), largest,
                       amountText(*total, m_accounts.at(index(*total)).byFile.at(largest)));
}

void chargeMakingTo(std::shared_ptr<Budget> budget, std::string folder) {
    // Normalized here because budgetFor compares it with normalized paths; the fresh value also
    // clears isTold for the new budget.
    charging() = {std::move(budget), std::filesystem::path(folder).lexically_normal().string()};
}

void stopCharging() {
    charging() = {};
}

std::shared_ptr<Budget> budgetFor(std::string_view path) {
    const Charging& current = charging();
    // An empty folder would be a prefix of every path, so it matches none instead.
    if (!current.budget || current.folder.empty())
        return nullptr;
    // The folders on the way may be spelled with "." or "..".
    return std::filesystem::path(path).lexically_normal().string().starts_with(current.folder) ? current.budget
                                                                                               : nullptr;
}

void tellOverrun() {
    Charging& current = charging();
    // The flag is set before the budget is asked, so this belongs after a refusal: an earlier call
    // would use up the one report.
    if (!current.budget || std::exchange(current.isTold, true))
        return;
    if (const std::optional<std::string> overrun = current.budget->overrun())
        log::error("{}: {}, so what is past it is not made", current.folder, *overrun);
}

bool chargeOnceFor(std::string_view path, Budget::Total total, double amount) {
    const std::shared_ptr<Budget> budget = budgetFor(path);
    if (!budget || budget->chargeOnce(total, path, amount))
        return true;
    tellOverrun();
    return false;
}

} // namespace engine
