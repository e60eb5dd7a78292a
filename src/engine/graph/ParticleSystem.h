#pragma once

#include "engine/graph/Node.h"
#include "engine/graph/ParticleRecipe.h"

#include <memory>

namespace engine {

class Budget;

// Emits particles as a property list describes. They stay where they were born when the emitter moves.
class ParticleSystem : public Node {
public:
    ParticleSystem() = default;
    // Emits from the start. A missing or broken file gives a logged error and no particles, as does one that would
    // take its machine past its budget (engine/files/Budget.h), which it counts against while it lives.
    explicit ParticleSystem(std::string_view plistFile);
    ~ParticleSystem() override;

    // Drops the living particles and begins again.
    void restart();
    // Lets the living particles fade.
    void stopEmitting() { m_emitting = false; }
    bool isEmitting() const { return m_emitting; }
    double particleLifespan() const { return m_recipe.lifespan.mean; }
    // Removes the node from its parent once emission has ended and the last particle has died.
    void setRemoveWhenDone(bool remove) { m_removesWhenDone = remove; }
    std::size_t particleCount() const { return m_particles.size(); }

protected:
    void onEnter() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        // Where the emitter stood, in the world.
        Vec2 birthplace;
        // From there, along the emitter's axes.
        Vec2 position;
        Vec2 velocity;
        double age = 0;
        double lifespan = 0;
        double startSize = 0;
        double startRotation = 0;
        double spin = 0;
        Color startColor;
    };

    void update(double seconds);
    void emit(double seconds);
    Particle newParticle(Vec2 birthplace) const;
    void move(Particle& particle, double seconds) const;
    Color colorOf(const Particle& particle) const;

    ParticleRecipe m_recipe;
    // What its particles are charged to, by its file.
    std::shared_ptr<Budget> m_budget;
    std::string m_file;
    std::vector<Particle> m_particles;
    double m_elapsed = 0;
    // The part of a particle that earlier steps left over.
    double m_owed = 0;
    bool m_emitting = false;
    bool m_removesWhenDone = false;
};

} // namespace engine
