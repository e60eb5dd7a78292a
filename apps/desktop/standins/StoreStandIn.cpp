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

// The rows that the backend serves now, which are those that the game grants from.
Value rowsOf(backend::Backend& server, const std::string& className) {
    return Value(server.rows(className));
}

const Value& findRow(const Value& rows, std::string_view key, std::string_view value) {
    static const Value none;
    const ValueList& list = rows.asList();
    const auto found = std::ranges::find_if(list, [&](const Value& row) { return row[key].asString() == value; });
    return found == list.end() ? none : *found;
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

// What a timed boost sells, in the words of its own dialog: "Level Blast: x3 experience".
std::optional<std::string> boostName(backend::Backend& server, std::string_view objectId) {
    const Value rows = rowsOf(server, "SpecialOffer");
    static const Value texts =
        engine::readJsonValue(engine::builtAssetsFolder() +
                              "resources/ModuleSpecialOfferResources/localizations/localizable_en.json")
            .value_or(Value());
    static const std::map<std::string, std::string, std::less<>> kTextKeys{{"FreeSpinsMultiplier", "FREESPINS"},
                                                                           {"WinMultiplier", "WINS"},
                                                                           {"XPMultiplier", "XP"},
                                                                           {"LevelUpMultiplier", "LEVELUP_MULTIPLIER"}};
    const Value& row = findRow(rows, "IapItemObjectID", objectId);
    const auto key = kTextKeys.find(row["Type"].asString());
    if (key == kTextKeys.end())
        return std::nullopt;
    const std::string text = "SPECIAL_OFFER/" + key->second;
    return fmt::format("{}: x{} {}", titleCase(texts[text + "_TITLE"].asString()),
                       boughtParameters(row, "ValueByActivationMethod", "IAP")["Multiplier"].asInt(),
                       lowerCase(texts[text + "_PROMPT"].asString()));
}

// What an offer of the bonus wheel sells: "Spin Again: 1 more wheel spin".
std::optional<std::string> wheelOfferName(backend::Backend& server, std::string_view objectId) {
    const Value rows = rowsOf(server, "SpecialOfferWheelSpin");
    static const Value texts =
        engine::readJsonValue(engine::builtAssetsFolder() + "resources/data/GameText_en.json").value_or(Value());
    const Value& row = findRow(rows, "IAP", objectId);
    const Value bought = boughtParameters(row, "ActivationMethodParams", "iap");
    if (row["Offer"].asString() == "respin") {
        const int spins = bought["SpinsInRow"].asInt();
        return fmt::format("{}: {} more wheel spin{}", titleCase(texts["SPIN_AGAIN_OFFER_LAYER/Header"].asString()),
                           spins, spins == 1 ? "" : "s");
    }
    if (row["Offer"].asString() == "speedup")
        return fmt::format("{}: a wheel spin every {} minutes, for {} minutes",
                           titleCase(texts["SPEED_UP_OFFER_TITLE"].asString()), bought["Timer"].asInt(),
                           bought["Duration"].asInt());
    return std::nullopt;
}

// What the store's console calls a product, as a store sheet shows it: "2,000,000 Coins". The console is filled from
// the rows of packs that the backend serves, and for an offer from the row of the offer that it starts.
std::string itemName(backend::Backend& server, std::string_view productId) {
    const Value rows = rowsOf(server, "InAppPurchase");
    const Value& row = findRow(rows, "ProductID_Android", productId);
    if (row.isEmpty())
        return std::string(productId);
    const std::string kind = row["RewardType"].asString();
    const std::int64_t amount = row["RewardAmount"].asInt64();
    if (amount > 0 && (kind == "coins" || kind == "gems"))
        return fmt::format("{} {}", withCommas(amount), kind == "coins" ? "Coins" : "Gems");
    const std::string objectId = row["objectId"].asString();
    if (auto name = boostName(server, objectId))
        return *name;
    return wheelOfferName(server, objectId).value_or("Special Offer");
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
        on("purchaseProduct", [this](const Value& request) { askToBuy(request["productID"].asString()); });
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
                {"title", itemName(host().backend(), id)},
                {"description", "A test product"},
                {"price", cents / 100.0},
                {"priceStr", priceText(cents)},
                {"currencyCode", currency.empty() ? "USD" : currency},
                {"currencySymbol", "$"}};
    }

    void askToBuy(const std::string& id) {
        const auto cancel = [this, id] { reply("onCanceled", {{"purchasedID", id}}); };
        const auto fail = [this, id] { reply("onFailure", {{"purchasedID", id}, {"message", "The payment failed"}}); };
        showSheet({.title = "Store",
                   .notice = "Test store: no money is charged",
                   .detail = fmt::format("{}\nZunovexa Slots\n{}", itemName(host().backend(), id),
                                         priceText(centsOf(id).value_or(0))),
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
