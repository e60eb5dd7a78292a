/*
 * Decides whether a popup task shows on the popup layer or ends its turn at once.
 */
#include "core/queues/PopUpTask.h"

#include "core/common/ViewManager.h"

namespace zx {

void PopUpTask::complete() {
    engine::invokeOnce(m_onComplete);
}

void PopupLink::process() {
    if (ViewManager::canShowPopups())
        showOn(ViewManager::getPopupLayer());
    else
        complete();
}

} // namespace zx
