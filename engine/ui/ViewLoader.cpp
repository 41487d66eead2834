/*
 * Turns a JSON view into a UI object tree in several passes. BuildNode creates the objects and
 * components depth first and queues them in a Build; after that the fields are applied to the
 * queued components, and then outlets and handlers to the queued nodes. Paths are resolved only in
 * these later passes, when the whole tree exists, so a field may refer to a node declared further
 * down. The queues hold raw pointers into the view's JSON, which must stay alive and unmoved until
 * Instantiate returns.
 */
#include "engine/ui/ViewLoader.h"

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/ViewOutlets.h"

namespace engine::UI {

namespace {

struct PendingComponent {
    Ref<Component> component;
    const Json* spec;
    Ref<GameObject> node;
};

struct PendingNode {
    Ref<GameObject> node;
    const Json* spec;
};

// Working state of a single Instantiate call. It keeps the options by reference and so must not
// outlive that call.
struct Build {
    const ViewLoadOptions& options;
    std::string viewName;
    std::vector<PendingComponent> components;
    std::vector<PendingNode> nodes;
    std::vector<std::pair<Ref<GameObject>, bool>> activeFlags;

    void Error(const std::string& what) const { Log::Error("View '" + viewName + "': " + what); }
};

std::string StringOr(const Json& j, const char* key, std::string fallback = {}) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// The setters run in this fixed order whatever the key order in the JSON: anchors and pivot before
// size and position, offsets after those. A missing key leaves the transform's current value.
void ApplyRect(const Json& rect, RectTransform& rt, Build& b) {
    if (!rect.is_object()) return;
    auto v2 = [&](const char* key, void (RectTransform::*set)(const Vector2&)) {
        auto it = rect.find(key);
        if (it == rect.end()) return;
        Vector2 v;
        if (ViewContext::ReadVector2(*it, v)) {
            (rt.*set)(v);
        } else {
            b.Error(std::string("rect '") + key + "' of '" + rt.name() + "' is not [x, y]; ignored.");
        }
    };
    v2("anchorMin", &RectTransform::SetAnchorMin);
    v2("anchorMax", &RectTransform::SetAnchorMax);
    v2("pivot", &RectTransform::SetPivot);
    v2("sizeDelta", &RectTransform::SetSizeDelta);
    v2("anchoredPosition", &RectTransform::SetAnchoredPosition);
    v2("offsetMin", &RectTransform::SetOffsetMin);
    v2("offsetMax", &RectTransform::SetOffsetMax);
    // A scene model's node may sit at depth: the whole local position, after the anchored one.
    if (auto it = rect.find("localPosition"); it != rect.end()) {
        Vector3 p;
        if (ViewContext::ReadVector3(*it, p)) {
            rt.SetLocalPosition(p);
        } else {
            b.Error("rect 'localPosition' of '" + rt.name() + "' is not [x, y, z]; ignored.");
        }
    }
    if (auto it = rect.find("scale"); it != rect.end()) {
        Vector3 s;
        if (ViewContext::ReadVector3(*it, s)) rt.SetLocalScale(s);
    }
    if (auto it = rect.find("rotation"); it != rect.end()) {
        Vector3 e;
        if (ViewContext::ReadVector3(*it, e)) rt.SetLocalEulerAngles(e);
    }
}

// Expects a node that already has its name and parent; the active flag is left to the caller too.
// A parent is queued before its children, so the later passes visit nodes in document order.
void BuildNode(const Json& spec, const Ref<GameObject>& node, Build& b) {
    if (auto it = spec.find("tag"); it != spec.end() && it->is_string()) node->SetTag(it->get<std::string>());
    if (auto it = spec.find("layer"); it != spec.end() && it->is_number_integer()) node->SetLayer(it->get<int>());
    if (auto rt = node->transform().As<RectTransform>(); rt) {
        if (auto it = spec.find("rect"); it != spec.end()) ApplyRect(*it, *rt, b);
    }
    if (auto it = spec.find("components"); it != spec.end() && it->is_array()) {
        for (const Json& c : *it) {
            // An entry that is not an object gets an empty type as well, so the one check below
            // covers both cases.
            std::string type = c.is_object() ? StringOr(c, "type") : std::string();
            if (type.empty()) {
                b.Error("a component of '" + node->name() + "' has no type; skipped.");
                continue;
            }
            if (!ComponentRegistry::IsRegistered(type)) {
                b.Error("unknown component type '" + type + "' on '" + node->name() + "'; skipped.");
                continue;
            }
            // The component is only created here; its fields wait for ApplyComponent, because a
            // reference among them may name a node not built yet.
            Ref<Component> comp = ComponentRegistry::Add(*node, type);
            if (comp) b.components.push_back({comp, &c, node});
        }
    }
    b.nodes.push_back({node, &spec});
    if (auto it = spec.find("children"); it != spec.end() && it->is_array()) {
        for (const Json& child : *it) {
            if (!child.is_object()) {
                b.Error("a child of '" + node->name() + "' is not an object; skipped.");
                continue;
            }
            Ref<GameObject> go = GameObject::CreateUI(StringOr(child, "name", "GameObject"), node->transform());
            auto active = child.find("active");
            // Only a boolean false turns a child off: a missing "active" or a value such as 0
            // counts as true. The flag is stored now and acted on after all fields and handlers
            // are in place.
            b.activeFlags.emplace_back(go, active == child.end() || !active->is_boolean() || active->get<bool>());
            BuildNode(child, go, b);
        }
    }
}

// A ViewBindings property takes precedence over a reflected field of the same name. Only NotFound
// leads on to reflection; a property that rejects the value ends the attempt, so the raw field is
// not written behind its back.
void ApplyField(Component& c, const std::string& key, const Json& value, const ViewContext& ctx, Build& b) {
    auto result = ViewBindings::SetProperty(c, key, value, ctx);
    if (result == ViewBindings::Result::Applied) return;
    std::string where = "'" + key + "' of " + c.name() + "'s component";
    if (result == ViewBindings::Result::Failed) {
        b.Error("field " + where + " has a value it cannot take: " + DumpJson(value) + "; ignored.");
        return;
    }
    const TypeInfo* type = RuntimeTypeOf(c);
    const FieldInfo* field = type ? type->FindField(key) : nullptr;
    if (!field) {
        b.Error("no field " + where + "; ignored.");
        return;
    }
    // The field was looked up on the runtime type, so its address is worked out from the
    // MostDerived pointer and not from the Component base.
    void* obj = const_cast<void*>(MostDerived(&c));
    std::vector<std::string> failed;
    // Read-only is tested first, so the conversion is not run against such a field.
    if (field->IsReadOnly() || !ValueFromJson(field->Value(), value, field->Address(obj), &failed)) {
        b.Error("field " + where + " has a value it cannot take: " + DumpJson(value) + "; ignored.");
    }
}

// Paths in the fields resolve from the node that owns the component. "enabled" is applied after
// the fields, and only to a Behaviour; for other components it has no effect.
void ApplyComponent(const PendingComponent& p, const ViewLoadOptions& options, Build& b) {
    ViewContext ctx(p.node, options.assets);
    const Json& spec = *p.spec;
    if (auto it = spec.find("fields"); it != spec.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) ApplyField(*p.component, key, value, ctx, b);
    }
    if (auto it = spec.find("enabled"); it != spec.end() && it->is_boolean()) {
        if (auto behaviour = p.component.As<Behaviour>()) behaviour->SetEnabled(it->get<bool>());
    }
}

void ApplyOutlets(const PendingNode& n, const ViewLoadOptions& options, Build& b) {
    auto it = n.spec->find("outlets");
    if (it == n.spec->end() || !it->is_array()) return;
    ViewContext ctx(n.node, options.assets);
    // Rows are appended, so any the component already holds come first. An empty "outlets" array
    // still adds the component.
    auto outlets = n.node->GetOrAddComponent<ViewOutlets>();
    for (const Json& row : *it) {
        if (!row.is_object()) continue;
        ViewOutlet outlet{StringOr(row, "name"), StringOr(row, "type"), {}};
        // "asset" wins when a row has both keys. A row whose target is not found is still stored
        // with an empty object, which keeps its name and place in the list.
        if (row.contains("asset")) {
            outlet.object = ctx.Asset(StringOr(row, "kind"), StringOr(row, "asset"));
        } else if (auto obj = row.find("object"); obj != row.end() && obj->is_string()) {
            outlet.object = ctx.Find(obj->get<std::string>());
            if (!outlet.object) {
                b.Error("outlet '" + outlet.name + "' names '" + obj->get<std::string>() + "', which is not in the view.");
            }
        }
        outlets->rows.push_back(std::move(outlet));
    }
}

void ApplyHandlers(const PendingNode& n, const ViewLoadOptions& options, Build& b) {
    auto it = n.spec->find("handlers");
    if (it == n.spec->end() || !it->is_array()) return;
    ViewContext ctx(n.node, options.assets);
    for (const Json& row : *it) {
        if (!row.is_object()) continue;
        std::string path = StringOr(row, "object");
        std::string type = StringOr(row, "component");
        std::string event = StringOr(row, "event");
        std::string name = StringOr(row, "handler");
        // A row without "object" gives the path "", which stands for the declaring node itself.
        Ref<GameObject> target = ctx.Find(path);
        if (!target) {
            b.Error("handler '" + name + "' is bound to '" + path + "', which is not in the view.");
            continue;
        }
        const ViewHandlers::Handler* handler = options.handlers ? options.handlers->Find(name) : nullptr;
        if (!handler) {
            b.Error("no handler named '" + name + "' for " + type + "." + event + " of '" + target->name() + "'.");
            continue;
        }
        bool bound = false;
        for (const auto& c : target->components()) {
            const TypeInfo* ti = RuntimeTypeOf(*c);
            // An empty type accepts any component. Otherwise the full or short name must match the
            // component's own type or, in the walk below, one of its bases, so a row naming a base
            // type also finds a derived component.
            bool typeMatches = type.empty() || (ti && (ti->FullName() == type || ti->Name() == type));
            if (!typeMatches && ti) {
                for (const TypeInfo* base = ti->Base(); base && !typeMatches; base = base->Base()) {
                    typeMatches = base->FullName() == type || base->Name() == type;
                }
            }
            if (!typeMatches) continue;
            // A matching component without this event does not end the search; the next one is
            // tried. The first success does, so a row binds at most once. The handler is passed by
            // value, so the binding has its own copy and not a pointer into the caller's
            // ViewHandlers.
            if (ViewBindings::BindEvent(*c, event, *handler) == ViewBindings::Result::Applied) {
                bound = true;
                break;
            }
        }
        if (!bound) b.Error("'" + target->name() + "' has no " + type + " with an event '" + event + "'.");
    }
}

}  // namespace

Ref<GameObject> ViewLoader::Instantiate(const Json& view, const Ref<Transform>& parent,
                                        const ViewLoadOptions& options) {
    ViewBindings::RegisterBuiltIns();
    if (!view.is_object()) {
        Log::Error("ViewLoader: a view must be a JSON object; nothing was built.");
        return {};
    }
    Build b{options, StringOr(view, "name", "View"), {}, {}, {}};
    Ref<GameObject> root = GameObject::CreateUI(b.viewName, parent);
    // Must precede BuildNode: under an active root, components could wake as they are added,
    // before their fields are set.
    root->SetActive(false);
    BuildNode(view, root, b);
    // Fields go in before any handler is bound, so an event raised by a setter here does not reach
    // the view's handlers.
    for (const auto& p : b.components) {
        if (p.component) ApplyComponent(p, options, b);
    }
    for (const auto& n : b.nodes) {
        ApplyOutlets(n, options, b);
        ApplyHandlers(n, options, b);
    }
    // Done while the root is still inactive, so that switching it on does not first activate
    // children marked false.
    for (const auto& [go, active] : b.activeFlags) {
        if (!active) go->SetActive(false);
    }
    // Comes last because it can wake the tree. The rule is the children's: only a boolean false
    // keeps the root inactive.
    auto active = view.find("active");
    if (active == view.end() || !active->is_boolean() || active->get<bool>()) root->SetActive(true);
    return root;
}

Ref<GameObject> ViewLoader::Instantiate(const nlohmann::json& view, const Ref<Transform>& parent,
                                        const ViewLoadOptions& options) {
    // The converted temporary lives until the call returns, which covers the pointers queued into
    // it.
    return Instantiate(Json(view), parent, options);
}

Ref<GameObject> ViewLoader::InstantiateText(std::string_view json, const Ref<Transform>& parent,
                                            const ViewLoadOptions& options) {
    Json view;
    if (!ParseJson(json, view)) {
        Log::Error("ViewLoader: the view text is not valid JSON; nothing was built.");
        return {};
    }
    return Instantiate(view, parent, options);
}

}  // namespace engine::UI
