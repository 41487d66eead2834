#pragma once
// AndroidJavaClass: a Java class by its full name, whose static methods are called by name
// with typed arguments, synchronously, through the installed Java layer (AndroidNative).
//
//   int id = AndroidJavaClass("com.example.Helper").CallStatic<int32_t>("playEffect", path, false);
//   std::optional<std::string> text = cls.CallStatic<std::optional<std::string>>("getClipboardMsg");
//
// Arguments are String (std::string or text literal), int (int32_t), long (int64_t),
// boolean, float and int[] (std::vector<int32_t>). A call that cannot be made (nothing
// installed, an argument type Java cannot carry, a failing native method, a result of
// another type) logs and gives the neutral result: false, 0, 0.0 or a null String.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/android/AndroidNative.h"
#include "engine/reflect/Box.h"

namespace engine {

template <class T>
concept JavaArgument =
    std::same_as<T, int32_t> || std::same_as<T, int64_t> || std::same_as<T, bool> || std::same_as<T, float> ||
    std::same_as<T, std::vector<int32_t>> || std::is_convertible_v<const T&, std::string_view>;

class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className) : className_(std::move(className)) {}

    const std::string& className() const { return className_; }

    template <class R = void, class... Args>
    requires(JavaArgument<std::decay_t<Args>>&&...) R CallStatic(const std::string& method, Args&&... args)
    const { return CallStaticArgs<R>(method, BoxArray{Box(std::forward<Args>(args))...}); }

    // The same with arguments already boxed.
    template <class R = void>
    R CallStaticArgs(const std::string& method, const BoxArray& args) const {
        Box result = Invoke(method, JavaResultCode<R>::value, args);
        if constexpr (std::is_void_v<R>) {
            return;
        } else if constexpr (std::same_as<R, std::optional<std::string>>) {
            if (const std::string* text = result.TryGet<std::string>()) return *text;
            if (!result.IsEmpty()) ReportWrongResult(method, result);
            return std::nullopt;
        } else {
            if (const R* value = result.TryGet<R>()) return *value;
            if (!result.IsEmpty()) ReportWrongResult(method, result);
            return R{};
        }
    }

private:
    Box Invoke(const std::string& method, const std::string& resultCode, const BoxArray& args) const;
    void ReportWrongResult(const std::string& method, const Box& result) const;

    std::string className_;
};

}  // namespace engine
