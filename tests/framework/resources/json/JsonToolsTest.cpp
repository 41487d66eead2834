#include <gtest/gtest.h>

#include "framework/resources/json/JsonTools.h"
#include "tests/framework/resources/json/JsonTestTypes.h"

namespace GameFrame {
namespace {

TEST(JsonTools, ClassifiesReflectedTypes) {
    using engine::ValueInfoOf;
    const struct {
        const engine::ValueInfo& type;
        std::string_view kind;
    } cases[] = {
        {ValueInfoOf<int32_t>(), "number"},
        {ValueInfoOf<int64_t>(), "number"},
        {ValueInfoOf<float>(), "number"},
        {ValueInfoOf<double>(), "number"},
        {ValueInfoOf<std::string>(), "string"},
        {ValueInfoOf<engine::BigInteger>(), "string"},
        {ValueInfoOf<bool>(), "bool"},
        {ValueInfoOf<std::vector<std::string>>(), "array"},
        {ValueInfoOf<std::map<int32_t, std::string>>(), "dictionary"},
        {ValueInfoOf<testing::Slot>(), "object"},
        {ValueInfoOf<testing::Quality>(), "object"},
        {ValueInfoOf<std::optional<int32_t>>(), "number"},
        {ValueInfoOf<int16_t>(), "number"},
        {ValueInfoOf<uint64_t>(), "number"},
        {ValueInfoOf<char>(), "other"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.TypeName());
        EXPECT_EQ(JsonTools::GetDataType(c.type), c.kind);
    }
}

}  // namespace
}  // namespace GameFrame
