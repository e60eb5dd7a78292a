#pragma once

#include "engine/base/Object.h"

namespace zx {

// The base of a process-wide module that is made on first use.
template <class Module>
class Singleton {
public:
    static Module* getInstance() {
        if (!instance())
            instance() = std::make_unique<Module>();
        return instance().get();
    }
    static void destroyInstance() { instance().reset(); }

private:
    static std::unique_ptr<Module>& instance() { return engine::immortal<std::unique_ptr<Module>>(); }
};

} // namespace zx
