#pragma once

#include "engine/base/Value.h"

namespace host {

// What the phone's modules would have done, a line each: "EPOCH-SECONDS STAND-IN: TEXT".
// A full log is moved aside, replacing the one before it.
class StandInLog {
public:
    explicit StandInLog(std::string path) : m_path(std::move(path)) {}

    // The details follow as JSON, without the values of members that are named like keys, tokens or receipts.
    void write(std::string_view standIn, std::string_view text, const engine::Value& details = {});
    std::string contents() const;

private:
    std::string m_path;
};

} // namespace host
