#pragma once
// DataType: the kind names of the framework JSON; they also label parse-tree nodes.
#include <string_view>

namespace GameFrame {

struct DataType {
    static constexpr std::string_view NUMBER = "number";
    static constexpr std::string_view STRING = "string";
    static constexpr std::string_view BOOL = "bool";
    static constexpr std::string_view ARRAY = "array";
    static constexpr std::string_view DICTIONARY = "dictionary";
    static constexpr std::string_view OBJECT = "object";
    static constexpr std::string_view OTHER = "other";
};

}  // namespace GameFrame
