#pragma once
// ShakeTween: shakes a position around where it is when the tween starts and
// brings it back there at the end. The shake visits `vibrato` points per
// second; each leaves in roughly the opposite direction of the last, turned by
// up to `randomness` degrees, scaled per axis by `strength` and, with fadeOut,
// shrinking to nothing by the end. The points come from the engine's Random,
// so a seeded engine shakes the same way every run.
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class ShakeTween : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    ShakeTween(Getter getter, Setter setter, float duration, Vector3 strength, int vibrato, float randomness,
               bool fadeOut);

    // Offsets from the origin, first and last zero; known once the tween has started.
    const std::vector<Vector3>& offsets() const { return offsets_; }
    Vector3 origin() const { return origin_; }

protected:
    bool Startup() override;
    void Render(int loop, double timeInLoop, bool callbacks) override;

private:
    Getter getter_;
    Setter setter_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Vector3 origin_;
    std::vector<Vector3> offsets_;
};

}  // namespace engine
