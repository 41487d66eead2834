/*
 * Teaches the view loader to fill the plane's parts from a map model's JSON: way points, collider
 * box and engine sound. Each property has a small reader that returns false when its value cannot
 * be read. The two path properties share one reader for lists of object paths.
 */
#include "games/gearloft/world/plane/PlaneModelBindings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/JsonValue.h"
#include "engine/ui/ViewBindings.h"
#include "games/gearloft/world/plane/PlaneManager.h"

namespace Proj_Gearloft {
namespace {

using engine::Json;
using engine::UI::ViewBindings;
using engine::UI::ViewContext;

// A list of object paths below the path's node, each taken as its transform.
bool ReadWayPoints(const Json& v, const ViewContext& ctx, std::vector<engine::Ref<engine::Transform>>& out) {
    if (!v.is_array()) return false;
    // Points are gathered aside and moved over only when all of them resolve. If the second of
    // three entries fails, the result is false and the path keeps its former points.
    std::vector<engine::Ref<engine::Transform>> points;
    for (const Json& entry : v) {
        engine::Ref<engine::Transform> t;
        if (!ctx.ReadRef(entry, t) || !t) return false;
        points.push_back(t);
    }
    out = std::move(points);
    return true;
}

}  // namespace

void RegisterPlaneModelBindings() {
    // A second call returns here, so nothing is registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    engine::ComponentRegistry::Register<engine::AudioSource>("engine.AudioSource");
    ViewBindings::RegisterProperty<MovePath>("moveInPath", [](MovePath& path, const Json& v, const ViewContext& ctx) {
        return ReadWayPoints(v, ctx, path.moveInPath);
    });
    ViewBindings::RegisterProperty<MovePath>("moveOutPath", [](MovePath& path, const Json& v, const ViewContext& ctx) {
        return ReadWayPoints(v, ctx, path.moveOutPath);
    });
    ViewBindings::RegisterProperty<engine::BoxCollider>("size", [](engine::BoxCollider& box, const Json& v, const ViewContext&) {
        return ViewContext::ReadVector3(v, box.size);
    });
    ViewBindings::RegisterProperty<engine::BoxCollider>("center", [](engine::BoxCollider& box, const Json& v, const ViewContext&) {
        return ViewContext::ReadVector3(v, box.center);
    });
    ViewBindings::RegisterProperty<engine::AudioSource>("clip", [](engine::AudioSource& source, const Json& v, const ViewContext& ctx) {
        // The source keeps its clip unless the new one could be read.
        engine::Ref<engine::AudioClip> clip;
        if (!ctx.ReadAsset(v, "AudioClip", clip)) return false;
        source.SetClip(clip);
        return true;
    });
}

}  // namespace Proj_Gearloft
