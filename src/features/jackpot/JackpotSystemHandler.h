#pragma once

#include "features/jackpot/JackpotHandler.h"
#include "slotengine/outcome/IJackpotProvider.h"

#include <map>

namespace zx {

// The levels' progressive jackpots, all simulated on the device. They go on growing without a network, but cannot be
// won or shown then. kJackpotDataReset says that values have jumped, kJackpotInternetState that the network has.
class JackpotSystemHandler final : public IJackpotProvider {
public:
    // By level id.
    using Files = std::map<int, std::string>;

    static JackpotSystemHandler* getInstance();
    // Forgets every jackpot and stops the checks.
    static void destroyInstance();

    static void initialize(const Files& files);
    // Reads the files again; the periods go on where they were.
    static void reinnitializeJackpots(const Files& files);
    static void onEnterBackground() { getInstance()->_onEnterBackground(); }
    static void onEnterForeground();

    static bool isJackpotConfigured(int level) { return getInstance()->m_handlers.contains(level); }
    static bool getConnectionState() { return getInstance()->m_connected; }

    // These are for a configured level only.
    static std::shared_ptr<const JackpotModel> getJackpotModel(int level) { return of(level).getJackpotModel(); }
    static std::int64_t getMinJackpotValue(int level) { return getJackpotModel(level)->minJackpotValue; }
    static std::int64_t getMaxJackpotValue(int level) { return getJackpotModel(level)->maxJackpotValue; }
    static std::int64_t getCurrentJackpotValue(int level) { return of(level).getCurrentJackpotValue(); }
    static std::int64_t getJackpotRemainingTime(int level) { return of(level).getJackpotRemainingTime(); }
    // The player has won it.
    static void restartJackpot(int level);

    std::optional<std::int64_t> findCurrentJackpotValue(int level) const override;
    bool isJackpotEligible(int level, std::int64_t bet, bool atMaxBet) const override;

private:
    static JackpotHandler& of(int level) { return getInstance()->m_handlers.at(level); }

    static void addSearchPath();
    static void _setupLocalization();
    static void _saveLastCheckTime();
    // `now` when none is stored.
    static double _getLastCheckTime(double now);

    void _loadJackpotData(const Files& files);
    void _onEnterBackground();
    void _onEnterForeground();
    void _checkConnection();
    void _checkJackpotWinStatus();

    std::map<int, JackpotHandler> m_handlers;
    bool m_connected = true;
    engine::Timers m_timers;
};

} // namespace zx
