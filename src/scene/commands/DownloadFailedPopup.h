#pragma once

namespace zx {

// Tells, with one button above whatever is shown, why the level's download failed.
void showDownloadFailedPopup(int level);

} // namespace zx
