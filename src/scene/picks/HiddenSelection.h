#pragma once

#include "core/popups/ModalLayer.h"

namespace zx {

// A row of shut chests with the prizes shuffled among them. The player opens one.
class HiddenSelection : public ModalLayer {
public:
    static constexpr std::string_view kLayout = "HiddenSelection.csb";
    using PickCallback = std::function<void(int prize)>;

    // The prizes, at least one, are numbers of free spins or else multipliers. When the screen cannot be built the
    // first of them is reported at once.
    static void displayHiddenSelection(engine::Node* parent, std::string_view message, bool freeSpins,
                                       const std::vector<int>& prizes, const PickCallback& onPicked);

    HiddenSelection(std::string_view message, bool freeSpins, std::vector<int> prizes, PickCallback onPicked);

private:
    void initView(const std::vector<int>& prizes);
    void showPrize(engine::Node* chest, int prize) const;
    void onBoxPressed(engine::Node* chest, int prize);

    const bool m_areFreeSpins;
    const PickCallback m_onPicked;
};

} // namespace zx
