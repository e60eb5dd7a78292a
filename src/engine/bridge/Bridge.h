#pragma once

#include "engine/base/Value.h"

#include <functional>
#include <memory>

namespace engine {

// Carries named JSON messages between the game and the platform's modules.
class Bridge {
public:
    using Callback = std::function<void(const Value& parameters)>;

    // Synchronous. Parameters of kind float, unsigned, byte or empty are left out.
    void send(std::string_view receiver, std::string_view method, const ValueMap& parameters = {});

    void addCallback(std::string_view group, std::string_view name, Callback callback);
    void removeGroup(std::string_view group);

    // The platform's way in: calls every callback of the reply's name, in order. Reply integers are 32-bit.
    void receive(std::string_view json);

private:
    struct Registration {
        std::string group;
        std::string name;
        Callback callback;
    };

    std::vector<std::shared_ptr<Registration>> m_registrations;
};

Bridge& bridge();

} // namespace engine
