#include "core/queues/PopUpTask.h"

#include "core/common/ViewManager.h"

namespace zx {

void PopUpTask::complete() {
    engine::invokeOnce(m_onComplete);
}

void PopupLink::process() {
    engine::Node* popupLayer = ViewManager::getPopupLayer();
    if (popupLayer && !ViewManager::isSceneChanging())
        showOn(popupLayer);
    else
        complete();
}

} // namespace zx
