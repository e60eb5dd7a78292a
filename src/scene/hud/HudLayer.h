#pragma once

#include "core/popups/IPopupCallback.h"
#include "engine/graph/Layer.h"
#include "monetisation/banner/IBannerViewAdjustable.h"
#include "monetisation/offers/IOfferBadgeHud.h"
#include "scene/hud/BetControls.h"
#include "scene/hud/FreeSpinPanel.h"
#include "scene/hud/SpinButton.h"
#include "slotengine/modes/RespinManager.h"

namespace zx {

class GameSettingsManager;
class ISetIsFastSpin;
class TopBar;

// The controls and read-outs of a level: the bottom panel, and the top bar.
class HudLayer : public engine::Layer,
                 public IAutoSpinSource,
                 public IBannerViewAdjustable,
                 public IOfferBadgeHud,
                 private IPopupCallback {
public:
    HudLayer(PlayerProgressManager& player, const SoundEngine& sounds, const GameSettingsManager& settings,
             ISetIsFastSpin& fastSpin);
    ~HudLayer() override;

    // Controls
    // All but the spin button, which also stops and skips.
    void enableButtonsOnSpinEnded(bool enable);
    bool isMainMenuButtonEnabled() const { return m_areControlsEnabled; }
    void activateAutoSpin(bool on) { m_spinButton.activateAutoSpin(on); }
    bool isAutoSpinActivated() const override { return m_spinButton.isAutoSpinActivated(); }
    void setSpinButtonText(bool spin) { m_spinButton.setSpinButtonText(spin); }

    // The bet
    void updateBet() { m_bet.updateBet(); }
    void updateBetValueText() { m_bet.updateBetValueText(); }
    bool isMaxBetBtnSelected() const { return m_bet.isMaxBetBtnSelected(); }
    void hideHigherBetPopup();
    // Offers the shop, or a lower bet.
    void showLowCoinsPopup();

    // Messages and wins
    void displayWinTexts(std::string_view text);
    void displayTotalWinMessage(std::int64_t win, int multiplier);
    void displayTotalWinAmount(std::int64_t win);
    void animateTotalWinAmount(std::int64_t to, double speed);
    void displayDefaultTexts();
    void clearMessage() { displayWinTexts({}); }
    void displayCoinFountain();
    // The amount leaps up over the foot of the reels.
    void displayWinFlourish(std::int64_t win);

    // The top bar
    void updateCreditsText(std::int64_t credits);
    void onCreditsUpdated(bool sound);
    void updateXp(int starLevel, float xp);
    // Gems fly from each ruby, given by its box in the world, and the experience bar moves as the first ones land.
    void playRubyTileXpCollectAnimations(const std::vector<engine::Rect>& rubies, int starLevel, float xp);

    // Free spins
    void reinitSpinPanel(int multiplier);
    engine::ActionRef getFreeSpinPanelAction(bool appear) const { return m_freeSpins.getFreeSpinPanelAction(appear); }
    void winInFreeSpinMode(std::int64_t win, std::int64_t total);
    void updateFreeSpinLabel(int count) { m_freeSpins.updateSpinCountWithText(count); }
    void animateFreeSpinLabel(int count) { m_freeSpins.animateSpinCountText(count); }

    // The double-win button
    void show2xWinButton();
    void hide2xWinButton() { m_doubleWinButton->setVisible(false); }
    // It can be pressed either way.
    void set2xButtonOpacity(bool opaque);

    // Moves the bottom panel out of a banner's way, and back.
    void adjustForBannerView(engine::Vec2 offset) override;
    void discardBannerViewAdjustment() override { adjustForBannerView({}); }

    // An offer's badge
    void showMultipliedWin(std::int64_t win, double speed) override;
    void showFreeSpinCount(int count, bool animated) override;

private:
    void initFastSpinCheckbox(ISetIsFastSpin& fastSpin);
    void fastSpinCheckboxPressed(ISetIsFastSpin& fastSpin, bool selected);
    void btn2xWinPressed();

    void onOkButtonPressed(engine::Node* popup) override;
    void onCancelButtonPressed(engine::Node* popup) override;

    PlayerProgressManager& m_player;
    engine::Node* m_root;
    engine::Node* m_bottomPanel;
    TopBar* m_topBar;
    HigherBetPopup* m_higherBetBubble;
    FreeSpinPanel m_freeSpins;
    SpinButton m_spinButton;
    BetControls m_bet;
    ui::FittedLabel m_message;
    ui::FittedLabel m_winLabel;
    engine::Node* m_messageBackground;
    engine::Widget* m_infoButton;
    engine::Widget* m_doubleWinButton;
    engine::CheckBox* m_fastSpinBox;

    engine::Vec2 m_bannerOffset;
    bool m_areControlsEnabled = true;
};

} // namespace zx
