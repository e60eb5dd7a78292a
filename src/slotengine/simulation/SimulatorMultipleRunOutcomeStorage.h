/*
 * Gathers a few figures from each of several runs and reports how each was spread. A caller adds
 * one set of figures per finished run and then asks for the outcome, which is calculated afresh on
 * each call.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace zx {

// How one figure was spread over several runs.
template <typename T>
struct OutcomeComponent {
    T total = 0;
    T max = 0;
    T min = 0;
    // Each run weighs the same, however many spins it had: returns of 90 and 100 average 95.
    double mean = 0.0;
    double median = 0.0;
    double standardDeviation = 0.0;
};

struct MultipleSimulationRunsOutcome {
    int runs = 0;
    OutcomeComponent<std::int64_t> spins;
    OutcomeComponent<std::int64_t> stars;

    // In percent.
    OutcomeComponent<double> returnToPlayer;
    OutcomeComponent<double> winFromSpecialGameModes;
    OutcomeComponent<double> winFrequency;
};

// Collects the headline figures of several simulated runs.
class SimulatorMultipleRunOutcomeStorage {
public:
    void addSimulationOutcome(std::int64_t spins, std::int64_t stars, double returnToPlayer,
                              double winFromSpecialGameModes, double winFrequency);
    // Assigning a fresh object empties all the lists together, including any added later.
    void clear() { *this = {}; }

    MultipleSimulationRunsOutcome getMultipleSimulationsOutcome() const;

private:
    // These grow together, so the same index in each belongs to the same run.
    std::vector<std::int64_t> m_spins;
    std::vector<std::int64_t> m_stars;
    std::vector<double> m_returnsToPlayer;
    std::vector<double> m_winsFromSpecialGameModes;
    std::vector<double> m_winFrequencies;
};

} // namespace zx
