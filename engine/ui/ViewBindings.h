#pragma once
// ViewBindings: what a view file may say about a component beyond its
// reflected fields: properties set through accessors (colours, vectors,
// sprites, references to other objects of the view) and events that named
// handlers can be bound to. The toolkit registers its own components on
// first use; game code registers its components the same way.
//
//   ViewBindings::RegisterProperty<Image>("sprite", [](Image& img, const Json& v, const ViewContext& ctx) {
//       return ctx.ResolveAsset<Sprite>("Sprite", v, [&](auto s) { img.SetSprite(s); });
//   });
//   ViewBindings::RegisterEvent<Button>("onClick", [](Button& b, ViewHandlers::Handler h) {
//       b.onClick += [h] { h({}); };
//   });
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Json.h"
#include "engine/ui/ViewHandlers.h"

namespace engine::UI {

// What a property setter may consult while a view is built.
class ViewContext {
public:
    using AssetResolver = std::function<Ref<Object>(std::string_view kind, std::string_view name)>;

    ViewContext(Ref<GameObject> root, AssetResolver assets) : root_(std::move(root)), assets_(std::move(assets)) {}

    // An object by path below the declaring node ("" or "." is the node itself; leading "../"
    // steps go up to its parent).
    Ref<GameObject> Find(std::string_view path) const;
    // An asset by kind ("Sprite", "Texture2D", "Material", "Font") and name; empty without a resolver.
    Ref<Object> Asset(std::string_view kind, std::string_view name) const;

    // Value readers: false (nothing written) when the JSON has another shape.
    static bool ReadColor(const Json& v, Color& out);      // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a?]
    static bool ReadVector2(const Json& v, Vector2& out);  // [x, y]
    static bool ReadVector3(const Json& v, Vector3& out);  // [x, y, z]
    static bool ReadVector2List(const Json& v, std::vector<Vector2>& out);  // [[x, y], ...]
    static bool ReadVector4(const Json& v, Vector4& out);  // [x, y, z, w]
    static bool ReadRect(const Json& v, Rect& out);        // [x, y, width, height]

    // A component of type T on the object at the path (a JSON string); empty ref for null.
    template <class T>
    bool ReadRef(const Json& v, Ref<T>& out) const {
        std::optional<std::string> path;
        if (!ReadName(v, path)) return false;
        if (!path) {
            out = {};
            return true;
        }
        Ref<GameObject> go = Find(*path);
        if (!go) return false;
        if constexpr (std::is_same_v<T, GameObject>) {
            out = go;
            return true;
        } else {
            out = go->GetComponent<T>();
            return static_cast<bool>(out);
        }
    }
    // An asset of type T named by a JSON string; empty ref for null.
    template <class T>
    bool ReadAsset(const Json& v, std::string_view kind, Ref<T>& out) const {
        std::optional<std::string> name;
        if (!ReadName(v, name)) return false;
        if (!name) {
            out = {};
            return true;
        }
        out = Asset(kind, *name).template As<T>();
        return static_cast<bool>(out);
    }

private:
    // A JSON string into `name`, null as no name; false (nothing written) for anything else.
    static bool ReadName(const Json& v, std::optional<std::string>& name);

    Ref<GameObject> root_;
    AssetResolver assets_;
};

class ViewBindings {
public:
    ViewBindings() = delete;

    using PropertySetter = std::function<bool(Component&, const Json&, const ViewContext&)>;
    using EventBinder = std::function<bool(Component&, ViewHandlers::Handler)>;

    // A setter for components of type T (and types derived from it).
    template <class T>
    static void RegisterProperty(std::string name, std::function<bool(T&, const Json&, const ViewContext&)> set) {
        AddProperty(std::move(name), [set](Component& c, const Json& v, const ViewContext& ctx) {
            auto* t = dynamic_cast<T*>(&c);
            return t ? set(*t, v, ctx) : false;
        }, [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
    }
    template <class T>
    static void RegisterEvent(std::string name, std::function<void(T&, ViewHandlers::Handler)> bind) {
        AddEvent(std::move(name), [bind](Component& c, ViewHandlers::Handler h) {
            auto* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            bind(*t, std::move(h));
            return true;
        }, [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
    }

    // Results: Applied, NotFound (no such property for this component), Failed (bad value).
    enum class Result { Applied, NotFound, Failed };
    static Result SetProperty(Component& c, std::string_view name, const Json& value, const ViewContext& ctx);
    static Result BindEvent(Component& c, std::string_view name, ViewHandlers::Handler handler);

    // Registers the toolkit's components with ComponentRegistry and their properties and events here. Idempotent.
    static void RegisterBuiltIns();

private:
    using Matcher = bool (*)(Component&);
    static void AddProperty(std::string name, PropertySetter set, Matcher matches);
    static void AddEvent(std::string name, EventBinder bind, Matcher matches);
};

}  // namespace engine::UI
