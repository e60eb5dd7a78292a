#pragma once

#include "core/popups/ModalLayer.h"

namespace zx {

// Asks the player to connect, with or without a reward for it.
class FBLoginUI : public ModalLayer {
public:
    // Told once, as the popup closes, whether the player wants to connect.
    using ResultCallback = std::function<void(bool connect)>;

    static FBLoginUI* create(ResultCallback onResult, bool incentivised, int reward);
    FBLoginUI(ResultCallback onResult, bool incentivised, int reward);

    void connectWithFB() { closeWithResult(true); }
    void closePopup() { closeWithResult(false); }

private:
    void closeWithResult(bool connect);

    ResultCallback m_onResult;
};

// Welcomes the player after a login. When there is a reward, closing it in any way collects.
class FBLoginSuccessUI : public ModalLayer {
public:
    static FBLoginSuccessUI* create(Callback onClosed, bool incentivised, int reward);
    FBLoginSuccessUI(Callback onClosed, bool incentivised, int reward);

    void closePopup();

private:
    void collectReward();

    Callback m_onClosed;
    bool m_incentivised = false;
    engine::Node* m_mainButton = nullptr;
};

} // namespace zx
