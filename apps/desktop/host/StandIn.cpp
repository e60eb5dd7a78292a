/*
 * Routes the game's messages to handlers by receiver and method, and sends replies back through
 * the bridge as JSON on a timer. Sheets tie the two together: while a choice's callback runs,
 * m_heldSeconds lengthens each reply that it makes.
 */
#include "host/StandIn.h"

#include "engine/bridge/Bridge.h"
#include "engine/files/JsonValue.h"
#include "engine/files/PropertyList.h"
#include "host/Host.h"

#include <algorithm>

namespace host {

using engine::Value;
using engine::ValueMap;

// Built on first use, because the registrations in other files run during static initialization,
// in no fixed order between files.
std::vector<StandIn::Factory>& StandIn::factories() {
    static std::vector<Factory> all;
    return all;
}

// statePath() reads m_host and m_name, so both must stay declared ahead of m_state.
StandIn::StandIn(Host& host, std::string name, std::string receiver, std::string classPath)
    : m_host(host),
      m_name(std::move(name)),
      m_receiver(std::move(receiver)),
      m_classPath(std::move(classPath)),
      m_state(engine::readPropertyList(statePath())) {}

bool StandIn::receive(std::string_view receiver, std::string_view method, const Value& parameters) {
    const auto handler = m_handlers.find(method);
    if (receiver != m_receiver || handler == m_handlers.end())
        return false;
    handler->second(parameters);
    return true;
}

bool StandIn::start(std::string_view classPath) {
    if (m_classPath.empty() || classPath != m_classPath)
        return false;
    onStart();
    return true;
}

void StandIn::setState(const std::string& key, Value value) {
    m_state.map()[key] = std::move(value);
    engine::writePropertyList(statePath(), m_state);
}

void StandIn::reply(std::string_view callback, ValueMap parameters, double delay) {
    const Value message = ValueMap{{"calling_method_name", callback}, {"calling_method_params", std::move(parameters)}};
    // With a state "delay" of 2, a choice's reply that asks for 0.5 is sent after 2.5 seconds.
    m_timers.after(delay + m_heldSeconds, [json = engine::toJson(message)] { engine::bridge().receive(json); });
}

void StandIn::showSheet(Sheet sheet) {
    for (Sheet::Choice& choice : sheet.choices)
        choice.onChosen = [this, onChosen = std::move(choice.onChosen)] {
            // Holds only the replies made before onChosen() returns; one made later, from a timer,
            // has to add heldSeconds() itself. A negative delay counts as 0.
            m_heldSeconds = std::max(0.0, state("delay").asDouble());
            onChosen();
            m_heldSeconds = 0;
        };
    m_host.showSheet(m_name, std::move(sheet), takeAnswer());
}

std::optional<std::string> StandIn::takeAnswer() {
    if (m_answers.empty())
        return std::nullopt;
    std::string answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
}

void StandIn::note(std::string_view text, const Value& details) {
    m_host.log().write(m_name, text, details);
}

std::string StandIn::statePath() const {
    return fmt::format("{}standins/{}.plist", m_host.dataFolder(), m_name);
}

} // namespace host
