/*
 * Sorts the error messages that the log hands to its observer. Each is searched for the announced
 * texts: a match settles what that text owes, and a message without one is kept until
 * checkNoneUnannounced() throws on it. What is still owed travels through save() into the next
 * process, so checkExpectedCame() belongs at the end of the whole run.
 */
#include "ErrorWatch.h"

#include "Command.h"
#include "engine/base/Log.h"

namespace playtest {

ErrorWatch::ErrorWatch(const engine::Value& saved)
    : m_announced(saved["announced"].asMap()), m_count(saved["count"].asInt()) {
    engine::log::setErrorObserver([this](std::string_view message) { observe(message); });
}

ErrorWatch::~ErrorWatch() {
    engine::log::setErrorObserver({});
}

engine::Value ErrorWatch::save() const {
    const std::scoped_lock lock(m_mutex);
    return engine::ValueMap{{"announced", m_announced}, {"count", m_count}};
}

void ErrorWatch::allow(const std::string& text) {
    const std::scoped_lock lock(m_mutex);
    // A text that is already owed stays owed, because try_emplace leaves an existing entry alone.
    m_announced.try_emplace(text, false);
    // The host opens the data folder before a script's first line.
    std::erase_if(m_unannounced, [&](const std::string& message) { return message.find(text) != message.npos; });
}

void ErrorWatch::expect(const std::string& text) {
    const std::scoped_lock lock(m_mutex);
    // Plain assignment, so a text that has already come is owed once more.
    m_announced[text] = true;
}

int ErrorWatch::count() const {
    const std::scoped_lock lock(m_mutex);
    return m_count;
}

void ErrorWatch::observe(std::string_view message) {
    const std::scoped_lock lock(m_mutex);
    ++m_count;
    bool isAnnounced = false;
    // The loop goes on after a match, since one message can settle several texts: "load failed:
    // disk" settles both "load" and "disk".
    for (auto& [text, isOwed] : m_announced) {
        if (message.find(text) != message.npos) {
            isAnnounced = true;
            isOwed = false;
        }
    }
    if (!isAnnounced)
        m_unannounced.emplace_back(message);
}

void ErrorWatch::checkNoneUnannounced() const {
    const std::scoped_lock lock(m_mutex);
    if (!m_unannounced.empty())
        throw Failure("an error was logged: {}", m_unannounced.front());
}

void ErrorWatch::checkExpectedCame() const {
    const std::scoped_lock lock(m_mutex);
    for (const auto& [text, isOwed] : m_announced) {
        if (isOwed.asBool())
            throw Failure("no error with \"{}\" was logged", text);
    }
}

} // namespace playtest
