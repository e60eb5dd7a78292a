#pragma once

#include "engine/graph/Node.h"

namespace engine {

// Emits particles as a property list describes. They stay where they were born when the emitter moves.
class ParticleSystem : public Node {
public:
    ParticleSystem();
    // Emits from the start. A missing or broken file gives a logged error and no particles.
    explicit ParticleSystem(std::string_view plistFile);

    // Drops the living particles and begins again.
    void restart();
    // Lets the living particles fade.
    void stopEmitting();
    bool isEmitting() const;
    double particleLifespan() const;
    // Removes the node from its parent once emission has ended and the last particle has died.
    void setRemoveWhenDone(bool remove);
};

} // namespace engine
