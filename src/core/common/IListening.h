#pragma once

#include <algorithm>
#include <vector>

namespace zx {

// The listeners of a module, which it does not own. They may add and remove listeners while they are being told.
template <class Listener>
class IListening {
public:
    // One that is there already keeps its place.
    void addListener(Listener* listener) {
        if (listener && !hasListener(listener))
            m_listeners.push_back(listener);
    }
    void removeListener(Listener* listener) { std::erase(m_listeners, listener); }
    bool hasListener(const Listener* listener) const {
        return std::ranges::find(m_listeners, listener) != m_listeners.end();
    }

    // Hands each Listener* to `tell`, in order. One removed meanwhile is skipped; one added waits for the next call.
    template <class Function>
    void for_each_listener(Function tell) const {
        for (Listener* listener : std::vector(m_listeners)) {
            if (hasListener(listener))
                tell(listener);
        }
    }

private:
    std::vector<Listener*> m_listeners;
};

} // namespace zx
