/*
 * Asks a player who has run short whether to visit the shop, and follows that visit to its end.
 * showLowCurrencyPopup() adds a dialog that takes its own share of the wallet, so initialize() has
 * to come first. Both paths, a refusal and a finished shop visit, end in sendCloseCallback().
 */
#include "moduleinapppurchase/cpp/LowCurrencyHandler.h"

#include "core/localization/LocalizationHandler.h"
#include "core/popups/NormalPopup.h"
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"

namespace zx {
namespace {

// Holds the question, and then waits unseen for the shop.
class LowCurrencyDialog final : public engine::Layer {
public:
    LowCurrencyDialog(std::shared_ptr<IInAppEngineDelegate> wallet, LowCurrencyType type,
                      std::function<void(bool)> onClosed)
        : m_wallet(std::move(wallet)), m_onClosed(std::move(onClosed)) {
        setName("LowCurrencyDialog");
        const bool lacksCoins = type == LowCurrencyType::Coins;
        auto* question = NormalPopup::createSingleButtonPopup(
            localized(lacksCoins ? "IN_APP/LOW_COINS/TITLE" : "IN_APP/LOW_GEMS/TITLE"),
            localized(lacksCoins ? "IN_APP/LOW_COINS/DESC" : "IN_APP/LOW_GEMS/DESC"), localized("IN_APP/OK"),
            /*cancelable=*/true);
        question->setPicture(lacksCoins ? DialogPicture::Coins : DialogPicture::Gems);
        question->setAnswerCallback([this, lacksCoins](DialogAnswer answer) {
            if (answer == DialogAnswer::Ok)
                openShop(lacksCoins ? eShopType::Credits : eShopType::Gems);
            else
                sendCloseCallback(false);
        });
        addChild(question);
    }

private:
    void openShop(eShopType tab) {
        // The shop's callback holds a reference to the dialog, which keeps it and its wallet alive
        // until the shop answers.
        const auto onDone = [self = engine::Ref<LowCurrencyDialog>(this)](Currency currency, std::int64_t amount) {
            // The credit comes before the caller hears of the visit, so the wallet has been told
            // by then. An amount of 0 credits nothing, yet the visit is still reported as true.
            self->m_wallet->addReward(currency, amount);
            self->sendCloseCallback(true);
        };
        PurchaseShopHandler::showPurchaseShopUI(parent(), onDone, tab);
    }

    void sendCloseCallback(bool visitedShop) {
        engine::invokeOnce(m_onClosed, visitedShop);
        // This can run inside the callback of the dialog's own child, so the removal waits for a
        // timer and does not destroy the popup that is still calling.
        timers().after(0, [this] { removeFromParent(); });
    }

    std::shared_ptr<IInAppEngineDelegate> m_wallet;
    std::function<void(bool)> m_onClosed;
};

} // namespace

LowCurrencyHandler* LowCurrencyHandler::getInstance() {
    return &engine::immortal<LowCurrencyHandler>();
}

void LowCurrencyHandler::initialize(std::shared_ptr<IInAppEngineDelegate> wallet) {
    getInstance()->m_wallet = std::move(wallet);
}

void LowCurrencyHandler::showLowCurrencyPopup(LowCurrencyType type, engine::Node* parent,
                                              std::function<void(bool)> onClosed) {
    parent->add<LowCurrencyDialog>(getInstance()->m_wallet, type, std::move(onClosed));
}

} // namespace zx
