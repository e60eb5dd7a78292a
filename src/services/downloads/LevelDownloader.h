#pragma once

#include "core/common/DownloadFailure.h"
#include "engine/base/Object.h"
#include "services/catalogue/LevelConfigModel.h"

#include <functional>
#include <optional>

namespace zx {

// Fetches something for one level and calls back once. Its owner may let go of it from inside that call.
class LevelDownloader : public engine::Object {
public:
    using Callback = std::function<void(int levelId, bool success)>;

    LevelDownloader(std::shared_ptr<const LevelConfigModel> row, Callback callback)
        : m_row(std::move(row)), m_callback(std::move(callback)) {}

protected:
    const LevelConfigModel& row() const { return *m_row; }
    int levelId() const { return m_row->levelId; }

    // A download that fails gives no bytes. `largest` bounds the reply; 0 is the HTTP client's bound.
    void fetch(const std::string& url, std::function<void(std::string_view bytes)> onCompleted,
               std::uint64_t largest = 0) const;
    // Puts the download in the file as it comes, which is there, and not empty, when it succeeded; otherwise the
    // callback has why it failed.
    void fetchToFile(const std::string& url, const std::string& path, std::uint64_t largest,
                     std::function<void(std::optional<DownloadFailure> failure)> onCompleted) const;
    void sendCallback(bool success) { engine::invokeOnce(m_callback, levelId(), success); }

private:
    std::shared_ptr<const LevelConfigModel> m_row;
    Callback m_callback;
};

} // namespace zx
