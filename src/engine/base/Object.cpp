#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

// The objects that nobody held at some moment of this frame.
struct Candidates : std::vector<const Object*> {};

} // namespace

std::weak_ptr<const void> Watchable::lifetime() const {
    if (!m_alive && !m_expired)
        m_alive = std::make_shared<char>();
    return m_alive;
}

void Watchable::expire() {
    m_expired = true;
    m_alive.reset();
}

void Object::dropReference() const {
    if (--m_references == 0)
        offerToCollector();
}

void Object::offerToCollector() const {
    if (!std::exchange(m_offered, true))
        immortal<Candidates>().push_back(this);
}

void Object::collectGarbage() {
    auto& candidates = immortal<Candidates>();
    // By index: each destructor may add candidates.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        auto* object = const_cast<Object*>(candidates[i]);
        if (object->m_references > 0) {
            object->m_offered = false;
        } else {
            object->expire();
            delete object;
        }
    }
    candidates.clear();
}

} // namespace engine
