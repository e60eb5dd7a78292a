/*
 * Fetches a url and passes the body to `store` only if the download is complete, so a broken reply
 * never reaches the disk. `onEnd` hears true when both steps succeeded.
 */
#include "lobby/downloads/LevelDownloader.h"

#include "core/common/Unpacker.h"
#include "engine/net/HttpClient.h"

namespace zx {

void LevelDownloader::fetch(const std::string& url, std::function<bool(std::string_view)> store,
                            std::function<void(bool)> onEnd) const {
    auto onReply = [store = std::move(store), onEnd = std::move(onEnd)](const engine::HttpResponse& response) {
        onEnd(isCompleteDownload(response) && store(response.body));
    };
    engine::http().send({.url = url}, engine::whileAlive(this, std::move(onReply)));
}

} // namespace zx
