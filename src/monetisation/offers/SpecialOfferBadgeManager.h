#pragma once

#include "monetisation/offers/IOfferBadgeHud.h"
#include "monetisation/offers/ISpecialOfferListener.h"

#include <array>

namespace engine {
class Node;
}

namespace zx {

// A level's badges, one at a time: now and then a quiet reminder of a running offer, and the sequences in which a badge
// glows as the HUD goes from the plain win, or count of free spins, to the multiplied one.
class SpecialOfferBadgeManager : private ISpecialOfferListener {
public:
    using Callback = std::function<void()>;

    // The badges hang in `parent`, over the read-outs that `hud` changes.
    SpecialOfferBadgeManager(engine::Node& parent, IOfferBadgeHud& hud);
    SpecialOfferBadgeManager(const SpecialOfferBadgeManager&) = delete;
    SpecialOfferBadgeManager& operator=(const SpecialOfferBadgeManager&) = delete;
    ~SpecialOfferBadgeManager() override;

    void updateSpecialOfferAfterNoWinSpin();

    // Given the multiplied amount. Each calls back once: when the glow ends, or at once when there is no badge.
    void showWinMultiplierSequenceIfOfferIsActive(std::int64_t win, Callback onDone);
    void showFreeSpinMultiplierSequenceIfOfferIsActive(int count, Callback onDone);
    // For a player who is skipping: nobody waits, and the count does not roll.
    void showSyncFreeSpinMultiplierSequenceIfOfferIsActive(int count);

private:
    // Lost spins until an offer's quiet badge is due.
    struct Reminder {
        SpecialOfferType type;
        int spinsLeft;
    };
    // What is left to do for a badge that asks for attention.
    struct Sequence {
        Callback showEffect;
        Callback onDone;
    };

    void showOfferBadgeWithoutAttention(SpecialOfferType type);
    void showAttentionBadgeIfOfferIsActive(SpecialOfferType type, Sequence sequence);
    void showOfferBadgeWithAttention(SpecialOfferType type, Sequence sequence);
    void showWinMultiplierBadgeAttention(std::int64_t win);
    void showFreeSpinMultiplierBadgeAttention(int count);
    void finishSequence(SpecialOfferType type);
    void onSpecialOfferBadgeEvent(const ISpecialOfferBadge* badge, SpecialOfferBadgeEvent event) override;

    IOfferBadgeHud& m_hud;
    engine::Node* m_badgeLayer;
    // The first goes first when both are due.
    std::array<Reminder, 2> m_reminders;
    std::map<SpecialOfferType, Sequence> m_sequences;
};

} // namespace zx
