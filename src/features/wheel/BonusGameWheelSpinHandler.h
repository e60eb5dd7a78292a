#pragma once

#include "core/common/Singleton.h"
#include "core/config/RemoteClass.h"
#include "engine/graph/Node.h"
#include "features/wheel/BonusGameWheelSpinModel.h"
#include "features/wheel/BonusGameWheelSpinType.h"
#include "features/wheel/BonusWheelStatus.h"
#include "features/wheel/IBonusWheelEngineDelegate.h"
#include "features/wheel/offers/ReSpinWheelSpinHandler.h"
#include "features/wheel/offers/SpeedUpWheelSpinHandler.h"

namespace zx {

class BonusWheelGameSceneButton;

// The free wheel that is ready once in each period. It keeps the timer, pays the result, and leads on to the offers.
// An action is all that follows from one press of the wheel's button: wheels and offers, until the player is let go.
class BonusGameWheelSpinHandler : public Singleton<BonusGameWheelSpinHandler> {
public:
    using Callback = std::function<void()>;

    static void initializeBonusGame(std::shared_ptr<IBonusWheelEngineDelegate> delegate);

    // The timer
    static BonusWheelStatus getBonusWheelStatus();
    // "01:59:59", or "READY".
    static std::string getWheelTimerString();
    // Whether the running period is a short one, begun under a speed-up.
    static bool isPeriodSpedUp();

    // Actions. Each calls back once; at once when there is nothing to do.
    // The wheel if it is ready, else the offer to speed it up. The coins fly from `buttonImage`, if there is one.
    static void performWheelSpinAction(engine::Node* parent, engine::Node* buttonImage, Callback done);
    // Grants an offer whose purchase was left pending, and books that purchase.
    static void startOfferByPendingIAPItemObjectId(engine::Node* parent, const std::string& iapObjectId, Callback done);
    static bool sellsItem(std::string_view iapObjectId);

    // As a machine's bonus game, which the caller pays. A wheel that cannot be shown reports 0 at once.
    static void showBonusGameWheelSpin(engine::Node* parent, const std::vector<std::int64_t>& amounts,
                                       const WheelSpinCallback& done);

    // The button inside a level. The last three do nothing while there is none.
    static void showBonusWheelGameSceneButton(engine::Node* parent, Callback onPressed);
    static void hideBonusWheelGameSceneButton();
    static void adjustForBannerView(engine::Vec2 offset);
    static void discardBannerViewAdjustment() { adjustForBannerView({}); }

    // For the offers
    const BonusGameWheelSpinModel& model() const { return m_model; }
    IBonusWheelEngineDelegate& delegate() const { return *m_delegate; }
    engine::Node* actionParent() const { return m_parent; }
    // Begins a period at that time, in epoch seconds.
    void setWheelPreSpinTime(double time);
    void showWheelSpinGame(BonusGameWheelSpinType type);
    void sendActionFinishedCallback();

private:
    void getWheelDataFromParse();
    void loadTimer(const engine::ValueList& rows);
    void loadOffers(const engine::ValueList& rows);

    // 0 before the first spin.
    static double getWheelPreSpinTime();
    // Seconds; negative once the period is over.
    double getResultTimeLeft(double periodStart) const;
    double getBonusWheelTimeLeftToShow() const;
    void scheduleLocalNotification() const;

    void beginAction(engine::Node* parent, engine::Node* buttonImage, Callback done);
    void onWheelSpinEnd(std::int64_t amount, BonusGameWheelSpinType type);

    RemoteClass m_remoteOffers{"SpecialOfferWheelSpin"};
    RemoteClass m_remoteTimer{"WheelSpin"};
    BonusGameWheelSpinModel m_model;
    std::shared_ptr<IBonusWheelEngineDelegate> m_delegate;
    SpeedUpWheelSpinHandler m_speedUp{*this};
    ReSpinWheelSpinHandler m_reSpin{*this};

    // The running action. It has a parent until it ends, or its scene does.
    engine::WeakRef<engine::Node> m_parent;
    engine::WeakRef<engine::Node> m_buttonImage;
    Callback m_done;
    int m_stars = 0;

    engine::WeakRef<BonusWheelGameSceneButton> m_sceneButton;
};

} // namespace zx
