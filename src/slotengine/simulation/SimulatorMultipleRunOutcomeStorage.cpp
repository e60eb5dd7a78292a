/*
 * Keeps one list per figure, with one entry per run, and condenses each list into its spread on
 * request. Asking for the outcome leaves the lists untouched, so more runs can be added
 * afterwards.
 */
#include "slotengine/simulation/SimulatorMultipleRunOutcomeStorage.h"

#include "slotengine/simulation/Statistics.h"

#include <numeric>

namespace zx {
namespace {

// Takes the values by copy because it sorts them, while the stored lists must stay in run order.
// Runs of 90, 100 and 95 give a total of 285, a minimum of 90, a maximum of 100, and a mean and
// median of 95.
template <typename T>
OutcomeComponent<T> calculateComponent(std::vector<T> values) {
    // No runs give all zeros; front() and back() below need at least one value.
    if (values.empty())
        return {};

    std::ranges::sort(values);
    const T total = std::accumulate(values.begin(), values.end(), T{0});
    const double mean = statistics::ratio(total, values.size());
    return {
        .total = total,
        .max = values.back(),
        .min = values.front(),
        .mean = mean,
        .median = statistics::medianOfSorted<double>(values),
        .standardDeviation = statistics::standardDeviation(values, mean),
    };
}

} // namespace

void SimulatorMultipleRunOutcomeStorage::addSimulationOutcome(std::int64_t spins, std::int64_t stars,
                                                              double returnToPlayer, double winFromSpecialGameModes,
                                                              double winFrequency) {
    m_spins.push_back(spins);
    m_stars.push_back(stars);
    m_returnsToPlayer.push_back(returnToPlayer);
    m_winsFromSpecialGameModes.push_back(winFromSpecialGameModes);
    m_winFrequencies.push_back(winFrequency);
}

MultipleSimulationRunsOutcome SimulatorMultipleRunOutcomeStorage::getMultipleSimulationsOutcome() const {
    return {
        .runs = static_cast<int>(m_spins.size()),
        .spins = calculateComponent(m_spins),
        .stars = calculateComponent(m_stars),
        .returnToPlayer = calculateComponent(m_returnsToPlayer),
        .winFromSpecialGameModes = calculateComponent(m_winsFromSpecialGameModes),
        .winFrequency = calculateComponent(m_winFrequencies),
    };
}

} // namespace zx
