/*
 * Simulates and draws the particles of one recipe. The constructor reads the recipe and charges
 * its particle cap to a budget, if the file has one; the destructor gives the charge back. Once on
 * stage, a timer calls update() each frame, which moves the living particles, drops the dead and
 * emits new ones. Positions are kept relative to the birthplace along the emitter's axes, and
 * draw() makes up for any movement of the emitter since.
 */
#include "engine/graph/ParticleSystem.h"

#include "engine/files/Budget.h"
#include "engine/files/FileSystem.h"

#include <numbers>

namespace engine {
namespace {

Vec2 direction(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view plistFile) : m_recipe(ParticleRecipe::read(plistFile)) {
    const std::string path = files().resolve(plistFile);
    if (auto budget = budgetFor(path)) {
        const auto particles = static_cast<double>(m_recipe.maxParticles);
        if (budget->charge(Budget::Total::Particles, path, particles)) {
            // Kept only when the charge stands, so the destructor refunds exactly what was
            // accepted. The recipe's cap must therefore not change afterwards.
            m_budget = std::move(budget);
            m_file = path;
        } else {
            tellOverrun();
            budget->refund(Budget::Total::Particles, path, particles);
            // An empty recipe has no picture, so restart() leaves emission off.
            m_recipe = {};
        }
    }
    restart();
}

ParticleSystem::~ParticleSystem() {
    if (m_budget)
        m_budget->refund(Budget::Total::Particles, m_file, static_cast<double>(m_recipe.maxParticles));
}

void ParticleSystem::restart() {
    m_particles.clear();
    m_elapsed = 0;
    m_owed = 0;
    // No particle is born without a picture, which is why draw() can dereference it unchecked.
    m_emitting = m_recipe.picture != nullptr;
}

void ParticleSystem::onEnter() {
    // Set up on each entry, because a removal with clean-up cancels the timers.
    timers().everyFrame("particles", [this](double seconds) { update(seconds); });
}

void ParticleSystem::update(double seconds) {
    for (Particle& particle : m_particles)
        move(particle, seconds);
    // Dropping the dead before emitting frees their places under the cap. Particles born in this
    // step first move in the next one.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (m_emitting)
        emit(seconds);
    // Stays last: the removal cleans up this node, including the timer that is calling.
    if (m_removesWhenDone && !m_emitting && m_particles.empty())
        removeFromParent();
}

void ParticleSystem::emit(double seconds) {
    // Carries fractions over: at 50 a second and steps of 1/60, the first step owes 0.83 and emits
    // nothing, the second owes 1.67 and emits one.
    m_owed += m_recipe.emissionRate * seconds;
    if (m_owed >= 1) {
        const Vec2 birthplace = toWorld({});
        for (; m_owed >= 1 && m_particles.size() < m_recipe.maxParticles; --m_owed)
            m_particles.push_back(newParticle(birthplace));
        // Forgets whole particles that the cap kept out, so they do not burst out later: 3.4 owed
        // with room for one leaves 0.4.
        m_owed -= std::floor(m_owed);
    }
    m_elapsed += seconds;
    // Checked after emitting, so even a duration of 0 emits for one step.
    m_emitting = m_recipe.duration < 0 || m_elapsed < m_recipe.duration;
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) const {
    using Varying = ParticleRecipe::Varying;
    const Vec2 heading = direction(m_recipe.angle.pick());
    // The lifespan is at least one step, so dividing the age by it stays valid however far the
    // variance reaches; sizes stop at 0.
    return {
        .birthplace = birthplace,
        .position = {Varying{0, m_recipe.positionVariance.x}.pick(), Varying{0, m_recipe.positionVariance.y}.pick()},
        .velocity = heading * m_recipe.speed.pick(),
        .lifespan = std::max(m_recipe.lifespan.pick(), kStepSeconds),
        .startSize = std::max(m_recipe.startSize.pick(), 0.0),
        .startRotation = m_recipe.startRotation.pick(),
        .spin = m_recipe.spin.pick(),
        .startColor = m_recipe.pickStartColor(),
    };
}

void ParticleSystem::move(Particle& particle, double seconds) const {
    Vec2 acceleration = m_recipe.gravity;
    // A particle exactly at its birthplace has no outward direction, and its zero length would be
    // a divisor.
    if ((m_recipe.radialAcceleration != 0 || m_recipe.tangentialAcceleration != 0) && particle.position != Vec2{}) {
        const Vec2 outward = particle.position / particle.position.length();
        acceleration += outward * m_recipe.radialAcceleration;
        // A quarter turn of the outward direction, so positive values push counter-clockwise.
        acceleration += Vec2{-outward.y, outward.x} * m_recipe.tangentialAcceleration;
    }
    // Dividing slows a particle without ever reversing it, however large the drag: a drag of 2
    // over 0.5 seconds halves the speed.
    particle.velocity = (particle.velocity + acceleration * seconds) / (1 + m_recipe.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
}

Color ParticleSystem::colorOf(const Particle& particle) const {
    const double life = particle.age / particle.lifespan;
    const Color color = mix(particle.startColor, m_recipe.endColor.value_or(particle.startColor), life);
    // With a fade-in of 0.2, a life of 0.1 shows half the alpha. At 0 the test is false, so there
    // is no division by zero.
    return life < m_recipe.fadeIn ? color.withAlpha(toChannel(color.a * life / m_recipe.fadeIn)) : color;
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    const Vec2 emitter = toWorld({});
    for (const Particle& particle : m_particles) {
        // Rotation is clockwise but direction() counts counter-clockwise, hence the minus signs.
        const Vec2 right = direction(-particle.startRotation - particle.spin * particle.age);
        Transform transform = state.transform * Transform{right, {-right.y, right.x}, particle.position};
        // Undoes the emitter's travel: born at (10, 0) with the emitter now at (30, 0), the
        // particle is drawn 20 further left.
        transform.origin += particle.birthplace - emitter;

        const SpriteFrame& picture = *m_recipe.picture;
        const double width =
            mix(particle.startSize, m_recipe.endSize.value_or(particle.startSize), particle.age / particle.lifespan);
        // The height follows the picture's proportions: 64 by 32 at a width of 16 becomes 16 by 8.
        const Size size = picture.size * (width / picture.size.width);
        renderer.drawFrame({transform, state.color * colorOf(particle)}, picture, {-size.center(), size},
                           m_recipe.blend);
    }
}

} // namespace engine
