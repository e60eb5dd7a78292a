#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zx {

// What all modules share: the common resources and texts, the time of the first start and the game-wide switches.
class CommonModule {
public:
    static CommonModule* getInstance();
    static void destroyInstance();

    void initialize();

    // Epoch seconds of the first start on this device.
    std::int64_t getGameInstallTime() const { return m_installTime; }
    // Whole days.
    int getDaysPassedFromInstallation() const;

    static void setWritablePath(std::string path);
    // Starts decoding the pages of the fonts that a level shows, so that the first win does not stutter.
    static void preLoadFonts();

private:
    void preloadCommonSheets();
    void loadInstallTime();

    std::int64_t m_installTime = 0;
    // Held, so that no purge drops them.
    std::vector<std::shared_ptr<engine::Texture>> m_commonTextures;
};

} // namespace zx
