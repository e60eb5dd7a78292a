/*
 * Picks the save folder, creates it, and holds a lock on a file in it until the object is
 * destroyed.
 */
#include "host/DataFolder.h"

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace host {

std::string DataFolder::defaultPath() {
    // A relative path is passed over, as if the variable were not set.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/zunovexa";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::string(home) + "/.local/share/zunovexa";
    throw StartFailure("there is no home folder to save in; name a folder with --data");
}

DataFolder::DataFolder(const std::string& path) {
    std::error_code error;
    m_path = (std::filesystem::absolute(path, error) / "").lexically_normal();
    std::filesystem::create_directories(m_path, error);
    // O_CLOEXEC keeps the descriptor from programs that the game starts. A browser that inherited
    // it would hold the lock after the game had ended.
    if (!error && access(m_path.c_str(), W_OK) == 0)
        m_lock = open((m_path + "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_lock < 0)
        throw StartFailure(
            fmt::format("cannot save in {}: {}", m_path, error ? error.message() : std::strerror(errno)));

    // The system drops the lock with the process, so a crash leaves none behind.
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A destructor does not run for an object whose constructor throws.
        close(m_lock);
        throw StartFailure(
            fmt::format("another game is using {}; close it, or name another folder with --data", m_path));
    }
}

DataFolder::~DataFolder() {
    // Closing gives up the lock. The file stays, and its presence alone means nothing.
    close(m_lock);
}

} // namespace host
