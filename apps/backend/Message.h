#pragma once

#include "engine/base/Value.h"

namespace backend {

struct Request {
    // "" when there is none.
    std::string header(std::string_view lowerCaseName) const { return headers[lowerCaseName].asString(); }

    std::string method;
    // The path and the query, as they were sent.
    std::string target;
    // These two are decoded.
    std::string path;
    engine::Value query;
    engine::Value headers;
    std::string body;
};

enum Status {
    kOk = 200,
    kCreated = 201,
    kBadRequest = 400,
    kUnauthorized = 401,
    kForbidden = 403,
    kNotFound = 404,
    kLengthRequired = 411,
    kUriTooLong = 414,
    kUnsupportedMediaType = 415,
    kHeaderFieldsTooLarge = 431,
    kServerError = 500,
};

struct Reply {
    // How the body is sent: the other ways are those of a broken server.
    enum class Delivery { Whole, Stalled, CutOff, Endless };

    static Reply json(Status status, const engine::ValueMap& body);

    Status status = kOk;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
    Delivery delivery = Delivery::Whole;
};

} // namespace backend
