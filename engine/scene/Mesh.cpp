/*
 * Builds meshes from primitive shapes or JSON text and guards the vertex, normal, UV, colour and
 * triangle lists they are made of. Both builders fill local lists first and hand them to the
 * setters, vertices before the rest, because the other setters check their input against the
 * current vertex count. A setter that refuses its input logs an error and leaves the mesh as it
 * was. Accepted changes raise version_, so a reader can tell that the data has changed.
 */
#include "engine/scene/Mesh.h"

#include <array>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Appends a quad whose triangles wind clockwise seen from the normal side: (c - a) x (b - a)
// of each triangle a, b, c points along the normal.
void AddQuad(Mesh& /*unused*/, std::vector<Vector3>& v, std::vector<Vector3>& n, std::vector<Vector2>& uv,
             std::vector<int>& t, const Vector3& corner, const Vector3& du, const Vector3& dv, const Vector3& normal) {
    // Indices are offset by the vertices already present, so several shapes can be appended to the
    // same lists.
    int base = static_cast<int>(v.size());
    v.insert(v.end(), {corner, corner + du, corner + du + dv, corner + dv});
    n.insert(n.end(), {normal, normal, normal, normal});
    uv.insert(uv.end(), {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)});
    // Winding chosen so that (du x dv) points along the normal.
    t.insert(t.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    // The order above faces along du x dv, so it is reversed when the normal points the other way.
    // For the Quad primitive, du x dv is +z but the normal is -z, and the triangles become 0, 1, 2
    // and 0, 2, 3.
    if (Vector3::Dot(Vector3::Cross(du, dv), normal) < 0.0f) {
        for (size_t i = t.size() - 6; i < t.size(); i += 3) std::swap(t[i + 1], t[i + 2]);
    }
}

// Each face has its own four corners, 24 vertices and 36 indices in all, since a shared corner
// could hold only one normal. AddQuad reverses the winding of the four side faces, while the top
// and bottom already match their normals.
void BuildCube(Mesh& m, std::vector<Vector3>& v, std::vector<Vector3>& n, std::vector<Vector2>& uv,
               std::vector<int>& t) {
    const float h = 0.5f;
    AddQuad(m, v, n, uv, t, {-h, -h, h}, {0, 0, -1}, {0, 1, 0}, Vector3::left());
    AddQuad(m, v, n, uv, t, {h, -h, -h}, {0, 0, 1}, {0, 1, 0}, Vector3::right());
    AddQuad(m, v, n, uv, t, {-h, -h, -h}, {1, 0, 0}, {0, 0, 1}, Vector3::down());
    AddQuad(m, v, n, uv, t, {-h, h, h}, {1, 0, 0}, {0, 0, -1}, Vector3::up());
    AddQuad(m, v, n, uv, t, {h, -h, h}, {-1, 0, 0}, {0, 1, 0}, Vector3::forward());
    AddQuad(m, v, n, uv, t, {-h, -h, -h}, {1, 0, 0}, {0, 1, 0}, Vector3::back());
}

// A surface of revolution around y: `ring(i)` gives radius and height of ring i.
template <class Ring>
void BuildLathe(int rings, int segments, Ring ring, std::vector<Vector3>& v, std::vector<Vector3>& n,
                std::vector<Vector2>& uv, std::vector<int>& t, bool smoothSphere) {
    // Rings must be given from the lowest y to the highest, as the fixed index pattern below would
    // otherwise face inward. With 16 rings and 24 segments this makes 17 * 25 = 425 vertices and
    // 768 triangles.
    int base = static_cast<int>(v.size());
    for (int i = 0; i <= rings; ++i) {
        float radius, y;
        ring(i, radius, y);
        // The last column repeats the position of the first so that u can run on to 1; sharing the
        // vertices would squeeze the whole texture backwards into the final segment.
        for (int j = 0; j <= segments; ++j) {
            float a = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            Vector3 p(std::cos(a) * radius, y, std::sin(a) * radius);
            v.push_back(p);
            // Normalising the position gives a sphere's normal only because the sphere is centred
            // on the origin. The other case points straight out from the axis, which suits an
            // upright wall.
            n.push_back(smoothSphere ? p.normalized() : Vector3(std::cos(a), 0, std::sin(a)));
            uv.emplace_back(static_cast<float>(j) / segments, static_cast<float>(i) / rings);
        }
    }
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            // a is a vertex on ring i and b the one directly above it on ring i + 1, one row of
            // segments + 1 vertices later.
            int a = base + i * (segments + 1) + j, b = a + segments + 1;
            t.insert(t.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
}

// The rim gets vertices of its own instead of reusing those of the side, because its normals point
// along y while the side's point outward. A cap of 24 segments adds 26 vertices: the centre and 25
// on the rim.
void AddCap(float y, float radius, int segments, bool up, std::vector<Vector3>& v, std::vector<Vector3>& n,
            std::vector<Vector2>& uv, std::vector<int>& t) {
    int center = static_cast<int>(v.size());
    Vector3 normal = up ? Vector3::up() : Vector3::down();
    v.emplace_back(0, y, 0);
    n.push_back(normal);
    uv.emplace_back(0.5f, 0.5f);
    for (int j = 0; j <= segments; ++j) {
        float a = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
        v.emplace_back(std::cos(a) * radius, y, std::sin(a) * radius);
        n.push_back(normal);
        uv.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
    }
    for (int j = 0; j < segments; ++j) {
        int a = center + 1 + j;
        // Angles run from +x towards +z, so centre, a, a + 1 faces up; the lower cap swaps the
        // last two to face down.
        if (up) {
            t.insert(t.end(), {center, a, a + 1});
        } else {
            t.insert(t.end(), {center, a + 1, a});
        }
    }
}

}  // namespace

Ref<Mesh> Mesh::Create(std::string name) {
    auto m = std::make_shared<Mesh>();
    m->SetName(std::move(name));
    return Ref<Mesh>(m);
}

Ref<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    static const char* const kNames[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
    // The names are looked up by the enum's numeric value, so the array must keep the same order
    // as PrimitiveType.
    Ref<Mesh> mesh = Create(kNames[static_cast<int>(type)]);
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;
    switch (type) {
        case PrimitiveType::Cube:
            BuildCube(*mesh, v, n, uv, t);
            break;
        case PrimitiveType::Quad:
            AddQuad(*mesh, v, n, uv, t, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, Vector3::back());
            break;
        case PrimitiveType::Plane: {
            // 10 x 10 cells over 10 x 10 units, as a ground plane.
            const int cells = 10;
            for (int i = 0; i <= cells; ++i) {
                for (int j = 0; j <= cells; ++j) {
                    // x and z both fall as the indices rise, which makes the index pattern below
                    // face up; letting just one of them rise would turn the plane over.
                    v.emplace_back(5.0f - j, 0.0f, 5.0f - i);
                    n.push_back(Vector3::up());
                    uv.emplace_back(static_cast<float>(j) / cells, static_cast<float>(i) / cells);
                }
            }
            for (int i = 0; i < cells; ++i) {
                for (int j = 0; j < cells; ++j) {
                    int a = i * (cells + 1) + j, b = a + cells + 1;
                    t.insert(t.end(), {a, a + 1, b, a + 1, b + 1, b});
                }
            }
            break;
        }
        case PrimitiveType::Sphere:
            BuildLathe(
                16, 24,
                [](int i, float& r, float& y) {
                    // Latitude runs from -90 degrees at i = 0 through the equator at i = 8 to 90
                    // degrees at i = 16. The 16 here must match the ring count passed above.
                    float lat = Mathf::PI * (static_cast<float>(i) / 16.0f - 0.5f);
                    r = 0.5f * std::cos(lat);
                    y = 0.5f * std::sin(lat);
                },
                v, n, uv, t, true);
            break;
        case PrimitiveType::Cylinder:
            BuildLathe(
                1, 24,
                [](int i, float& r, float& y) {
                    r = 0.5f;
                    y = i == 0 ? -1.0f : 1.0f;
                },
                v, n, uv, t, false);
            AddCap(1.0f, 0.5f, 24, true, v, n, uv, t);
            AddCap(-1.0f, 0.5f, 24, false, v, n, uv, t);
            break;
        case PrimitiveType::Capsule:
            // Two half spheres of radius 0.5 joined by a 1-unit tall side.
            BuildLathe(
                17, 24,
                [](int i, float& r, float& y) {
                    // The equator is used twice, as ring 8 at y = -0.5 and ring 9 at y = 0.5, and
                    // the band between them forms the side. That is why there are 17 rings for 16
                    // steps of latitude; the ends reach y = -1 and 1.
                    int k = i <= 8 ? i : i - 1;
                    float lat = Mathf::PI * (static_cast<float>(k) / 16.0f - 0.5f);
                    r = 0.5f * std::cos(lat);
                    y = 0.5f * std::sin(lat) + (i <= 8 ? -0.5f : 0.5f);
                },
                v, n, uv, t, false);
            break;
    }
    // Vertices go in first: on a mesh that is still empty, the other setters would refuse any list
    // that is not empty.
    mesh->SetVertices(std::move(v));
    if (type == PrimitiveType::Capsule) {
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(t));
        // The lathe's horizontal normals do not suit the rounded ends, so n is dropped and the
        // normals come from the faces. This has to follow SetTriangles, which supplies those
        // faces.
        mesh->RecalculateNormals();
    } else {
        mesh->SetNormals(std::move(n));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(t));
    }
    return mesh;
}

// Checks the whole text before creating a mesh, so a failure logs one reason and returns an empty
// Ref, never a half-filled mesh. Keys other than vertices and triangles may be left out.
Ref<Mesh> Mesh::Parse(std::string name, std::string_view json) {
    // Holds name by reference, so it must not be called after name is moved into Create below.
    auto fail = [&name](const std::string& why) {
        Log::Error("Mesh '" + name + "' is not valid: " + why + ".");
        return Ref<Mesh>();
    };
    // With exceptions turned off, malformed text gives a discarded value, which the object test
    // then rejects.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) return fail("the text is not a JSON object");
    // Reads a list of n-number rows; false when the shape is wrong.
    auto rows = [&doc](const char* key, size_t n, std::vector<std::array<float, 4>>& out) {
        auto it = doc.find(key);
        // A missing key counts as an empty list, which is why the caller tests vertices for
        // emptiness separately.
        if (it == doc.end()) return true;
        if (!it->is_array()) return false;
        for (const auto& row : *it) {
            if (!row.is_array() || row.size() != n) return false;
            std::array<float, 4> v{0, 0, 0, 1};
            for (size_t i = 0; i < n; ++i) {
                if (!row[i].is_number()) return false;
                v[i] = row[i].get<float>();
            }
            out.push_back(v);
        }
        return true;
    };
    std::vector<std::array<float, 4>> verts, normals, uv, colors;
    if (!rows("vertices", 3, verts) || verts.empty()) return fail("\"vertices\" must be a list of [x, y, z]");
    if (!rows("normals", 3, normals)) return fail("\"normals\" must be a list of [x, y, z]");
    if (!rows("uv", 2, uv)) return fail("\"uv\" must be a list of [u, v]");
    if (!rows("colors", 4, colors)) return fail("\"colors\" must be a list of [r, g, b, a]");
    auto tri = doc.find("triangles");
    if (tri == doc.end() || !tri->is_array()) return fail("\"triangles\" must be a list of indices");
    std::vector<int> triangles;
    for (const auto& i : *tri) {
        if (!i.is_number_integer()) return fail("\"triangles\" must be a list of indices");
        triangles.push_back(i.get<int>());
    }
    if (triangles.size() % 3 != 0) return fail("the triangle indices are not a multiple of 3");
    for (int i : triangles) {
        if (i < 0 || i >= static_cast<int>(verts.size())) return fail("triangle index " + std::to_string(i) + " has no vertex");
    }
    // An empty list means the attribute is absent; otherwise there must be one row per vertex, so
    // 4 vertices with 3 uv rows fail.
    for (auto* list : {&normals, &uv, &colors}) {
        if (!list->empty() && list->size() != verts.size()) return fail("a per-vertex list has another length than the vertices");
    }
    auto mesh = Create(std::move(name));
    std::vector<Vector3> v;
    for (const auto& r : verts) v.emplace_back(r[0], r[1], r[2]);
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(triangles));
    if (normals.empty()) {
        // Reads the triangles, so it can only run once they are set.
        mesh->RecalculateNormals();
    } else {
        std::vector<Vector3> n;
        for (const auto& r : normals) n.emplace_back(r[0], r[1], r[2]);
        mesh->SetNormals(std::move(n));
    }
    std::vector<Vector2> t;
    for (const auto& r : uv) t.emplace_back(r[0], r[1]);
    mesh->SetUV(std::move(t));
    std::vector<Color> c;
    for (const auto& r : colors) c.emplace_back(r[0], r[1], r[2], r[3]);
    mesh->SetColors(std::move(c));
    return mesh;
}

Ref<Mesh> Mesh::Load(AssetBundle& bundle, std::string_view assetName) {
    auto text = bundle.LoadAsset<TextAsset>(assetName);
    if (!text) {
        Log::Error("Mesh '" + std::string(assetName) + "' is not in bundle '" + bundle.name() + "'.");
        return {};
    }
    return Parse(std::string(assetName), text->text());
}

bool Mesh::CheckPerVertex(size_t size, const char* what) const {
    // Zero is accepted at any vertex count, as an empty list is how a caller removes the
    // attribute.
    if (size == vertices_.size() || size == 0) return true;
    Log::Error("Mesh '" + name() + "': " + std::to_string(size) + " " + what + " for " +
               std::to_string(vertices_.size()) + " vertices; refused.");
    return false;
}

// Lists that still match in length survive, so moving the points of a 4-vertex mesh keeps its 4
// normals, even though they describe the old shape until they are set or recalculated.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // Per-vertex lists of another size no longer fit and are dropped.
    if (normals_.size() != vertices_.size()) normals_.clear();
    if (uv_.size() != vertices_.size()) uv_.clear();
    if (colors_.size() != vertices_.size()) colors_.clear();
    RecalculateBounds();
    ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!CheckPerVertex(normals.size(), "normals")) return;
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    if (!CheckPerVertex(uv.size(), "texture coordinates")) return;
    uv_ = std::move(uv);
    ++version_;
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (!CheckPerVertex(colors.size(), "colours")) return;
    colors_ = std::move(colors);
    ++version_;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh '" + name() + "': " + std::to_string(triangles.size()) +
                   " triangle indices is not a multiple of 3; refused.");
        return;
    }
    // Every index is checked before anything is stored, so one bad index leaves the earlier
    // triangles in place.
    for (int i : triangles) {
        if (i < 0 || i >= vertexCount()) {
            Log::Error("Mesh '" + name() + "': triangle index " + std::to_string(i) + " is outside the " +
                       std::to_string(vertexCount()) + " vertices; refused.");
            return;
        }
    }
    triangles_ = std::move(triangles);
    ++version_;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = Bounds();
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex instead of zero keeps the origin from stretching the box of a
    // mesh that lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& p : vertices_) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    bounds_.SetMinMax(lo, hi);
}

// Gives each vertex the normalised sum of the normals of the faces that use it, so faces sharing a
// vertex are shaded smoothly across it. Vertices at the same position but with different indices
// are not merged.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> sum(vertices_.size(), Vector3::zero());
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Front faces wind clockwise seen from the front, so (c - a) x (b - a) points out of the face.
        Vector3 face = Vector3::Cross(vertices_[c] - vertices_[a], vertices_[b] - vertices_[a]);
        // The cross product is left unnormalised, so its length, twice the triangle's area, acts
        // as the weight: a right triangle with legs of 2 adds a vector of length 4, one with legs
        // of 1 a vector of length 1.
        sum[a] += face;
        sum[b] += face;
        sum[c] += face;
    }
    for (Vector3& s : sum) s = s.normalized();
    normals_ = std::move(sum);
    ++version_;
}

}  // namespace engine
