#pragma once

#include "core/queues/PopUpTask.h"

namespace zx {

// Logs the player in, without the offer that usually comes first.
class FacebookPopupLink final : public PopupLink {
    void showOn(engine::Node* popupLayer) override;
};

// Shows the update alert, if there is an update.
class VersionUpdatePopupLink final : public PopupLink {
    void showOn(engine::Node* popupLayer) override;
};

} // namespace zx
