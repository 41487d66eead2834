#pragma once
// UIAtlas: the names of the framework's shared sprite atlases.
namespace GameFrame {

struct UIAtlas {
    static constexpr const char* PublickIcon = "PublickIcon";
    static constexpr const char* PublickBg = "PublickBK";
    static constexpr const char* ItemIcon = "ItemIcon";
};

}  // namespace GameFrame
