#pragma once

#include "engine/base/Timers.h"
#include "engine/base/Value.h"
#include "host/Sheet.h"

#include <deque>
#include <optional>

namespace host {

class Host;

// Plays one of the phone's modules. Each is one file in standins/, which registers it:
//
//     class RateStandIn : public StandIn {
//     public:
//         explicit RateStandIn(Host& host) : StandIn(host, "rate", "ndk-receiver-rate-module") {
//             on("ask", [this](const Value&) { reply("asked", {{"stars", takeAnswer().value_or("5")}}); });
//         }
//     };
//     const StandInRegistration<RateStandIn> registration;
//
// A playthrough steers it with `answer rate 3`, and `standin rate KEY VALUE` for its state.
class StandIn {
public:
    using Factory = std::unique_ptr<StandIn> (*)(Host&);
    static std::vector<Factory>& factories();

    virtual ~StandIn() = default;

    const std::string& name() const { return m_name; }

    // False when the message is not for this stand-in. Several may share a receiver.
    bool receive(std::string_view receiver, std::string_view method, const engine::Value& parameters);
    // False when the module of that class is another one.
    bool start(std::string_view classPath);

    // Answers are used in order, each once.
    void queueAnswer(std::string answer) { m_answers.push_back(std::move(answer)); }
    // What the module would remember or find on the phone. It is kept in the data folder; empty when never set.
    const engine::Value& state(std::string_view key) const { return m_state[key]; }
    void setState(const std::string& key, engine::Value value);
    // A playthrough's change of the state, which the module may act on at once, as the phone's would.
    void steer(const std::string& key, engine::Value value) {
        setState(key, std::move(value));
        onSteered(key);
    }

protected:
    using Handler = std::function<void(const engine::Value& parameters)>;

    // `classPath` is the class by which the game starts the module, if it does.
    StandIn(Host& host, std::string name, std::string receiver, std::string classPath = {});

    void on(std::string method, Handler handler) { m_handlers[std::move(method)] = std::move(handler); }
    virtual void onStart() {}
    virtual void onSteered(const std::string& /*key*/) {}

    // Reaches the game once, on a later frame in the foreground.
    void reply(std::string_view callback, engine::ValueMap parameters = {}, double delay = 0);
    // Opens on a later frame, after any other, between a background and a foreground.
    // A queued answer makes the choice without waiting for the player. The state "delay" holds the replies of the
    // choice for that many seconds of game time, as a slow phone service would; what the choice keeps in the state
    // is kept at once.
    void showSheet(Sheet sheet);
    // The hold on the replies of the sheet's choice that is being made; 0 outside one.
    double heldSeconds() const { return m_heldSeconds; }
    std::optional<std::string> takeAnswer();
    // Adds a line to the stand-in log, which withholds the details' keys and tokens.
    void note(std::string_view text, const engine::Value& details = {});

    Host& host() const { return m_host; }
    // They run on game time.
    engine::Timers& timers() { return m_timers; }

private:
    std::string statePath() const;

    Host& m_host;
    std::string m_name;
    std::string m_receiver;
    std::string m_classPath;
    std::map<std::string, Handler, std::less<>> m_handlers;
    std::deque<std::string> m_answers;
    engine::Value m_state;
    engine::Timers m_timers;
    double m_heldSeconds = 0;
};

// Gives every host a T.
template <class T>
struct StandInRegistration {
    StandInRegistration() {
        StandIn::factories().push_back(
            [](Host& host) -> std::unique_ptr<StandIn> { return std::make_unique<T>(host); });
    }
};

} // namespace host
