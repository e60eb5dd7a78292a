/*
 * Connects the store's products, the catalogue, the promotions and the popups that sell from them.
 * initialize() loads the promotions and the catalogue and asks the store for its products; the
 * answer makes m_state Ready and validates the promotions. The shops and promotions all go through
 * open(), which makes the popup current, and loadShopData() then fills it at once or covers it
 * until the answer comes. A closing popup reports to onShopUIClosed(), which gives up the wait and
 * takes back the store's answers.
 */
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"

#include "core/common/CommonModuleUtils.h"
#include "core/common/ResolutionSelector.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/CollectPopup.h"
#include "core/popups/NormalPopup.h"
#include "engine/files/FileSystem.h"
#include "moduleinapppurchase/cpp/IAPPromo/IAPPromoUI.h"
#include "moduleinapppurchase/cpp/LowCurrencyHandler.h"
#include "moduleinapppurchase/cpp/MiniShopUI.h"
#include "moduleinapppurchase/cpp/PurchaseShopUI.h"

namespace zx {

using namespace engine;

namespace {

// The currency has no weight here, since IInAppEngineDelegate::addReward() credits nothing for an
// amount of 0.
void reportNoPurchase(const RewardCallback& onDone) {
    invokeCopy(onDone, Currency::Coins, 0);
}

} // namespace

PurchaseShopHandler* PurchaseShopHandler::getInstance() {
    return &immortal<PurchaseShopHandler>();
}

void PurchaseShopHandler::initialize(std::shared_ptr<IInAppEngineDelegate> delegate) {
    PurchaseShopHandler& shop = *getInstance();
    CommonModuleUtils::setupJavaModule("com/zunovexa/inapppurchase/InAppPurchaseHandler", "initialize", true);
    addSearchPath();
    setupLocalization();
    // The promotions are loaded before the products are requested, because the store's answer
    // validates whatever promotions exist at that moment.
    shop.m_promoSystem.initialize();
    shop.getConfigurationsFromParse();
    LowCurrencyHandler::initialize(std::move(delegate));
}

void PurchaseShopHandler::addSearchPath() {
    const std::string root = "ModuleInappPurchaseResources";
    for (const std::string& folder : {root + "/" + ResolutionSelector::getResultionString(), root, root + "/Configs"})
        files().addSearchPath(folder);
}

void PurchaseShopHandler::setupLocalization() {
    LocalizationHandler::setDefaultLanguage("en");
    LocalizationHandler::loadCurrentLanguageFile("InappData/", "localizable");
}

void PurchaseShopHandler::getConfigurationsFromParse() {
    // The catalogue is built from the rows already at hand; what the fetch brings is not applied
    // to it here.
    loadLocalParseConfiguration();
    m_remote.ignoreEmptyReplies();
    m_remote.fetch();
}

void PurchaseShopHandler::loadLocalParseConfiguration() {
    m_catalogue = ShopCatalogue(m_remote.load());
    // Stored rows that yield no items are replaced by the shipped ones, so that there are product
    // ids to ask for.
    if (m_catalogue.items().empty())
        m_catalogue = ShopCatalogue(m_remote.loadShipped());
    requestProducts();
}

void PurchaseShopHandler::requestProducts() {
    // The state is set before the call, so that an answer arriving during init() is not
    // overwritten by Requested.
    m_state = ShopState::Requested;
    m_iapHandler.init(m_catalogue.productIds());
}

void PurchaseShopHandler::showPurchaseShopUI(Node* parent, RewardCallback onDone, eShopType tab) {
    getInstance()->open(parent, create<PurchaseShopUI>(std::move(onDone), tab));
}

void PurchaseShopHandler::showMiniShopUI(Node* parent, RewardCallback onDone) {
    getInstance()->open(parent, create<MiniShopUI>(std::move(onDone)));
}

void PurchaseShopHandler::open(Node* parent, ShopUI* popup) {
    m_currentShopUI = popup;
    // The popup needs its parent before loadShopData() runs, because the loading layer is put on
    // that parent.
    parent->addChild(popup);
    loadShopData();
}

void PurchaseShopHandler::loadShopData() {
    removeLoadingLayer();
    if (m_state == ShopState::Ready) {
        m_currentShopUI->showShopWithItems(m_catalogue);
        return;
    }
    // Prices that do not come in time are told as a failure.
    m_loadingLayer.show(m_currentShopUI->parent(), {.onGiveUp = [this] { onProductsGivenUp(); }});
    // The layer is shown first, since onProductRequestSuccess() fills the popup only while the
    // layer is up. In the Requested state the popup just joins the wait for the answer under way.
    if (m_state == ShopState::NotRequested)
        requestProducts();
}

void PurchaseShopHandler::removeLoadingLayer() {
    m_loadingLayer.end();
}

void PurchaseShopHandler::stopListening(const IAPListener& popup) {
    // Another popup may have become the listener in the meantime, and it must keep the store's
    // answers.
    if (&m_iapHandler.getListener() == &popup)
        m_iapHandler.setListener(*this);
}

// A player who leaves while the prices are awaited has given up on them too: the next opening asks again.
void PurchaseShopHandler::onShopUIClosed(const ShopUI& popup) {
    stopListening(popup);
    // When the mini shop opens the main shop, it closes after its successor has become current.
    // Its closing must not clear that pointer or end the successor's wait.
    if (m_currentShopUI != &popup)
        return;
    m_currentShopUI = nullptr;
    // This has to be read before the layer is removed, as the layer is the sign that the player
    // was still waiting.
    if (m_loadingLayer.isShown() && m_state == ShopState::Requested)
        m_state = ShopState::NotRequested;
    removeLoadingLayer();
}

std::shared_ptr<IAPPromoManager> PurchaseShopHandler::getActiveTimeLimitedIAPPromotion() {
    return getInstance()->m_promoSystem.getActiveTimeLimitedIAPPromotion();
}

void PurchaseShopHandler::showCurrentActiveTimeLimitedPromotion(Node* parent, RewardCallback onDone) {
    if (auto promotion = getActiveTimeLimitedIAPPromotion())
        getInstance()->showPromotion(parent, std::move(promotion), std::move(onDone));
    else
        reportNoPurchase(onDone);
}

bool PurchaseShopHandler::canShowPlacementPromotion(const std::string& name) {
    const auto promotion = getInstance()->m_promoSystem.getIapPromotionWithName(name);
    if (!promotion || !promotion->isFirstTimePromotion() || !promotion->canShowPromotion())
        return false;
    if (!promotion->isPromotionTimeLimited())
        return true;
    // One countdown runs at a time: while promotion A is running, asking for A gives true and
    // asking for another timed promotion gives false. A new one is activated only when none is
    // running.
    if (const auto running = getActiveTimeLimitedIAPPromotion())
        return running == promotion;
    if (!promotion->isPromotionAvailable() || !promotion->canActivatePromotion())
        return false;
    promotion->activatePromotion();
    return true;
}

void PurchaseShopHandler::showPlacementPromotion(Node* parent, RewardCallback onDone, const std::string& name) {
    // The check may itself start the countdown. A caller who has asked already does not restart
    // it, because the promotion is then found running.
    if (!canShowPlacementPromotion(name)) {
        reportNoPurchase(onDone);
        return;
    }
    auto promotion = getInstance()->m_promoSystem.getIapPromotionWithName(name);
    // An impression is recorded only on showing; canShowPlacementPromotion() records none.
    promotion->recordImpression();
    getInstance()->showPromotion(parent, std::move(promotion), std::move(onDone));
}

void PurchaseShopHandler::endOfSpinNoWin(Node* parent, std::int64_t credits, RewardCallback onDone) {
    auto promotion = getInstance()->m_promoSystem.getActiveLowCoinPromotion();
    // The limit is inclusive: with m_lowCoinsValue at 500, a balance of 500 is low and 501 is not.
    const bool isLow = promotion && credits <= promotion->getModel().m_lowCoinsValue;
    // Whether the offer is due is asked before the count goes up, so this spin affects only later
    // answers. Spins with a balance above the limit are not counted.
    const bool isDue = isLow && promotion->canShowLowCoinPromotion();
    if (isLow)
        promotion->incrementCurrentSpinCount();
    if (!isDue) {
        reportNoPurchase(onDone);
        return;
    }
    promotion->recordImpression();
    getInstance()->showPromotion(parent, std::move(promotion), std::move(onDone));
}

void PurchaseShopHandler::showPromotion(Node* parent, std::shared_ptr<IAPPromoManager> promotion,
                                        RewardCallback onDone) {
    open(parent, create<IAPPromoUI>(std::move(promotion), std::move(onDone)));
}

const ShopItemModel* PurchaseShopHandler::getShopItemByObjectId(std::string_view objectId) {
    return getInstance()->m_catalogue.findByObjectId(objectId);
}

bool PurchaseShopHandler::isItemAvailableWithSuchObjectId(std::string_view objectId) {
    return isReady() && getShopItemByObjectId(objectId);
}

std::string PurchaseShopHandler::getShopItemPriceByObjectId(std::string_view objectId) {
    const ShopItemModel* item = getShopItemByObjectId(objectId);
    return item ? item->m_priceText : "";
}

void PurchaseShopHandler::purchaseForShopItemByObjectId(std::string_view objectId, const PurchaseGrants& grants) {
    // This check also covers an unknown id, which makes it valid to dereference the pointer below.
    if (!isItemAvailableWithSuchObjectId(objectId))
        return;
    const ShopItemModel& item = *getShopItemByObjectId(objectId);
    // What the pack itself pays takes precedence; the caller's grants are used only for an item
    // that has none.
    const PurchaseGrants packGrants = grantsOf(item);
    getInstance()->m_iapHandler.purchase(item.m_productId, packGrants.empty() ? grants : packGrants);
}

const ShopItemModel* PurchaseShopHandler::getPendingInAppPurchaseItem(const ItemFilter& canBeGranted) {
    const PurchaseShopHandler& shop = *getInstance();
    const ShopItemModel* newest = nullptr;
    // Later matches replace earlier ones, so "newest" relies on the pending ids being listed
    // oldest first: with A and B both passing the filter, B is returned. The pointer leads into
    // the catalogue.
    for (const std::string& productId : shop.m_iapHandler.getPendingProductIds())
        for (const ShopItemModel& item : shop.m_catalogue.items())
            if (item.m_productId == productId && (!canBeGranted || canBeGranted(item)))
                newest = &item;
    return newest;
}

bool PurchaseShopHandler::removeFromPending(const std::string& productId) {
    return getInstance()->m_iapHandler.removeIncompletePurchase(productId);
}

void PurchaseShopHandler::showPendingPurchaseCollectPopup(Node* parent, RewardCallback onDone,
                                                          const ShopItemModel& item) {
    // Should two popups ever offer the same purchase, only the first to be collected pays.
    auto grant = [productId = item.m_productId, onDone = std::move(onDone)](Currency currency, std::int64_t amount) {
        // The purchase is booked before the callback runs. With one purchase of 5000 pending and
        // two popups for it, the first collected reports 5000 and the second 0.
        const bool wasPending = removeFromPending(productId);
        invokeCopy(onDone, currency, wasPending ? amount : 0);
    };
    parent->addChild(CollectPopup::create({localized("shop_success"), localized("shop_success_text"),
                                           item.m_rewardAmount, shopItemRewardTypeToCurrency(item.m_rewardType)},
                                          std::move(grant)));
}

void PurchaseShopHandler::onSuccess(const Product& product) {
    dispatch(ShopSucceedEvent, product);
}

void PurchaseShopHandler::onFailure(const Product& /*product*/, const std::string& message) {
    dispatch(ShopFailedEvent, message);
}

void PurchaseShopHandler::onCanceled(const Product& product) {
    dispatch(ShopCancelledEvent, product);
}

void PurchaseShopHandler::onProductRequestSuccess(const Products& products) {
    // Prices and state come first, because loadShopData() would otherwise show the wait again.
    // Validation also precedes it, since a promotion popup closes itself if its promotion is not
    // validated.
    m_catalogue.applyProducts(products);
    m_state = ShopState::Ready;
    m_promoSystem.validatePromotions(m_catalogue.items());
    if (m_loadingLayer.isShown() && m_currentShopUI)
        loadShopData();
}

void PurchaseShopHandler::onProductRequestFailure(const std::string& /*message*/) {
    m_state = ShopState::NotRequested;
    // With no popup on screen the failure stays silent, and the next opening requests the products
    // again.
    Node* parent = m_currentShopUI ? m_currentShopUI->parent() : nullptr;
    if (!parent)
        return;
    auto* alert = createPurchaseAlert("Description_retry");
    // The callback is taken from the popup before it closes, so the caller hears of no purchase
    // once, when the player answers the alert.
    alert->setAnswerCallback([onDone = m_currentShopUI->takeCallback()](DialogAnswer) { reportNoPurchase(onDone); });
    parent->addChild(alert);
    m_currentShopUI->closePopup();
}

// Either the late answer readies the catalogue, or the next opening asks again.
void PurchaseShopHandler::onProductsGivenUp() {
    onProductRequestFailure({});
}

} // namespace zx
