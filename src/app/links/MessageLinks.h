#pragma once

#include "core/common/DownloadFailure.h"
#include "core/queues/PopUpTask.h"

#include <string>

namespace zx {

// Shows a notice with one button, and completes however that is closed. The texts are shown as they are.
class NoticeLink : public PopupLink {
public:
    NoticeLink(std::string title, std::string message) : m_title(std::move(title)), m_message(std::move(message)) {}

private:
    void showOn(engine::Node* popupLayer) override;

    std::string m_title;
    std::string m_message;
};

class UnsupportedLevelPopupLink final : public NoticeLink {
public:
    UnsupportedLevelPopupLink();
};

class LevelNotReadyPopupLink final : public NoticeLink {
public:
    LevelNotReadyPopupLink();
};

class LevelDamagedPopupLink final : public NoticeLink {
public:
    LevelDamagedPopupLink();
};

class LevelBrokenPopupLink final : public NoticeLink {
public:
    LevelBrokenPopupLink();
};

class LeaderboardLoadFailPopupLink final : public NoticeLink {
public:
    explicit LeaderboardLoadFailPopupLink(std::string message);
};

// Says why a level's download failed, offers to try again, and passes the answer on as kLevelBundleRetryDownload.
class DownloadFailPopupLink final : public PopupLink {
public:
    explicit DownloadFailPopupLink(int level, DownloadFailure failure = DownloadFailure::NotArrived)
        : m_level(level), m_failure(failure) {}

private:
    void showOn(engine::Node* popupLayer) override;

    int m_level;
    DownloadFailure m_failure;
};

} // namespace zx
