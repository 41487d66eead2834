#pragma once
// Trigger overlap between a sphere and a box without the general convex solver. A trigger only
// needs to know whether the two shapes touch, yet Bullet runs GJK (and EPA once the sphere's
// centre is inside the box) on every such pair each step, which makes a trigger volume over a
// table of balls cost more than the balls' own contacts. Solid pairs keep Bullet's algorithm.
//
//   TriggerContacts triggers(*config);
//   triggers.Install(*dispatcher);
#include <memory>

class btCollisionConfiguration;
class btCollisionDispatcher;
struct btCollisionAlgorithmCreateFunc;

namespace engine::physics {

class TriggerContacts {
public:
    explicit TriggerContacts(btCollisionConfiguration& config);
    ~TriggerContacts();
    TriggerContacts(const TriggerContacts&) = delete;
    TriggerContacts& operator=(const TriggerContacts&) = delete;

    // Registers the sphere-box and box-sphere pair algorithms; the object must outlive the dispatcher's use.
    void Install(btCollisionDispatcher& dispatcher);

private:
    std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> boxSphere_;
};

}  // namespace engine::physics
