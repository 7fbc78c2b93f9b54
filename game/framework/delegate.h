#pragma once
// A comparable callable that never allocates: a member function bound to an
// object, a free function, or a function object the caller keeps alive. Two
// delegates are equal when they call the same method on the same target,
// which is what lets a callback list remove exactly the entry that was added.
//
//   player->Aim.AddStartListener({this, &CameraFOVHandler::OnAimStart});
//   player->Aim.RemoveStartListener({this, &CameraFOVHandler::OnAimStart});
#include <cassert>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace Vornholt {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using FunctionPointer = R (*)(Args...);

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A null target gives an empty delegate rather than one that crashes when called.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<R, Method, T*, Args...>
    Delegate(T* target, Method method) {
        static_assert(sizeof(Method) <= sizeof(m_Method), "member function pointer does not fit");
        if (!target || !method) return;
        m_Target = const_cast<void*>(static_cast<const void*>(target));
        m_Stub = &CallMember<T, Method>;
        std::memcpy(m_Method, &method, sizeof(Method));
    }

    Delegate(FunctionPointer function) {
        if (!function) return;
        m_Stub = &CallFunction;
        std::memcpy(m_Method, &function, sizeof(function));
    }

    // Captureless lambdas: each lambda expression is one function.
    template <class F>
    requires std::is_class_v<F> && std::is_convertible_v<F, FunctionPointer> Delegate(F function)
        : Delegate(static_cast<FunctionPointer>(function)) {}

    // A function object owned by the caller; its address is its identity.
    template <class F>
    requires std::is_class_v<F> && std::is_invocable_r_v<R, F&, Args...> Delegate(F* callable) {
        if (!callable) return;
        m_Target = const_cast<void*>(static_cast<const void*>(callable));
        m_Stub = &CallObject<F>;
    }

    explicit operator bool() const { return m_Stub != nullptr; }

    // Calling an empty delegate is a programming error.
    R operator()(Args... args) const {
        assert(m_Stub && "called an empty delegate");
        return m_Stub(m_Target, m_Method, std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.m_Target == b.m_Target && a.m_Stub == b.m_Stub &&
               std::memcmp(a.m_Method, b.m_Method, sizeof(a.m_Method)) == 0;
    }

private:
    using Stub = R (*)(void*, const unsigned char*, Args...);

    template <class T, class Method>
    static R CallMember(void* target, const unsigned char* stored, Args... args) {
        Method method{};
        std::memcpy(&method, stored, sizeof(Method));
        if constexpr (std::is_void_v<R>)
            std::invoke(method, static_cast<T*>(target), std::forward<Args>(args)...);
        else
            return std::invoke(method, static_cast<T*>(target), std::forward<Args>(args)...);
    }

    static R CallFunction(void*, const unsigned char* stored, Args... args) {
        FunctionPointer function;
        std::memcpy(&function, stored, sizeof(function));
        return function(std::forward<Args>(args)...);
    }

    template <class F>
    static R CallObject(void* target, const unsigned char*, Args... args) {
        if constexpr (std::is_void_v<R>)
            std::invoke(*static_cast<F*>(target), std::forward<Args>(args)...);
        else
            return std::invoke(*static_cast<F*>(target), std::forward<Args>(args)...);
    }

    void* m_Target = nullptr;
    Stub m_Stub = nullptr;
    // Member function pointers are two words in the Itanium ABI.
    alignas(void*) unsigned char m_Method[2 * sizeof(void*)] = {};
};

}  // namespace Vornholt
