#pragma once

#include "core/common/UsageCounter.h"
#include "engine/base/Value.h"

#include <optional>

namespace zx {

// A row of the backend's limits. They are plain counts: 0 or less allows nothing.
struct AdsLimitModel {
    // Since the game's first start.
    int daysWait = 0;
    int limitSession = 0;
    int limitDay = 0;
};

// How often one type of ad may show, and how often it has. Until it has a row, it allows nothing.
class AdsLimit {
public:
    explicit AdsLimit(std::string type, std::string dayKeyPrefix = {})
        : m_type(std::move(type)), m_shows(std::move(dayKeyPrefix)) {}

    // Takes the last row of its type, if there is one.
    void configure(const engine::ValueList& rows);

    bool hasWaitPassed() const;
    bool allowsAnother() const;

    void record() { m_shows.record(); }
    void startSession() { m_shows.startSession(); }

private:
    std::string m_type;
    std::optional<AdsLimitModel> m_model;
    UsageCounter m_shows;
};

} // namespace zx
