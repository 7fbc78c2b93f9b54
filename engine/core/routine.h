#pragma once
// Timed routines as C++20 coroutines. A routine is started on a component
// (Component::StartRoutine) and waits with
//   co_await eng::NextFrame{};            resumes after the next frame's Update
//   co_await eng::WaitSeconds{2.0f};      scaled game time
//   co_await eng::WaitSecondsRealtime{1}; unscaled time
//   co_await eng::WaitUntil{[&] { return done; }};
// The world resumes waiting routines once per frame, after Update.
// Routine frames come from per-size free lists, so starting the same kinds of
// routine again and again (a swing, a bite) allocates nothing once warm.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>

namespace eng {

struct NextFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};

enum class RoutineWait : uint8_t { None, Frame, Seconds, Realtime, Until };

// Storage for routine frames: blocks kept for reuse by size class (of this
// thread); frames larger than the biggest class use the global heap.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double resumeAt = 0.0;  // for Seconds (scaled clock) and Realtime
        float waitSeconds = 0.0f;
        std::function<bool()> condition;
        std::exception_ptr error;

        static void* operator new(std::size_t size) { return AllocateRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { FreeRoutineFrame(frame, size); }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) {
            wait = RoutineWait::Frame;
            return {};
        }
        std::suspend_always await_transform(WaitSeconds w) {
            wait = RoutineWait::Seconds;
            waitSeconds = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitSecondsRealtime w) {
            wait = RoutineWait::Realtime;
            waitSeconds = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            wait = RoutineWait::Until;
            condition = std::move(w.condition);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& other) noexcept : m_Handle(other.m_Handle) { other.m_Handle = {}; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (m_Handle) m_Handle.destroy();
            m_Handle = other.m_Handle;
            other.m_Handle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    Handle Release() {
        Handle h = m_Handle;
        m_Handle = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(m_Handle); }

private:
    Handle m_Handle;
};

// Identifies a started routine; stays safe to use after the routine ended.
struct RoutineHandle {
    uint32_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace eng
