#pragma once

#include <string>

namespace zx {

// The resolution class ("HDR", "HD" or "SD") that a download of pictures was fetched for, kept in the settings store
// under a key of its own. Pictures of another class show at the wrong size, or are not found where the art keeps a
// folder for each class; so art fetched for another class, or with no class recorded, counts as not there: it is
// fetched again, and until it comes the shipped art, or none, is shown.
class ArtResolution {
public:
    // At the class that the game runs at.
    explicit ArtResolution(std::string key);
    ArtResolution(std::string key, std::string current) : m_key(std::move(key)), m_current(std::move(current)) {}

    // "" when none is recorded.
    std::string recorded() const;
    bool isCurrent() const { return recorded() == m_current; }
    // Once the art of the current class is whole. Does not flush.
    void record() const;

private:
    std::string m_key;
    std::string m_current;
};

} // namespace zx
