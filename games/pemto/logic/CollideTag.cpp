// The collider tag names of the ball game and their CollideTag members.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "games/pemto/logic/Ball.h"

namespace Proj_pemto::Ball {

namespace {

// Both lookups read this table, so a new tag needs one row here and a larger array size.
constexpr std::array<std::pair<CollideTag, std::string_view>, 6> kNames{{
    {CollideTag::GameController, "GameController"},
    {CollideTag::Player, "Player"},
    {CollideTag::Tag1, "Tag1"},
    {CollideTag::Tag2, "Tag2"},
    {CollideTag::Tag3, "Tag3"},
    {CollideTag::Tag4, "Tag4"},
}};

}  // namespace

// Matching is exact and case-sensitive: "Tag4" is found, "tag4" gives None.
CollideTag CllideTagExpand::GetTag(std::string_view tagText) {
    for (const auto& [tag, name] : kNames) {
        if (tagText == name) return tag;
    }
    return CollideTag::None;
}

// None has no row, so it reaches the fallback text below.
std::string CllideTagExpand::GetTag(CollideTag tag) {
    for (const auto& [member, name] : kNames) {
        if (member == tag) return std::string(name);
    }
    return "None";
}

}  // namespace Proj_pemto::Ball
