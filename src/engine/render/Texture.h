#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A picture on the GPU. Its size is known at once; its pixels are decoded on first draw or by a preload.
class Texture {
public:
    virtual ~Texture() = default;

    virtual Size pixelSize() const = 0;
};

// Textures by resolved path.
class TextureCache {
public:
    // Null, with a logged error, when the picture is missing or broken.
    std::shared_ptr<Texture> get(std::string_view file);
    // Decodes in the background and calls back on a later step, with null on a failure.
    void preload(std::string_view file, std::function<void(std::shared_ptr<Texture>)> onLoaded = {});
    // Drops the textures that nothing else holds.
    void purgeUnused();

    // Calls back for finished preloads. The stage calls it every step.
    void deliverPreloads();
};

TextureCache& textures();

} // namespace engine
