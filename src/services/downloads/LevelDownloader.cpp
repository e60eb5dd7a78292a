#include "services/downloads/LevelDownloader.h"

#include "core/common/Unpacker.h"
#include "engine/net/HttpClient.h"

namespace zx {

void LevelDownloader::fetch(const std::string& url, std::function<void(std::string_view)> onCompleted,
                            std::uint64_t largest) const {
    auto onReply = [onCompleted = std::move(onCompleted)](const engine::HttpResponse& response) {
        onCompleted(isCompleteDownload(response) ? std::string_view(response.body) : std::string_view());
    };
    engine::http().send({.url = url, .replyBytes = largest}, engine::whileAlive(this, std::move(onReply)));
}

void LevelDownloader::fetchToFile(const std::string& url, const std::string& path, std::uint64_t largest,
                                  std::function<void(std::optional<DownloadFailure>)> onCompleted) const {
    auto onReply = [path, onCompleted = std::move(onCompleted)](const engine::HttpResponse& response) {
        onCompleted(isCompleteDownload(response, path) ? std::nullopt : std::optional(failureOf(response)));
    };
    engine::http().send({.url = url, .replyBytes = largest, .saveTo = path},
                        engine::whileAlive(this, std::move(onReply)));
}

} // namespace zx
