/*
 * Turns Value trees into JSON messages for the platform and hands its replies to registered
 * callbacks. Both directions use the same envelope, a method name beside a map of parameters. send
 * adds the receiver to the parameters and delivers the text at once; receive parses a reply,
 * decodes it and calls the registrations whose name matches. Registrations are shared so that a
 * dispatch can watch them weakly while callbacks change the list.
 */
#include "engine/bridge/Bridge.h"

#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/bridge/Platform.h"

#include <jansson.h>

namespace engine {
namespace {

constexpr const char* kMethodKey = "calling_method_name";
constexpr const char* kParametersKey = "calling_method_params";
constexpr const char* kReceiverKey = "ndkIdentifier";

using OwnedJson = std::unique_ptr<json_t, decltype(&json_decref)>;

// Null for what cannot travel; the containers leave such members out.
json_t* encode(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Int: return json_integer(value.asInt64());
    // Jansson returns null for a NaN or an infinity, so such a number is left out as well.
    case Value::Kind::Double: return json_real(value.asDouble());
    case Value::Kind::Bool: return json_boolean(value.asBool());
    case Value::Kind::Text: return json_string(value.asString().c_str());
    case Value::Kind::List: {
        json_t* array = json_array();
        // The append takes over the new element's reference and refuses a null. Later elements
        // then move up: 1, empty, 3 arrives as 1, 3.
        for (const Value& element : value.asList())
            json_array_append_new(array, encode(element));
        return array;
    }
    case Value::Kind::Map: {
        json_t* object = json_object();
        for (const auto& [key, member] : value.asMap())
            json_object_set_new(object, key.c_str(), encode(member));
        return object;
    }
    default: return nullptr;
    }
}

Value decode(json_t* json) {
    switch (json_typeof(json)) {
    case JSON_INTEGER: return static_cast<std::int64_t>(json_integer_value(json));
    case JSON_REAL: return json_real_value(json);
    case JSON_TRUE: return true;
    case JSON_FALSE: return false;
    case JSON_STRING: return json_string_value(json);
    case JSON_ARRAY: {
        ValueList list;
        for (std::size_t i = 0; i < json_array_size(json); ++i)
            list.push_back(decode(json_array_get(json, i)));
        return list;
    }
    case JSON_OBJECT: {
        ValueMap map;
        for (auto* member = json_object_iter(json); member; member = json_object_iter_next(json, member))
            map[json_object_iter_key(member)] = decode(json_object_iter_value(member));
        return map;
    }
    // A JSON null becomes the empty value, so it reads just like an absent member.
    default: return {};
    }
}

std::string toText(const json_t* json) {
    constexpr std::size_t kStyle = JSON_COMPACT | JSON_ENSURE_ASCII;
    // The first call only measures, as it has no buffer; the second fills the text. Both need the
    // same style, or the size would not fit.
    std::string text(json_dumpb(json, nullptr, 0, kStyle), '\0');
    json_dumpb(json, text.data(), text.size(), kStyle);
    return text;
}

} // namespace

void Bridge::send(std::string_view receiver, std::string_view method, const ValueMap& parameters) {
    if (method.empty())
        return;
    ValueMap addressed = parameters;
    // Replaces a parameter of the same name, if the caller passed one. Sending n = 1 by method "m"
    // to "r" gives
    // {"calling_method_name":"m","calling_method_params":{"n":1,"ndkIdentifier":"r"}}.
    addressed[kReceiverKey] = receiver;
    const OwnedJson message(encode(ValueMap{{kMethodKey, method}, {kParametersKey, std::move(addressed)}}),
                            json_decref);
    platform().deliverMessage(toText(message.get()));
}

void Bridge::addCallback(std::string_view group, std::string_view name, Callback callback) {
    m_registrations.push_back(
        std::make_shared<Registration>(Registration{std::string(group), std::string(name), std::move(callback)}));
}

void Bridge::removeGroup(std::string_view group) {
    // The list holds the lasting reference, so removing a group during a dispatch also stops those
    // of its callbacks whose turn has not come.
    std::erase_if(m_registrations, [group](const auto& registration) { return registration->group == group; });
}

void Bridge::receive(std::string_view json) {
    json_error_t error;
    const OwnedJson parsed(json_loadb(json.data(), json.size(), 0, &error), json_decref);
    if (!parsed) {
        // Neither the text nor the parser's quote of it is logged: it may hold a token.
        log::error("dropped a bridge reply that is not valid JSON (at byte {})", error.position);
        return;
    }
    const Value reply = decode(parsed.get());
    // A reply without a name, or one that is an array, reads as the empty name and reaches only
    // callbacks registered under that.
    const std::string name = reply[kMethodKey].asString();

    // Callbacks may add and remove registrations.
    const std::vector<std::weak_ptr<Registration>> current(m_registrations.begin(), m_registrations.end());
    for (const auto& entry : current) {
        // The lock fails for a registration removed earlier in this loop, and otherwise keeps it
        // alive through its own removal. The parameters belong to the local reply, so a callback
        // must copy what it wants to keep.
        if (const auto registration = entry.lock(); registration && registration->name == name)
            invokeCopy(registration->callback, reply[kParametersKey]);
    }
}

Bridge& bridge() {
    return immortal<Bridge>();
}

} // namespace engine
