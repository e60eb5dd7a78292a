/*
 * Loads three configuration tables and drives one chain at a time from them. A request becomes
 * m_chain; the loop then takes kinds from a rotation saved per location until one passes its
 * checks and starts as a task. The task's report either re-enters the loop or ends the chain and
 * calls its completion. Initialization has to come before the first request, because with no
 * tables a location is unknown and the request calls back at once.
 */
#include "monetisation/placements/PlacementHandler.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonModuleUtils.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Settings.h"
#include "engine/graph/Stage.h"
#include "slotengine/spin/RandomNumberGenerator.h"

#include <algorithm>
#include <fmt/format.h>

namespace zx {

using namespace engine;

namespace {

// Also true while the scene is still entering, which is when some chains start.
bool isInRunningScene(const Node* node) {
    // The scene itself counts as inside, and a null node does not.
    while (node && node != stage().runningScene())
        node = node->parent();
    return node != nullptr;
}

} // namespace

void PlacementHandler::initializePlacement(PlacementDelegate delegate) {
    // The search paths come before the loads, so that they are in place when the configuration
    // files are looked for.
    files().addSearchPath("ModulePlacementResources");
    files().addSearchPath("ModulePlacementResources/Configs");

    PlacementHandler* handler = getInstance();
    handler->m_delegate = std::move(delegate);
    const auto load = [handler](RemoteClass& remote, auto parse) {
        remote.loadThenFetch(RemoteClass::Fresh::AppliesAtNextStart, std::bind_front(parse, handler));
    };
    load(handler->m_remotePlacements, &PlacementHandler::parsePlacementConfig);
    load(handler->m_remoteOrder, &PlacementHandler::parsePlacementOrderConfig);
    load(handler->m_remoteSettings, &PlacementHandler::parsePlacementSettingsConfig);
}

void PlacementHandler::parsePlacementConfig(const ValueList& rows) {
    for (const Value& row : rows)
        if (const PlacementModel placement(row); !placement.isUselessObject())
            m_placements.insert_or_assign(CommonModuleUtils::toLower(row["Placement"].asString()), placement);
}

void PlacementHandler::parsePlacementOrderConfig(const ValueList& rows) {
    for (const Value& row : rows)
        m_order.push_back({row["Placement"].asString(), row["all"].asInt()});
    sortPlacementOrderConfigs();
}

void PlacementHandler::sortPlacementOrderConfigs() {
    std::ranges::stable_sort(m_order, {}, &PlacementOrderModel::priority);
}

void PlacementHandler::parsePlacementSettingsConfig(const ValueList& rows) {
    // With no rows the limit stays 0, and then the first report of a task ends the chain even if
    // nothing was shown.
    if (!rows.empty())
        m_popupsPerPlacement = rows.front()["PopupsPerPlacement"].asInt();
}

bool PlacementHandler::isPlacementRunning() {
    const std::optional<Chain>& chain = getInstance()->m_chain;
    // A chain whose parent has been destroyed or has left the scene may still sit in m_chain, but
    // no longer counts as running.
    return chain && isInRunningScene(chain->parent);
}

void PlacementHandler::showPlacementAt(const std::string& location, Node* parent, std::function<void()> completion) {
    getInstance()->_showPlacementAt(CommonModuleUtils::toLower(location), parent, std::move(completion));
}

void PlacementHandler::_showPlacementAt(const std::string& location, Node* parent, std::function<void()> completion) {
    AnalyticsHandler::postCrashlyticsCustomLog(
        fmt::format("PlacementHandler::_showPlacementAt::invoked:{},", location));
    std::function<void()> replacedCompletion;
    if (isPlacementRunning()) {
        AnalyticsHandler::postCrashlyticsCustomLog(fmt::format(
            "PlacementHandler::_showPlacementAt::Another Placement running Crash::PlacementIndex:{}, PlacementType:{}",
            m_chain->attempts, m_order.at(m_chain->attempts).placementName));
        // Kept until the new chain has started. If the new location has nothing to show, this copy
        // is dropped and the running chain goes on with its own.
        replacedCompletion = m_chain->completion;
    }
    if (!isInRunningScene(parent) || !m_placements.contains(location)) {
        AnalyticsHandler::postCrashlyticsCustomLog(
            "PlacementHandler::_showPlacementAt::END:: No Placement for this location");
        return invokeOnce(completion);
    }

    AnalyticsHandler::postCrashlyticsCustomLog("PlacementHandler::_showPlacementAt::started placements");
    m_chain = Chain{.location = location, .parent = parent, .completion = std::move(completion)};
    _checkAndShowPlacementAt();
    // Last, because it may well start a chain of its own.
    invokeOnce(replacedCompletion);
}

void PlacementHandler::_checkAndShowPlacementAt() {
    // The attempts run on across reports, so the whole chain takes at most as many kinds as the
    // order holds. A started task is counted when it reports, not here.
    for (; m_chain->attempts < m_order.size(); ++m_chain->attempts) {
        const PlacementKind* kind = PlacementKind::find(takeNextKind(m_chain->location));
        if (kind && canRunPlacement(m_chain->location, *kind))
            return runTask(*kind);
    }
    endChain();
}

const std::string& PlacementHandler::takeNextKind(const std::string& location) const {
    const std::string key = "PLACEMENT_INDEX_KEY_" + location;
    // The saved index may come from a longer order, in which case the rotation restarts at 0. With
    // five kinds and a saved 4, the last kind is returned and 0 is saved. The order must not be
    // empty, which the caller's loop ensures.
    auto index = static_cast<std::size_t>(settings().getInt(key));
    if (index >= m_order.size())
        index = 0;
    settings().setInt(key, static_cast<int>((index + 1) % m_order.size()));
    return m_order[index].placementName;
}

// The location must have a row, as at() throws otherwise; _showPlacementAt checks that first. Each
// allowed kind gets its own roll, except on exit, where the roll is skipped. A probability of 25
// passes on rolls 1 to 25.
bool PlacementHandler::canRunPlacement(const std::string& location, const PlacementKind& kind) const {
    const PlacementModel& placement = m_placements.at(location);
    // The roll is from 1 to 99.
    return placement.allows(kind.name) &&
           (location == kExitLocation || placement.getProbability() >= NumberUtils::getRandomNumber(1, 100)) &&
           (!kind.isAvailable || kind.isAvailable(*m_delegate));
}

void PlacementHandler::runTask(const PlacementKind& kind) {
    AnalyticsHandler::postCrashlyticsCustomLog(std::string(kind.breadcrumb));
    PlacementCommonHandler* task = kind.createTask(m_delegate);
    // Stored before the task starts, because it may report inside the call and the report is
    // accepted only from the chain's current task.
    m_chain->task = task;
    // A task whose chain has been replaced, or has lost its scene, reports to nobody.
    const auto done = [this, task = WeakRef<PlacementCommonHandler>(task)](bool stop, bool shown) {
        if (task && isPlacementRunning() && m_chain->task.get() == task.get())
            placementCompleteCallback(stop, shown);
    };
    // A copy, since a report inside the call can end the chain and destroy its location while the
    // task still uses it.
    const std::string location = m_chain->location;
    task->handlePlacementTask(location, std::string(kind.name), whileAlive(this, done), m_chain->parent);
}

void PlacementHandler::placementCompleteCallback(bool stop, bool shown) {
    m_chain->task = nullptr;
    ++m_chain->attempts;
    // With a limit of 2, a report of true, then false, then true ends the chain at the third.
    m_chain->shown += shown;
    if (stop || m_chain->shown >= m_popupsPerPlacement)
        endChain();
    else
        _checkAndShowPlacementAt();
}

void PlacementHandler::endChain() {
    // The chain is emptied before its completion runs, so the completion can start a new one
    // without finding this one still running.
    const std::function<void()> completion = std::exchange(m_chain, std::nullopt)->completion;
    AnalyticsHandler::postCrashlyticsCustomLog(
        completion ? "PlacementHandler::placementCompleteCallback::Done"
                   : "PlacementHandler::placementCompleteCallback::No callback Configured");
    invokeCopy(completion);
    // Writes out the rotation indices that takeNextKind changed along the way.
    settings().flush();
}

} // namespace zx
