#pragma once

#include "core/common/Ui.h"
#include "core/popups/ModalLayer.h"
#include "engine/actions/Actions.h"
#include "features/wheel/BonusGameWheelSpinType.h"

namespace zx {

// The bonus wheel on screen. It spins, stops on a sector, and on collect reports that sector's amount plus a bonus for
// the player's stars, and leaves. It pays nothing itself.
class WheelSpinLayer : public ModalLayer {
public:
    static constexpr std::string_view kLayout = "WheelSpinLayer.csb";
    static constexpr int kSectors = 16;
    // The whole degrees that the stop rule counts to a sector. The drawn ones are half a degree wider, and are turned
    // to share the difference.
    static constexpr int sectorCount = 360 / kSectors;
    static constexpr std::int64_t kCoinsPerStar = 10'000;
    static const std::vector<std::int64_t> defaultWinAmounts;

    // The wheel starts by itself and its result waits to be collected, unless in `tapMode`: then it starts on a tap and
    // collects by itself. The coins fly from `buttonImage`, if there is one.
    // Null, with a logged error and no callback, without a layout or without an amount for each sector.
    static WheelSpinLayer* create(std::int64_t stars, engine::Node* buttonImage, BonusGameWheelSpinType type,
                                  WheelSpinCallback onResult,
                                  const std::vector<std::int64_t>& amounts = defaultWinAmounts, bool tapMode = false);

    WheelSpinLayer(std::int64_t stars, engine::Node* buttonImage, BonusGameWheelSpinType type,
                   WheelSpinCallback onResult, std::vector<std::int64_t> amounts, bool tapMode);

    bool isActivatedByButton() const { return static_cast<bool>(m_buttonImage); }

private:
    void initState();
    void setWheelTexts();
    void onExit() override;

    // Spinning
    void slideIn();
    void awaitTap();
    void startWheelSoon();
    void startWheel();
    void startLights();
    // It slows to a crawl, and rests on the next sector to come under the pointer.
    void stopWheel() { m_isDecelerating = true; }
    void turn();
    void rampSpeed();
    void clickAtPeg();
    void restOn(int sector);

    // Collecting
    void updateScores();
    void showCollectPopup();
    void countUp();
    void processCollectButton();
    std::int64_t grandTotal() const { return m_sectorWin + m_starBonus; }

    const engine::WeakRef<engine::Node> m_buttonImage;
    const BonusGameWheelSpinType m_type;
    const std::vector<std::int64_t> m_amounts;
    const WheelSpinCallback m_onResult;
    const std::int64_t m_starBonus;
    const bool m_isTapMode;

    engine::Node* m_wheel;
    engine::Node* m_lights;
    ui::FittedLabel m_sectorWinLabel;
    ui::FittedLabel m_starBonusLabel;
    ui::FittedLabel m_grandTotalLabel;

    engine::Ref<engine::act::Speed> m_rotation;
    // A share of the full speed.
    float m_speed = 0;
    int m_lastClickAngle = 0;
    bool m_isDecelerating = false;
    bool m_isStopArmed = false;
    bool m_isCollectReady = false;

    std::int64_t m_sectorWin = 0;
    std::int64_t m_shownSectorWin = 0;
    std::int64_t m_shownStarBonus = 0;
};

} // namespace zx
