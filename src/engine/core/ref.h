#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace tide {

class Tracked;

/// A shared note of whether one `Tracked` still exists.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Tracked* target);
    Lifeline(const Lifeline& other) : note_(other.note_) {
        if (note_) ++note_->holders;
    }
    Lifeline(Lifeline&& other) noexcept : note_(std::exchange(other.note_, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(note_, other.note_);
        return *this;
    }
    ~Lifeline() {
        if (note_ && --note_->holders == 0) delete note_;
    }

    bool IsAlive() const { return note_ && note_->alive; }

private:
    friend class Tracked;
    struct Note {
        int holders = 1;
        bool alive = true;
    };

    Note* note_ = nullptr;
};

/// The base of whatever a `Ref` can point at, an event can call back, or a routine can belong to.
class Tracked {
public:
    Tracked() { lifeline_.note_ = new Lifeline::Note; }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

protected:
    /// Empties every `Ref` to this ahead of the destructor.
    void Expire() { lifeline_.note_->alive = false; }

private:
    friend class Lifeline;
    Lifeline lifeline_;
};

inline Lifeline::Lifeline(const Tracked* target) {
    if (target) *this = target->lifeline_;
}

[[noreturn]] void AbortOnEmptyRef();

/// A pointer that reads as empty once its target is gone. Keep one of these, never a raw pointer, across frames.
/// `T` may be forward-declared wherever the `Ref` is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : target_(target), lifeline_(target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return lifeline_.IsAlive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifeline_.IsAlive()) AbortOnEmptyRef();
        return target_;
    }

private:
    T* target_ = nullptr;
    Lifeline lifeline_;
};

}  // namespace tide
