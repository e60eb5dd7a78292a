#pragma once

#include <stdexcept>
#include <string>

namespace host {

// Why the game cannot start, in a sentence for the player.
class StartFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder of one player's saves, locked against a second game for as long as this lives.
class DataFolder {
public:
    // $XDG_DATA_HOME/zunovexa.
    static std::string defaultPath();

    // Creates the folder. Throws StartFailure when it cannot be written to, or is in use.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    // Absolute, with a final "/".
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    int m_lock = -1;
};

} // namespace host
