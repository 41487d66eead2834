#pragma once
// NoContactCallbacks: marks a behaviour that takes no contact or trigger callbacks (OnCollision*,
// OnTrigger*), such as one sitting on a collider only for its pointer events. The world builds
// no contact reports for an object on account of such a behaviour.
//
//   class PlaneView : public engine::Behaviour, public engine::NoContactCallbacks {
//       void OnMouseOver() override {}
//   };
namespace engine {

class NoContactCallbacks {
public:
    virtual ~NoContactCallbacks() = default;
};

}  // namespace engine
