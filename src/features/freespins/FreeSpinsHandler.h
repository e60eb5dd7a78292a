#pragma once

#include "core/common/Singleton.h"
#include "core/common/UsageCounter.h"
#include "core/config/RemoteClass.h"
#include "features/freespins/FreeSpinsConfigModel.h"
#include "features/freespins/IFreeSpinsPopup.h"

#include <optional>

namespace zx {

// The gift of free spins. The gift is an external trigger, which only the game can read, so it takes two steps: this
// module sends the trigger's text out, and the game comes back within that call with what it grants.
class FreeSpinsHandler : public Singleton<FreeSpinsHandler> {
public:
    using AnswerCallback = IFreeSpinsPopup::AnswerCallback;

    FreeSpinsHandler();
    static void initialize();

    static bool shouldShowFreeSpinsPopup();
    // Calls back once; with false and at once when there is no gift to show. After true the gift's level opens.
    // A forced gift is accepted however its popup is closed.
    static void showFreeSpinsPopup(engine::Node* parent, AnswerCallback done, bool forced);

    // For the game
    static void showFreeSpinWithData(IFreeSpinsPopup::PopupData data, AnswerCallback onTriggerResult);
    // Whether the last gift was forced.
    static bool isForced() { return getInstance()->m_isForced; }

    // Seconds, over all runs. Only the first day of them is stored.
    std::int64_t getTotalTimePlayedTillNow() const;

private:
    static void addSearchPath();
    static void setupLocalization();
    void parseFreeSpinsConfig(const engine::ValueList& rows);

    bool isFreeSpinValidForCurrentSession() const { return m_shown.sessionCount() < m_config->maxSessions; }
    bool isFreeSpinValidForCurrentDay() const { return m_shown.dayCount() < m_config->maxDaily; }
    // True for the kind that asks for a video first.
    bool getPopupKindToDisplay() const;

    void onEnterForeground() { m_shown.startSession(); }
    void onEnterBackground();
    void registerLocalNotifications() const;

    RemoteClass m_remote{"FreeSpins", "ModuleFreeSpins/FreeSpinsConfig.plist"};
    std::optional<FreeSpinsConfigModel> m_config;
    UsageCounter m_shown{"FREESPINS_LOGGED_DATE_PREFIX"};
    bool m_isFirstRun = false;
    // Epoch seconds from which play has not been stored yet.
    std::int64_t m_sessionStart = 0;

    // The request between the two steps
    engine::WeakRef<engine::Node> m_parent;
    AnswerCallback m_done;
    bool m_isForced = false;

    engine::WeakRef<IFreeSpinsPopup> m_popup;
    engine::Subscriptions m_subscriptions;
};

} // namespace zx
