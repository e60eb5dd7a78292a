/*
 * Holds the whole life of a badge in one base class; the three final kinds differ only in the
 * layout file, panel and title key they pass to it. The offer handler creates a badge, sets its
 * event callback and then calls show(), after which the badge needs no further calls.
 */
#pragma once

#include "core/common/Ui.h"
#include "engine/animation/Timeline.h"
#include "engine/graph/Layer.h"
#include "monetisation/offers/ISpecialOfferListener.h"

namespace zx {

// A small panel with a running offer's multiplier and its time left. It slides in, may glow, and leaves by itself.
class ISpecialOfferBadge : public engine::Layer {
public:
    const SpecialOfferDataModel& getOffer() const { return m_offer; }
    void setEventCallback(std::function<void(SpecialOfferBadgeEvent)> callback) { m_onEvent = std::move(callback); }

    // Needs a host that is not null. `attention` asks for the glow, and `speed` sets the pace of
    // the whole timeline.
    void show(engine::Node* host, bool attention, float speed);

protected:
    // The panel is searched for under the layout's "leftCenter" node.
    struct Look {
        std::string_view layoutFile;
        std::string_view panel;
        std::string_view titleKey;
    };

    ISpecialOfferBadge(const SpecialOfferDataModel& offer, const Look& look);

private:
    void showTimeLeft();
    void onUpdate(double elapsed);
    void drawAttention();
    void _hide();
    void _callCallback(SpecialOfferBadgeEvent event) const { engine::invokeCopy(m_onEvent, event); }

    // A reference, not a copy: the offer must outlive the badge.
    const SpecialOfferDataModel& m_offer;
    engine::Node* m_panel;
    engine::Ref<engine::Timeline> m_timeline;
    ui::FittedLabel m_timeLabel;
    // Seconds, read from the offer once at construction and then counted down here, so a later
    // change to the offer does not show.
    double m_timeLeft;
    std::function<void(SpecialOfferBadgeEvent)> m_onEvent;
};

class FreeSpinsMultiplierBadge final : public ISpecialOfferBadge {
public:
    explicit FreeSpinsMultiplierBadge(const SpecialOfferDataModel& offer)
        : ISpecialOfferBadge(
              offer, {"MultiplierTimer-FreeSpins-Layer.csb", "FreeSpin", "SPECIAL_OFFER/BADGE/FREE_SPINS_TITLE"}) {}
};

class WinMultiplierBadge final : public ISpecialOfferBadge {
public:
    explicit WinMultiplierBadge(const SpecialOfferDataModel& offer)
        : ISpecialOfferBadge(offer, {"MultiplierTimer-Wins-Layer.csb", "Normal", "SPECIAL_OFFER/BADGE/WINS_TITLE"}) {}
};

class XPMultiplierBadge final : public ISpecialOfferBadge {
public:
    explicit XPMultiplierBadge(const SpecialOfferDataModel& offer)
        : ISpecialOfferBadge(offer, {"MultiplierTimer-XP-Layer.csb", "LevelBlast", "SPECIAL_OFFER/BADGE/XP_TITLE"}) {}
};

} // namespace zx
