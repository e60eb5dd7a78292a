#pragma once

#include "backend/Message.h"

#include <optional>

namespace backend {

// A way for the backend to go wrong on demand.
enum class Fault {
    // Status 500, and status 404.
    Fail,
    Missing,
    // Status 200 with: no body; bytes that are neither JSON nor an archive; a JSON list; the store's error object.
    Empty,
    Rubbish,
    List,
    Error,
    // The connection is closed in the middle of the reply.
    Cut,
    // The body never comes, in real time. For game time, use HttpClient::hold.
    Stall,
    // The body never ends.
    Endless,
};

// By its name in lower case.
std::optional<Fault> faultNamed(std::string_view name);
Reply faultyReply(Fault fault);

} // namespace backend
