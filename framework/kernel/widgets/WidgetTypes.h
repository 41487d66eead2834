#pragma once
// WidgetTypes: registers the scene pieces of this folder (the frame-rate quality check, the
// physics rate and the release switch) as components, so views and scene data can name them.
// Called by the game root before anything is built; repeated calls do nothing.
namespace GameFrame {

class WidgetTypes {
public:
    WidgetTypes() = delete;
    static void Register();
};

}  // namespace GameFrame
