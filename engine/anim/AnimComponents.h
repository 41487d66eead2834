#pragma once
// AnimComponents: registers Animator and Animation with the component
// registry, so views and scene files can add them by name. Safe to call more than once.
namespace engine {

void RegisterAnimComponents();

}  // namespace engine
