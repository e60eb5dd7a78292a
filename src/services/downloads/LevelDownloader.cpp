#include "services/downloads/LevelDownloader.h"

#include "core/common/Unpacker.h"
#include "engine/net/HttpClient.h"

namespace zx {

void LevelDownloader::fetch(const std::string& url, std::function<void(std::string_view)> onCompleted) const {
    auto onReply = [onCompleted = std::move(onCompleted)](const engine::HttpResponse& response) {
        onCompleted(isCompleteDownload(response) ? std::string_view(response.body) : std::string_view());
    };
    engine::http().send({.url = url}, engine::whileAlive(this, std::move(onReply)));
}

} // namespace zx
