#pragma once

#include "core/popups/ModalLayer.h"
#include "slotengine/level/PayTableData.h"

#include <array>

namespace engine {
class ListView;
}

namespace zx {

// A level's pay table, in three pages: what the symbols pay, the win lines, and how to play.
class PayTable : public ModalLayer {
public:
    // Null, with a logged error, when the level's files cannot be read.
    static PayTable* create(const std::string& levelPath, float rewardMultiplier);
    explicit PayTable(PayTableData data);

private:
    static constexpr int kPageCount = 3;

    void leftButtonClicked();
    void rightButtonClicked();
    // Pages count from 1. Each is built when it is first turned to.
    void showPage(int page);
    engine::Node* createPayTablePage(int page);
    void createPageOne(engine::Node& page, engine::ListView& list) const;
    void createPageTwo(engine::Node& page, engine::ListView& list) const;
    void createPageThree(engine::ListView& list) const;

    PayTableData m_data;
    int m_currentPage = 1;
    std::array<engine::Node*, kPageCount> m_pages{};
};

} // namespace zx
