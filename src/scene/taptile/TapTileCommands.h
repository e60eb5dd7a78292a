#pragma once

#include "core/queues/Command.h"
#include "engine/base/Subscription.h"
#include "engine/base/Timers.h"
#include "monetisation/ads/AdWait.h"
#include "monetisation/offers/ISpecialOfferListener.h"

namespace zx {

class RespinManager;
class TapTileManager;

// A step that works on the tap tiles, and leaves a breadcrumb as it starts, completes or is cancelled.
class TapTileStep : public Command {
protected:
    TapTileStep(std::string className, TapTileManager& tiles);

    virtual void run() = 0;
    virtual void abandon() {}

    void log(std::string_view what) const;
    void finish();
    std::function<void()> finishing();

    TapTileManager& m_tiles;

private:
    void virtualStart() final;
    void virtualCancel() final;

    std::string m_className;
};

// The step of the post-spin sequence that brings out the chests. Between automatic spins it waits a moment for a tap.
class TapTileCommand final : public TapTileStep {
public:
    TapTileCommand(TapTileManager& tiles, const RespinManager& respin);

private:
    void run() override;
    void abandon() override;

    void onTapTileTouched();
    void onTapTileSequenceComplete();
    void onTapTileCanCancel() { setCancellable(true); }
    void delayBeforeTimeout();
    void removeEventListeners() { m_listeners.clear(); }
    void stopDelayBeforeTimeoutAction() { m_timeout.cancelAll(); }

    const RespinManager& m_respin;
    engine::Subscriptions m_listeners;
    engine::Timers m_timeout;
};

// The steps of a tap, in the manager's own queue.

class UpdateBlockerCommand final : public TapTileStep {
public:
    UpdateBlockerCommand(TapTileManager& tiles, bool isBlocked)
        : TapTileStep("UpdateBlockerCommand", tiles), m_isBlocked(isBlocked) {}

private:
    void run() override;

    bool m_isBlocked;
};

class ShowTileTappedAnimationCommand final : public TapTileStep {
public:
    explicit ShowTileTappedAnimationCommand(TapTileManager& tiles)
        : TapTileStep("ShowTileTappedAnimationCommand", tiles) {}

private:
    void run() override;
};

// The tap goes on without the video when there is none any more.
class ShowVideoAdCommand final : public TapTileStep {
public:
    explicit ShowVideoAdCommand(TapTileManager& tiles) : TapTileStep("ShowVideoAdCommand", tiles) {}

private:
    void run() override;

    AdWait m_video;
};

// It can be cancelled once coins or gems have been paid.
class ShowTileRewardAnimationCommand final : public TapTileStep {
public:
    explicit ShowTileRewardAnimationCommand(TapTileManager& tiles)
        : TapTileStep("ShowTileRewardAnimationCommand", tiles) {}

private:
    void run() override;
    void abandon() override;

    void showSpecialOffer();
    void onOfferEnded();

    SpecialOfferResultListener m_offerResult;
};

class MakeTapTileCancellableCommand final : public TapTileStep {
public:
    explicit MakeTapTileCancellableCommand(TapTileManager& tiles)
        : TapTileStep("MakeTapTileCancellableCommand", tiles) {}

private:
    void run() override;
};

class CompleteTapTileSequenceCommand final : public TapTileStep {
public:
    explicit CompleteTapTileSequenceCommand(TapTileManager& tiles)
        : TapTileStep("CompleteTapTileSequenceCommand", tiles) {}

private:
    void run() override;
};

} // namespace zx
