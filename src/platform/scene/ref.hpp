// References that never dangle.
#pragma once

#include <memory>

namespace razmgah {

// The base of everything that a Ref can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable() = default;

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<const char> life_ = std::make_shared<const char>();
};

// Points at a scene object or a component, and reads as empty once that is gone. Test it before `->`.
// Things are only freed between frames, so a plain pointer is fine within one call; keep a Ref across frames and waits.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target) {
        if (target) life_ = static_cast<const Referable*>(target)->life_;
    }

    T* get() const { return life_.expired() ? nullptr : target_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    // For a Ref<SceneObject>; an empty one does nothing.
    void set_active(bool active) const {
        if (T* target = get()) target->set_active(active);
    }
    void activate() const { set_active(true); }
    void deactivate() const { set_active(false); }
    // The object's component of that class; none if the object is gone or has none.
    template <class Part>
    Part* component() const {
        const T* target = get();
        return target ? target->template get<Part>() : nullptr;
    }

private:
    T* target_ = nullptr;
    std::weak_ptr<const char> life_;
};

}  // namespace razmgah
