#include "backend/Message.h"

#include "engine/files/JsonValue.h"

namespace backend {

Reply Reply::json(Status status, const engine::ValueMap& body) {
    return {status, engine::toJson(body)};
}

} // namespace backend
