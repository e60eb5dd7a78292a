#pragma once

namespace zx {

// Why a download was not installed, which is what the player is told.
enum class DownloadFailure {
    // Nothing came, or not the whole of it: the network or the server let it down.
    NotArrived,
    // It came, and is not what the game can install: damaged, unsafe, past its bounds or not whole.
    Refused,
    // The disk has no room for it.
    NoRoom,
};

// The keys of the localized title and message that tell the player of it.
struct DownloadFailureTexts {
    const char* title;
    const char* message;
};

constexpr DownloadFailureTexts downloadFailureTexts(DownloadFailure failure) {
    switch (failure) {
    case DownloadFailure::Refused: return {"Download_refused_title", "Download_refused_desc"};
    case DownloadFailure::NoRoom: return {"Download_no_room_title", "Download_no_room_desc"};
    default: return {"Download_fail_title", "Download_fail_desc"};
    }
}

} // namespace zx
