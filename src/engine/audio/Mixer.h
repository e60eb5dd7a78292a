#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

class Voice;

// The sound card, and the voices that are mixed for it on its own thread.
class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool isOpen() const { return m_device != 0; }
    void setSuspended(bool suspended);
    // The voice is dropped once it has ended.
    void add(std::shared_ptr<Voice> voice);

private:
    void mix(std::span<float> output);

    std::uint32_t m_device = 0;
    std::mutex m_mutex;
    std::vector<std::shared_ptr<Voice>> m_incoming;
    // Only the device's thread touches these.
    std::vector<std::shared_ptr<Voice>> m_voices;
    float m_limiterGain = 1;
};

} // namespace engine
