#pragma once
// RandomHelper: the games' random numbers, all drawn from one shared generator. It is seeded on
// first use from the engine's fixed seed (--seed, and always in tests) or else from 4
// cryptographic random bytes.
//
//   int roll = RandomHelper::Random(1, 6);                           // both ends included
//   auto picked = RandomHelper::GetRandomWeight(rewards, 1);         // weighted, distinct
//   RandomHelper::Shuffle(deck);
//
// Lists are std::vector (C#'s List<T>); arrays are spans. The one int-array form,
// Random(std::span<const int>), is C#'s Random(int[]): a range of its first two elements.
// Misuse (an empty list, max below min) logs an error and gives a neutral value. Main thread only.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/numbers/RandomObject.h"

namespace GameFrame {

class RandomHelper {
public:
    // Uniform from min to max, both included; min (with a logged error) when max < min.
    static int32_t Random(int32_t min, int32_t max);
    // Random(bounds[0], bounds[1]) with two or more elements; the element itself with one.
    static int32_t Random(std::span<const int32_t> bounds);
    // True when a draw from 0 to 99 is below percent.
    static bool RandomPercent(int32_t percent);

    // A uniformly chosen element; T{} with a logged error for an empty list.
    template <class T>
    static T Random(const std::vector<T>& list) {
        return PickOne<T>(std::span<const T>(list.data(), list.size()));
    }
    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, int32_t>)
    static T Random(std::span<const T> array) {
        return PickOne<T>(array);
    }

    // A uniformly chosen declared member of a reflected enum (REFLECT_ENUM).
    template <class E>
        requires std::is_enum_v<E>
    static E RandomEnum();

    // `count` distinct items, each scored Weight + 1 + a draw below the total of (Weight + 1),
    // highest score first. Nothing for count <= 0 or more than the list holds; the list itself
    // (same order) when count equals its size. T derives RandomObject, or points to one.
    template <class T>
    static std::optional<std::vector<T>> GetRandomWeight(const std::vector<T>& items, int32_t count);

    // Up to `count` distinct elements drawn without replacement, in draw order. The caller's list
    // is never changed; `copy` is kept for callers written against the older form.
    template <class T>
    static std::vector<T> RandomGetNum(const std::vector<T>& items, int32_t count, bool copy = true);

    // `count` distinct integers from min (included) to max (excluded), in draw order; nothing,
    // with a log line, when the range is too small or reversed.
    static std::optional<std::vector<int32_t>> Randoms(int32_t count, int32_t min, int32_t max);

    // A uniform shuffle in place (Fisher-Yates).
    template <class T>
    static void Shuffle(std::vector<T>& list);

    // Forgets the shared generator; the next draw seeds a new one.
    static void Reset();

private:
    // Uniform in [min, maxExclusive) from the shared generator.
    static int64_t Next(int64_t min, int64_t maxExclusive);
    static void ReportEmpty(const char* operation);

    template <class T>
    static T PickOne(std::span<const T> items) {
        if (items.empty()) {
            ReportEmpty("Random");
            return T{};
        }
        return items[static_cast<size_t>(Next(0, static_cast<int64_t>(items.size())))];
    }

    template <class T>
    static int64_t WeightOf(const T& item) {
        if constexpr (std::is_base_of_v<RandomObject, T>) {
            return item.Weight;
        } else {
            return item ? static_cast<int64_t>(item->Weight) : 0;
        }
    }
};

template <class E>
    requires std::is_enum_v<E>
E RandomHelper::RandomEnum() {
    const auto& members = engine::TypeOf<E>().EnumMembers();
    if (members.empty()) {
        ReportEmpty("RandomEnum");
        return E{};
    }
    return static_cast<E>(members[static_cast<size_t>(Next(0, static_cast<int64_t>(members.size())))].value);
}

template <class T>
std::optional<std::vector<T>> RandomHelper::GetRandomWeight(const std::vector<T>& items, int32_t count) {
    if (count <= 0 || static_cast<size_t>(count) > items.size()) return std::nullopt;
    if (static_cast<size_t>(count) == items.size()) return items;
    int64_t total = 0;
    for (const T& item : items) total += WeightOf(item) + 1;
    std::vector<std::pair<int64_t, size_t>> scored;
    scored.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        scored.emplace_back(WeightOf(items[i]) + 1 + Next(0, total), i);
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<T> result;
    result.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) result.push_back(items[scored[static_cast<size_t>(i)].second]);
    return result;
}

template <class T>
std::vector<T> RandomHelper::RandomGetNum(const std::vector<T>& items, int32_t count, bool /*copy*/) {
    std::vector<T> work = items;
    std::vector<T> result;
    int64_t last = static_cast<int64_t>(work.size()) - 1;
    for (int64_t i = 0; i < count && i < static_cast<int64_t>(items.size()); ++i) {
        const auto j = static_cast<size_t>(Next(0, last + 1));
        result.push_back(work[j]);
        work[j] = work[static_cast<size_t>(last)];
        --last;
    }
    return result;
}

template <class T>
void RandomHelper::Shuffle(std::vector<T>& list) {
    for (size_t p = list.size(); p-- > 1;) {
        const auto j = static_cast<size_t>(Next(0, static_cast<int64_t>(p) + 1));
        using std::swap;
        swap(list[p], list[j]);
    }
}

}  // namespace GameFrame
