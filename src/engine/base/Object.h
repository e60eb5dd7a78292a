#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

// Something whose end others can notice, through WeakRef or whileAlive. Any class may derive from it.
class Watchable {
public:
    // Expires when this is destroyed.
    std::weak_ptr<const void> lifetime() const;

protected:
    Watchable() = default;
    // A copy is another thing, with a life of its own.
    Watchable(const Watchable&) {}
    Watchable& operator=(const Watchable&) { return *this; }
    ~Watchable() = default;

    // Tells the watchers now, before any destructor has run.
    void expire();

private:
    mutable std::shared_ptr<const void> m_alive;
    bool m_expired = false;
};

// A reference-counted object, made by create<T>() and held by Ref<T>.
// Nothing is destroyed in the middle of a frame: an object that nobody holds lives until the frame's end. So a raw
// pointer is safe for the rest of the frame, and a callback may drop its own owner.
class Object : public Watchable {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Destroys whatever nobody holds, and then whatever that frees. The stage calls it between frames.
    static void collectGarbage();

protected:
    Object() = default;

private:
    template <class T>
    friend class Ref;
    template <class T, class... Args>
    friend T* create(Args&&... args);

    void addReference() const { ++m_references; }
    void dropReference() const;
    void offerToCollector() const;

    mutable int m_references = 0;
    mutable bool m_offered = false;
};

// Makes an object that lives to the end of the frame, or for as long as a Ref (or a parent node) holds it.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    static_cast<const Object*>(object)->offerToCollector();
    return object;
}

// Keeps an Object alive. It converts to and from a raw pointer, and T may be incomplete where a member is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_pointer(object), m_object(object) { hold(); }
    Ref(const Ref& other) : m_pointer(other.m_pointer), m_object(other.m_object) { hold(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_object)
            m_object->dropReference();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    operator T*() const { return m_pointer; }

private:
    void hold() const {
        if (m_object)
            m_object->addReference();
    }
    void swap(Ref& other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

    T* m_pointer = nullptr;
    const Object* m_object = nullptr;
};

// Points at a Watchable without keeping it, and reads as null once it has gone.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target) : m_target(target), m_lifetime(target ? target->lifetime() : std::weak_ptr<const void>()) {}
    WeakRef(const Ref<T>& target) : WeakRef(target.get()) {}

    T* get() const { return m_lifetime.expired() ? nullptr : m_target; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_target = nullptr;
    std::weak_ptr<const void> m_lifetime;
};

// Wraps a callback so that it does nothing once `owner` has gone.
template <class Callback>
auto whileAlive(const Watchable* owner, Callback callback) {
    return [lifetime = owner->lifetime(), callback = std::move(callback)]<class... Args>(
               Args&&... args) mutable -> std::void_t<std::invoke_result_t<Callback&, Args...>> {
        if (!lifetime.expired())
            callback(std::forward<Args>(args)...);
    };
}

// Calls a copy of a stored callback, if there is one, so that the callback may clear or replace itself.
template <class Callback, class... Args>
void invokeCopy(Callback callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

// Takes a stored callback and calls it, if there is one: whatever else happens, it is called once at most.
template <class Callback, class... Args>
void invokeOnce(Callback& callback, Args&&... args) {
    invokeCopy(std::exchange(callback, nullptr), std::forward<Args>(args)...);
}

// The one instance of a process-wide service. It is never destroyed, so other destructors may use it at exit.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

} // namespace engine
