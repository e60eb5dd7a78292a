#include "backend/Backend.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "host/Host.h"
#include "host/StandIn.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace host {
namespace {

using engine::Value;
using engine::ValueList;
using engine::ValueMap;

// A product's id ends in its price in cents, as in "coins_499". The store knows no others.
std::optional<int> centsOf(std::string_view productId) {
    const std::string_view digits = productId.substr(productId.rfind('_') + 1);
    int cents = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), cents);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(cents) : std::nullopt;
}

std::string priceText(int cents) {
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

std::string withCommas(std::int64_t amount) {
    std::string digits = std::to_string(amount);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > (amount < 0 ? 1 : 0); at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

const Value& findRow(const ValueList& rows, std::string_view key, std::string_view value) {
    static const Value none;
    const auto found = std::ranges::find_if(rows, [&](const Value& row) { return row[key].asString() == value; });
    return found == rows.end() ? none : *found;
}

// "LEVEL BLAST" as a title: "Level Blast"; "SPIN AGAIN?" as "Spin Again".
std::string titleCase(std::string text) {
    bool startsWord = true;
    for (char& letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        letter = static_cast<char>(startsWord ? std::toupper(byte) : std::tolower(byte));
        startsWord = !std::isalpha(byte);
    }
    while (!text.empty() && (text.back() == '?' || text.back() == '!'))
        text.pop_back();
    return text;
}

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// The parameters that an offer row keeps for a purchase, in the JSON text under `key`.
Value boughtParameters(const Value& row, std::string_view key, std::string_view method) {
    return engine::parseJsonValue(row[key].asString()).value_or(Value())[method];
}

// What a timed boost gives, in the words of its own dialog: "Level Blast: x3 experience".
std::optional<std::string> boostName(std::string_view type, int multiplier) {
    static const Value texts =
        engine::readJsonValue(engine::builtAssetsFolder() +
                              "resources/ModuleSpecialOfferResources/localizations/localizable_en.json")
            .value_or(Value());
    static const std::map<std::string, std::string, std::less<>> kTextKeys{{"FreeSpinsMultiplier", "FREESPINS"},
                                                                           {"WinMultiplier", "WINS"},
                                                                           {"XPMultiplier", "XP"},
                                                                           {"LevelUpMultiplier", "LEVELUP_MULTIPLIER"}};
    const auto key = kTextKeys.find(type);
    if (key == kTextKeys.end())
        return std::nullopt;
    const std::string text = "SPECIAL_OFFER/" + key->second;
    return fmt::format("{}: x{} {}", titleCase(texts[text + "_TITLE"].asString()), multiplier,
                       lowerCase(texts[text + "_PROMPT"].asString()));
}

// What an offer of the bonus wheel gives: "Spin Again: 1 more wheel spin".
std::optional<std::string> wheelOfferName(const Value& grants) {
    static const Value texts =
        engine::readJsonValue(engine::builtAssetsFolder() + "resources/data/GameText_en.json").value_or(Value());
    if (grants["offer"].asString() == "respin") {
        const int spins = grants["spins"].asInt();
        return fmt::format("{}: {} more wheel spin{}", titleCase(texts["SPIN_AGAIN_OFFER_LAYER/Header"].asString()),
                           spins, spins == 1 ? "" : "s");
    }
    if (grants["offer"].asString() == "speedup")
        return fmt::format("{}: a wheel spin every {} minutes, for {} minutes",
                           titleCase(texts["SPEED_UP_OFFER_TITLE"].asString()), grants["everyMinutes"].asInt(),
                           grants["forMinutes"].asInt());
    return std::nullopt;
}

// What a purchase gives, as a store's sheet names a product: "2,000,000 Coins". `grants` are in the form in which the
// game tells them with the purchase, {"coins": 2000000} or {"offer": "XPMultiplier", "multiplier": 3}.
std::optional<std::string> grantsName(const Value& grants) {
    for (const auto& [key, name] : {std::pair{"coins", "Coins"}, {"gems", "Gems"}})
        if (const std::int64_t amount = grants[key].asInt64(); amount > 0)
            return fmt::format("{} {}", withCommas(amount), name);
    if (grants["offer"].isEmpty())
        return std::nullopt;
    if (auto name = boostName(grants["offer"].asString(), grants["multiplier"].asInt()))
        return name;
    return wheelOfferName(grants).value_or("Special Offer");
}

// What the store's console holds of a product, in the form of the game's grants. The console is filled from the rows
// that the backend serves now: of packs, and for an offer from the row of the offer that it starts.
Value consoleGrants(backend::Backend& server, std::string_view productId) {
    const ValueList packs = server.rows("InAppPurchase");
    const Value& pack = findRow(packs, "ProductID_Android", productId);
    if (pack.isEmpty())
        return Value();
    const std::string kind = pack["RewardType"].asString();
    if (kind == "coins" || kind == "gems")
        return ValueMap{{kind, pack["RewardAmount"].asInt64()}};
    const std::string objectId = pack["objectId"].asString();
    const ValueList boosts = server.rows("SpecialOffer");
    if (const Value& boost = findRow(boosts, "IapItemObjectID", objectId); !boost.isEmpty())
        return ValueMap{{"offer", boost["Type"]},
                        {"multiplier", boughtParameters(boost, "ValueByActivationMethod", "IAP")["Multiplier"]}};
    const ValueList wheelOffers = server.rows("SpecialOfferWheelSpin");
    const Value& wheel = findRow(wheelOffers, "IAP", objectId);
    const Value bought = boughtParameters(wheel, "ActivationMethodParams", "iap");
    return ValueMap{{"offer", wheel["Offer"]},
                    {"spins", bought["SpinsInRow"]},
                    {"everyMinutes", bought["Timer"]},
                    {"forMinutes", bought["Duration"]}};
}

// The app store. Answers: buy, cancel, fail.
// State: "products" is "fail" or "silent" for a store that is out of reach; "delay" holds the answer to a sheet for
// that many seconds, while the payment itself is taken at once; "currency" replaces USD; "repeat" sends
// every success twice; "extra" names a product that is also paid for, just before the next one that is bought;
// "orders" are those that the store has yet to tell of: it does when the game asks for its products, as a real store
// returns the purchases that it has not seen acknowledged, and at once when a playthrough sets them while it listens.
class StoreStandIn : public StandIn {
public:
    explicit StoreStandIn(Host& host)
        : StandIn(host, "store", "ndk-receiver-iap-module", "com/zunovexa/inapppurchase/InAppPurchaseHandler") {
        on("initIAP", [this](const Value& request) {
            m_isListening = true;
            deliverOrders();
            listProducts(request["products"].asList());
        });
        on("purchaseProduct",
           [this](const Value& request) { askToBuy(request["productID"].asString(), request["grants"]); });
    }

private:
    void onSteered(const std::string& key) override {
        if (key == "orders" && m_isListening)
            deliverOrders();
    }

    void listProducts(const ValueList& ids) {
        const std::string fault = state("products").asString();
        if (fault == "fail")
            reply("onProductRequestFailure", {{"message", "The test store is closed"}});
        if (fault == "fail" || fault == "silent")
            return;
        ValueList products;
        for (const Value& id : ids)
            if (const auto cents = centsOf(id.asString()))
                products.emplace_back(describe(id.asString(), *cents));
        reply("onProductRequestSuccess", {{"products", products}});
    }

    ValueMap describe(const std::string& id, int cents) const {
        const std::string currency = state("currency").asString();
        return {{"productIdentifier", id},
                {"title", grantsName(consoleGrants(host().backend(), id)).value_or(id)},
                {"description", "A test product"},
                {"price", cents / 100.0},
                {"priceStr", priceText(cents)},
                {"currencyCode", currency.empty() ? "USD" : currency},
                {"currencySymbol", "$"}};
    }

    // The sheet names what the game says that it grants, since the console may have changed since the game read its
    // rows; without a word from the game, what the console holds.
    void askToBuy(const std::string& id, const Value& grants) {
        const std::string name =
            grantsName(grants.isEmpty() ? consoleGrants(host().backend(), id) : grants).value_or(id);
        const auto cancel = [this, id] { reply("onCanceled", {{"purchasedID", id}}); };
        const auto fail = [this, id] { reply("onFailure", {{"purchasedID", id}, {"message", "The payment failed"}}); };
        showSheet({.title = "Store",
                   .notice = "Test store: no money is charged",
                   .detail = fmt::format("{}\nZunovexa Slots\n{}", name, priceText(centsOf(id).value_or(0))),
                   .picture = "kit-chest.png",
                   .choices = {{"Buy", [this, id] { buy(id); }}, {"Cancel", cancel, "grey"}, {"Fail", fail, "red"}},
                   .backAnswer = "cancel"});
    }

    void buy(const std::string& id) {
        if (const std::string extra = state("extra").asString(); !extra.empty()) {
            setState("extra", "");
            takeOrder(extra);
        }
        takeOrder(id);
        deliverOrders();
    }

    // As in a real store, an order is kept until the game has been told of it, in this run or a later one.
    void takeOrder(const std::string& id) {
        setState("orderCount", state("orderCount").asInt() + 1);
        const ValueMap receipt{{"orderId", fmt::format("TEST-{}", state("orderCount").asInt())}};
        ValueList orders = state("orders").asList();
        orders.emplace_back(ValueMap{{"purchasedID", id}, {"receiptInfo", receipt}});
        setState("orders", orders);
    }

    void deliverOrders() {
        if (state("orders").asList().empty())
            return;
        for (const Value& order : state("orders").asList()) {
            reply("onSuccess", order.asMap());
            if (state("repeat").asBool())
                reply("onSuccess", order.asMap());
        }
        // Forgotten on the frame on which the replies reach the game: one that ends before then hears them next time.
        timers().after(heldSeconds(), [this] { setState("orders", ValueList()); });
    }

    // The game has asked for its products in this run.
    bool m_isListening = false;
};

const StandInRegistration<StoreStandIn> registration;

} // namespace
} // namespace host
