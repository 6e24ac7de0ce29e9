/*
 * Builds trees of game objects from JSON, copies live trees by turning them into the same JSON and
 * building that, and checks layouts for mistakes. A build has a fixed order: BuildNode creates
 * objects and sets fields before the new tree becomes active, ResolveReferences turns the
 * collected paths into pointers once the whole tree exists, then OnAfterLoad runs and the root
 * gets its active flag. One BuildContext travels through these steps with the pending references,
 * the new components and the place where problems are reported. Documents loaded by path, prefabs
 * included, are parsed once and cached.
 */
#include "engine/layout/Layout.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/AnimationCurve.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"

namespace engine::Layout {
namespace {
using Json = nlohmann::json;

// The key naming a component entry's type ("type" is a common field name).
constexpr const char* kComponentKey = "component";
// The position of a name is the number of its WrapMode: Reader turns "Loop" into 1 and Writer
// indexes the array with the mode, so the order has to match the enum.
const char* const kWrapNames[] = {"Clamp", "Loop", "PingPong", "ClampForever"};

// Digits are gathered into one 32-bit number with red on top. "#FF8000" gives 0xFF8000, then
// 0xFF8000FF once the missing alpha is filled in, which splits into 255, 128, 0, 255. out is
// written after the last digit has passed, so a malformed string leaves the colour as it was.
bool ParseHexColor(const std::string& s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    uint32_t v = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0) return false;
        v = v << 4 | uint32_t(d);
    }
    if (s.size() == 7) v = v << 8 | 0xFF;
    out = Color::Rgba8(uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
    return true;
}

// Everything a build needs to finish: references to resolve and where they are rooted.
struct BuildContext {
    // The document being read, put in front of messages; BuildNode swaps it while it is inside a
    // prefab.
    std::string source;
    std::vector<std::string>* errors = nullptr;  // validation collects, building logs
    struct PendingRef {
        ObjectRef* ref;
        GameObject* holder;  // the object of the component that holds the reference
        GameObject* scope;   // the root of the layout it was written in
    };
    std::vector<PendingRef> refs;
    // Typed references: every one met, with where its path was last written.
    struct PendingSlot {
        RefSlot* slot = nullptr;
        RefListSlot* list = nullptr;
        GameObject* holder = nullptr;
        GameObject* scope = nullptr;
        std::string where;
        bool written = false;
    };
    std::vector<PendingSlot> slots;
    std::map<const void*, size_t> slotIndex;
    // A slot inside a prefab can be visited twice, first from the prefab's file and again from the
    // entry that overrides it. slotIndex maps its address to one record, so it is resolved once.
    // If the prefab writes "/Icon" and the overriding entry leaves the field out, the record keeps
    // the prefab's root as its scope. If the entry writes a path too, its own holder, scope and
    // message text replace the old ones, because the new path is meant from there.
    void NoteSlot(RefSlot* slot, RefListSlot* list, GameObject* holder, GameObject* scope,
                  std::string where, bool written) {
        const void* key = slot ? static_cast<const void*>(slot) : list;
        auto [it, fresh] = slotIndex.emplace(key, slots.size());
        if (fresh) slots.push_back({slot, list, holder, scope, where, false});
        PendingSlot& p = slots[it->second];
        if (written) p = {slot, list, holder, scope, std::move(where), true};
    }
    std::vector<Component*> built;
    std::map<std::string, GameObject*> external;  // clone: references leaving the subtree
    int depth = 0;

    void Problem(const std::string& what) {
        if (errors)
            errors->push_back(source + ": " + what);
        else
            Log::Warning("Layout " + source + ": " + what);
    }
};

// Sets fields from a JSON object and notes the keys it used.
class Reader final : public FieldVisitor {
public:
    // Keeps references to obj and ctx, so both must outlive the reader. holder and scope are just
    // passed along with the references met on the way and may be null, as in CheckNode, where
    // nothing is resolved.
    Reader(const Json& obj, BuildContext& ctx, GameObject* holder, GameObject* scope,
           std::string where)
        : obj_(obj), ctx_(ctx), holder_(holder), scope_(scope), where_(std::move(where)) {}

    // Filled by Take and read by ApplyComponentFields after Reflect; a JSON key missing from this
    // set was asked for by no field.
    std::set<std::string> used;

    void Field(const char* n, bool& v) override { Scalar(n, v); }
    void Field(const char* n, int& v) override { Scalar(n, v); }
    void Field(const char* n, float& v) override { Scalar(n, v); }
    void Field(const char* n, double& v) override { Scalar(n, v); }
    void Field(const char* n, std::string& v) override { Scalar(n, v); }
    void Field(const char* n, Vec2& v) override {
        if (auto* j = Take(n)) {
            if (!Floats(*j, 2, &v.x, &v.y)) Bad(n, "[x, y]");
        }
    }
    void Field(const char* n, Vec3& v) override {
        if (auto* j = Take(n)) {
            float z = v.z;
            // Two numbers set x and y and leave z alone: [1, 2] read into (0, 0, 5) gives (1, 2,
            // 5).
            if (j->is_array() && j->size() == 2 && Floats(*j, 2, &v.x, &v.y)) {
                v.z = z;
            } else if (!Floats(*j, 3, &v.x, &v.y, &v.z)) {
                Bad(n, "[x, y, z]");
            }
        }
    }
    void Field(const char* n, Color& v) override {
        if (auto* j = Take(n)) {
            if (j->is_string()) {
                if (!ParseHexColor(j->get<std::string>(), v)) Bad(n, "#RRGGBB[AA]");
            } else if (j->is_array() && j->size() == 3) {
                // Three numbers leave alpha at its present value.
                if (!Floats(*j, 3, &v.r, &v.g, &v.b)) Bad(n, "[r, g, b(, a)]");
            } else if (!Floats(*j, 4, &v.r, &v.g, &v.b, &v.a)) {
                Bad(n, "[r, g, b(, a)]");
            }
        }
    }
    void Field(const char* n, Rect& v) override {
        if (auto* j = Take(n))
            if (!Floats(*j, 4, &v.x, &v.y, &v.width, &v.height)) Bad(n, "[x, y, width, height]");
    }
    void Field(const char* n, std::vector<int>& v) override { List(n, v); }
    void Field(const char* n, std::vector<float>& v) override { List(n, v); }
    void Field(const char* n, std::vector<std::string>& v) override { List(n, v); }
    void Field(const char* n, std::vector<Vec2>& v) override {
        if (auto* j = Take(n)) {
            if (!j->is_array()) return Bad(n, "a list of [x, y]");
            v.assign(j->size(), {});
            for (size_t i = 0; i < j->size(); ++i)
                if (!Floats((*j)[i], 2, &v[i].x, &v[i].y)) Bad(n, "a list of [x, y]");
        }
    }
    void Field(const char* n, ObjectRef& v) override {
        if (auto* j = Take(n)) {
            if (!j->is_string()) return Bad(n, "an object path");
            v.path = j->get<std::string>();
            v.target = nullptr;
            // The path can't be followed yet, since the object it names may come later in the
            // document; ResolveReferences does it at the end.
            ctx_.refs.push_back({&v, holder_, scope_});
        }
    }
    void Field(const char* n, std::vector<ObjectRef>& v) override {
        if (auto* j = Take(n)) {
            if (!j->is_array()) return Bad(n, "a list of object paths");
            v.assign(j->size(), {});
            for (size_t i = 0; i < j->size(); ++i) {
                if (!(*j)[i].is_string()) {
                    Bad(n, "a list of object paths");
                    continue;
                }
                v[i].path = (*j)[i].get<std::string>();
                ctx_.refs.push_back({&v[i], holder_, scope_});
            }
        }
    }
    void Field(const char* n, RefSlot& v) override {
        auto* j = Take(n);
        if (j && !j->is_string()) return Bad(n, "an object path");
        if (j) v.path = j->get<std::string>();
        // Slots are noted even when the key is absent. Otherwise a required reference that the
        // layout never mentions could not be reported.
        ctx_.NoteSlot(&v, nullptr, holder_, scope_, where_ + "." + n, j != nullptr);
    }
    void Field(const char* n, RefListSlot& v) override {
        auto* j = Take(n);
        if (j && !j->is_array()) return Bad(n, "a list of object paths");
        if (j) {
            v.paths.clear();
            for (auto& e : *j) {
                if (!e.is_string()) {
                    Bad(n, "a list of object paths");
                    // A bad entry is left out and later paths move up, whereas a list of ObjectRef
                    // keeps an empty element in its place.
                    continue;
                }
                v.paths.push_back(e.get<std::string>());
            }
        }
        ctx_.NoteSlot(nullptr, &v, holder_, scope_, where_ + "." + n, j != nullptr);
    }
    void Field(const char* n, AnimationCurve& v) override {
        auto* j = Take(n);
        if (!j) return;
        if (!j->is_object() || !j->contains("keys") || !(*j)["keys"].is_array())
            return Bad(n, "{ \"keys\": [[t, v, in, out], ...] }");
        // Keys are gathered aside, so a bad one returns before the curve is touched. A [t, v] key
        // keeps the tangents a new Keyframe starts with.
        std::vector<Keyframe> keys;
        for (auto& k : (*j)["keys"]) {
            Keyframe key;
            bool ok = k.is_array() && (k.size() == 2 || k.size() == 4);
            if (ok && k.size() == 2) ok = Floats(k, 2, &key.time, &key.value);
            if (ok && k.size() == 4)
                ok = Floats(k, 4, &key.time, &key.value, &key.inTangent, &key.outTangent);
            if (!ok) return Bad(n, "keys of [t, v] or [t, v, in, out]");
            keys.push_back(key);
        }
        // This replaces the whole curve, so wrap modes read before it would be lost.
        v = AnimationCurve(std::move(keys));
        auto wrap = [&](const char* key, WrapMode& mode) {
            if (!j->contains(key)) return;
            // m starts from the current mode, so after an unknown name the same mode is assigned
            // back.
            int m = int(mode);
            if (!EnumValue((*j)[key], m, kWrapNames)) Bad(n, std::string(key) + " wrap mode");
            mode = WrapMode(m);
        };
        wrap("preWrap", v.preWrapMode);
        wrap("postWrap", v.postWrapMode);
    }
    void EnumField(const char* n, int& v, std::span<const char* const> names) override {
        if (auto* j = Take(n))
            if (!EnumValue(*j, v, names)) Bad(n, "one of its names");
    }

private:
    const Json* Take(const char* n) {
        auto it = obj_.find(n);
        if (it == obj_.end()) return nullptr;
        // The key is noted before its value is checked, so a value of the wrong type gives one
        // message and is not reported as an unknown field too.
        used.insert(n);
        return &*it;
    }
    void Bad(const char* n, const std::string& expected) {
        // For where_ "Title.Text" and field "size" the message reads "Title.Text.size: expected a
        // number", with the source in front of it.
        ctx_.Problem(where_ + "." + n + ": expected " + expected);
    }
    template <class T>
    static bool Get(const Json& j, T& out) {
        // Types are checked, not converted: "12" does not fill an int and 1 does not fill a bool.
        // The kinds of number are not told apart, so 2.7 in an int field becomes 2.
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return false;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return false;
        } else {
            if (!j.is_number()) return false;
        }
        out = j.get<T>();
        return true;
    }
    template <class T>
    void Scalar(const char* n, T& v) {
        if (auto* j = Take(n))
            if (!Get(*j, v))
                Bad(n, std::is_same_v<T, bool>          ? "true or false"
                       : std::is_same_v<T, std::string> ? "a string"
                                                        : "a number");
    }
    template <class T>
    void List(const char* n, std::vector<T>& v) {
        auto* j = Take(n);
        if (!j) return;
        if (!j->is_array()) return Bad(n, "a list");
        // The old list is replaced, not merged. An element of the wrong type keeps its default so
        // that the others keep their positions: [1, "x", 3] read as integers gives 1, 0, 3 and one
        // message.
        v.assign(j->size(), T{});
        for (size_t i = 0; i < j->size(); ++i)
            if (!Get((*j)[i], v[i])) Bad(n, "a list of values of one type");
    }
    template <class... F>
    static bool Floats(const Json& j, size_t count, F*... out) {
        // The length is tested before anything is written, which lets Vec3 and Color try one
        // length after another.
        if (!j.is_array() || j.size() != count) return false;
        size_t i = 0;
        // The fold below runs left to right, and i moves on with each successful read. After the
        // first element that is no number, ok stays false and the remaining outputs are not
        // written.
        bool ok = true;
        ((ok = ok && j[i].is_number() && ((*out = j[i++].get<float>()), true)), ...);
        return ok;
    }
    static bool EnumValue(const Json& j, int& v, std::span<const char* const> names) {
        // Clones need this branch, because Writer stores enum fields as integers. A name has to
        // match exactly, including its case.
        if (j.is_number_integer()) {
            v = j.get<int>();
            return true;
        }
        if (!j.is_string()) return false;
        auto s = j.get<std::string>();
        for (size_t i = 0; i < names.size(); ++i)
            if (s == names[i]) {
                v = int(i);
                return true;
            }
        return false;
    }

    const Json& obj_;
    BuildContext& ctx_;
    GameObject* holder_;
    GameObject* scope_;
    std::string where_;
};

// Writes fields to JSON (for clones).
class Writer final : public FieldVisitor {
public:
    // root is the top of the tree being copied, and reference paths are written from there. The
    // build that follows must use the same ctx, because targets outside the tree are held in it.
    Writer(Json& out, const GameObject& root, BuildContext& ctx)
        : out_(out), root_(root), ctx_(ctx) {}
    void Field(const char* n, bool& v) override { out_[n] = v; }
    void Field(const char* n, int& v) override { out_[n] = v; }
    // The library stores a double, which holds a float exactly, so the clone reads back the same
    // value.
    void Field(const char* n, float& v) override { out_[n] = v; }
    void Field(const char* n, double& v) override { out_[n] = v; }
    void Field(const char* n, std::string& v) override { out_[n] = v; }
    void Field(const char* n, Vec2& v) override { out_[n] = {v.x, v.y}; }
    void Field(const char* n, Vec3& v) override { out_[n] = {v.x, v.y, v.z}; }
    void Field(const char* n, Color& v) override { out_[n] = {v.r, v.g, v.b, v.a}; }
    void Field(const char* n, Rect& v) override { out_[n] = {v.x, v.y, v.width, v.height}; }
    void Field(const char* n, std::vector<int>& v) override { out_[n] = v; }
    void Field(const char* n, std::vector<float>& v) override { out_[n] = v; }
    void Field(const char* n, std::vector<std::string>& v) override { out_[n] = v; }
    void Field(const char* n, std::vector<Vec2>& v) override {
        Json a = Json::array();
        for (auto& p : v) a.push_back({p.x, p.y});
        out_[n] = a;
    }
    // The live target is written, not the stored path, so a reference changed since loading is
    // copied as it now stands.
    void Field(const char* n, ObjectRef& v) override { out_[n] = RefPath(v.target); }
    void Field(const char* n, std::vector<ObjectRef>& v) override {
        Json a = Json::array();
        for (auto& r : v) a.push_back(RefPath(r.target));
        out_[n] = a;
    }
    void Field(const char* n, RefSlot& v) override { out_[n] = RefPath(v.Object()); }
    void Field(const char* n, RefListSlot& v) override {
        Json a = Json::array();
        for (size_t i = 0; i < v.size(); ++i) a.push_back(RefPath(v.ObjectAt(i)));
        out_[n] = a;
    }
    void Field(const char* n, AnimationCurve& v) override {
        Json keys = Json::array();
        for (auto& k : v.keys) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
        // Each pair starts with a string, so the library makes an object of this list; the plain
        // number lists above become arrays.
        out_[n] = {{"keys", keys},
                   {"preWrap", kWrapNames[int(v.preWrapMode)]},
                   {"postWrap", kWrapNames[int(v.postWrapMode)]}};
    }
    void EnumField(const char* n, int& v, std::span<const char* const>) override { out_[n] = v; }

private:
    // Gives a target inside the copied tree as a path from the root, so that the reference is
    // looked up in the copy and not in the original. An object Icon under Row under the root
    // becomes "/Row/Icon". A target elsewhere is shared between original and copy.
    std::string RefPath(GameObject* target) {
        // The control character in front sets this marker apart from a path. ResolveReferences
        // uses it to tell a reference that was unset in the original from one a layout forgot to
        // set.
        if (!target) return "\x01none";
        if (target == &root_) return "/";
        if (target->IsChildOf(&root_)) {
            std::string path = target->name();
            for (GameObject* p = target->parent(); p != &root_; p = p->parent())
                path = p->name() + "/" + path;
            return "/" + path;
        }
        // No path from the root reaches this object, so the pointer itself goes into ctx.external
        // under a made-up key. The map's size numbers the keys: the first ends in 0, the next in
        // 1.
        std::string key = "\x01ext" + std::to_string(ctx_.external.size());
        ctx_.external[key] = target;
        return key;
    }
    Json& out_;
    const GameObject& root_;
    BuildContext& ctx_;
};

// std::less<> lets the map be searched with a string_view without building a string.
std::map<std::string, Json, std::less<>>& Cache() {
    static std::map<std::string, Json, std::less<>> cache;
    return cache;
}

// The pointer leads to a map entry, which stays in place when more documents are added, so a
// prefab can be loaded while the layout around it is still being read. It holds until ClearCache.
// Failures are not stored, so the next call tries to load the text again.
const Json* LoadDocument(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return &it->second;
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("Layout not found: " + std::string(path));
        return nullptr;
    }
    // With the last argument false a syntax error gives a discarded value in place of an
    // exception.
    Json doc = Json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Layout " + std::string(path) + " is not a JSON object");
        return nullptr;
    }
    return &cache.emplace(std::string(path), std::move(doc)).first->second;
}

// The component names its fields through Reflect and Reader fills the ones desc contains. Fields
// left out keep their values, which is what lets an entry override a single field of a prefab. The
// search for unknown keys has to follow Reflect, because r.used is empty before it.
void ApplyComponentFields(Component& c, const Json& desc, BuildContext& ctx, GameObject* holder,
                          GameObject* scope, const std::string& where) {
    Reader r(desc, ctx, holder, scope, where);
    c.Reflect(r);
    for (auto& [key, value] : desc.items())
        if (key != kComponentKey && !r.used.contains(key))
            ctx.Problem(where + ": unknown field " + key);
}

void ApplyRect(RectTransform& t, const Json& desc, BuildContext& ctx, GameObject* scope,
               const std::string& where) {
    if (!desc.contains("rect")) return;
    if (!desc["rect"].is_object()) return ctx.Problem(where + ".rect: expected an object");
    ApplyComponentFields(t, desc["rect"], ctx, &t.gameObject(), scope, where + ".rect");
}

GameObject* BuildNode(const Json& desc, GameObject* parent, BuildContext& ctx, GameObject* scope,
                      bool isRoot, bool keepInactive = false);

void BuildComponents(GameObject* go, const Json& desc, BuildContext& ctx, GameObject* scope,
                     const std::string& where) {
    if (!desc.contains("components")) return;
    if (!desc["components"].is_array()) return ctx.Problem(where + ".components: expected a list");
    for (auto& cd : desc["components"]) {
        if (!cd.is_object() || !cd.contains(kComponentKey) || !cd[kComponentKey].is_string()) {
            // A bad entry is reported and skipped; the entries after it are still applied.
            ctx.Problem(where + ": a component entry needs a \"component\" type name");
            continue;
        }
        std::string type = cd[kComponentKey].get<std::string>();
        Component* target = nullptr;
        // On a prefab's root an entry of an existing type overrides that component's fields.
        for (auto& c : go->components())
            if (c->TypeName() == type) target = c.get();
        if (!target) {
            auto made = ComponentFactory::Create(type);
            if (!made) {
                ctx.Problem(where + ": unknown component type " + type);
                continue;
            }
            target = go->AddComponent(std::move(made));
            // Components made here are listed, overridden ones are not, so OnAfterLoad runs once
            // for a prefab's component even when an entry changes its fields.
            ctx.built.push_back(target);
        }
        ApplyComponentFields(*target, cd, ctx, go, scope, where + "." + type);
    }
}

// Makes the object first, empty or from a prefab, then applies rect, components and children. For
// a prefab these steps work on the finished prefab, so the entry's values win and its children
// join the prefab's own. Returns null after reporting when the entry is no JSON object, nests too
// deep or its prefab can't be built; the caller's loop goes on with the next child.
GameObject* BuildNode(const Json& desc, GameObject* parent, BuildContext& ctx, GameObject* scope,
                      bool isRoot, bool keepInactive) {
    static const std::set<std::string> known{"name",       "active",   "rect",
                                             "components", "children", "prefab"};
    if (!desc.is_object()) {
        ctx.Problem("an object entry must be a JSON object");
        return nullptr;
    }
    std::string name = desc.value("name", std::string("GameObject"));
    if (desc.contains("name") && !desc["name"].is_string()) ctx.Problem("name must be a string");
    std::string where = name;
    for (auto& [key, value] : desc.items())
        if (!known.contains(key)) ctx.Problem(where + ": unknown key " + key);
    // depth counts the BuildNode calls now open, and a prefab entry takes two, one for itself and
    // one for the prefab's document. A prefab that contains itself stops at the 33rd open call.
    // Each return from here on has to take the increment back, or later siblings would start too
    // deep.
    if (++ctx.depth > 32) {
        ctx.Problem(where + ": prefabs nest too deep (a cycle?)");
        --ctx.depth;
        return nullptr;
    }

    GameObject* go = nullptr;
    if (desc.contains("prefab")) {
        std::string path = desc["prefab"].is_string() ? desc["prefab"].get<std::string>() : "";
        const Json* doc = LoadDocument(path);
        if (!doc) {
            ctx.Problem(where + ": prefab " + path + " not found");
            --ctx.depth;
            return nullptr;
        }
        // Problems inside the prefab are reported under its own path. The outer name returns
        // before the entry's overrides are applied, since those are written in the outer document.
        std::string saved = std::exchange(ctx.source, path);
        // A prefab at the root of the build stays inactive until the whole build is done.
        go = BuildNode(*doc, parent, ctx, nullptr, false, isRoot || keepInactive);
        ctx.source = saved;
        if (!go) {
            --ctx.depth;
            return nullptr;
        }
        // Without a "name" in the entry the prefab keeps its own; the local name then holds just
        // the default used in messages.
        if (desc.contains("name")) go->SetName(name);
    } else {
        go = GameObject::Create(name, parent);
        // Keeps the object inactive in the hierarchy while its fields are being set. Below a
        // parent that is itself inactive this holds without touching the flag.
        if (!parent || parent->activeInHierarchy()) go->SetActive(false);
    }
    // A null scope marks the top of a layout, which becomes the object that "/..." paths start
    // from. A prefab's document is built with a null scope and so gets its own root, while
    // overrides in the entry that uses it are resolved from the layout holding that entry.
    if (!scope) scope = go;
    ApplyRect(go->transform(), desc, ctx, scope, where);
    BuildComponents(go, desc, ctx, scope, where);
    if (desc.contains("children")) {
        if (!desc["children"].is_array())
            ctx.Problem(where + ".children: expected a list");
        else
            for (auto& child : desc["children"]) BuildNode(child, go, ctx, scope, false);
    }
    // A prefab entry without a boolean "active" takes the flag the object already has, so a nested
    // prefab whose own file says false stays inactive.
    bool active = desc.contains("active") && desc["active"].is_boolean()
                      ? desc["active"].get<bool>()
                      : (desc.contains("prefab") ? go->activeSelf() : true);
    // The inner call for a prefab passes isRoot as false, so the suffix is added once.
    if (isRoot) go->SetName(go->name() + "(Clone)");
    // The root stays inactive until every field and reference is set; others take their flag now.
    if (!isRoot && !keepInactive) go->SetActive(active);
    --ctx.depth;
    return go;
}

// The object `path` names: "/A/B" from the layout's root, "A/B" from the holder, then from the
// root. `missing` tells a path that names nothing from one that was left empty.
GameObject* ResolvePath(const std::string& path, GameObject* holder, GameObject* scope,
                        BuildContext& ctx, bool& missing) {
    missing = false;
    // Keys made up by Writer::RefPath are looked up first, as they name nothing in the tree and
    // would count as missing below. The map is empty when a layout is built from text or a
    // resource.
    if (auto it = ctx.external.find(path); it != ctx.external.end()) return it->second;
    if (path.empty() || path == "\x01none") return nullptr;
    GameObject* target = nullptr;
    if (path[0] == '/') {
        // The slash is dropped: "/A/B" looks for "A/B" below scope.
        target = scope ? scope->FindChild(std::string_view(path).substr(1)) : nullptr;
    } else {
        target = holder ? holder->FindChild(path) : nullptr;
        if (!target && scope) target = scope->FindChild(path);
    }
    missing = target == nullptr;
    return target;
}

// Runs once the whole tree stands, because a path may name an object built after the one that
// holds it. ResolvePath sets missing afresh on each call and the check lambda reads it by
// reference, so check has to come right after the resolve it belongs to.
void ResolveReferences(BuildContext& ctx) {
    bool missing = false;
    for (auto& [ref, holder, scope] : ctx.refs) {
        ref->target = ResolvePath(ref->path, holder, scope, ctx, missing);
        if (ref->path == "\x01none") ref->path.clear();
        if (missing) ctx.Problem("reference to a missing object: " + ref->path);
    }
    for (auto& p : ctx.slots) {
        auto check = [&](const std::string& path, bool bound, const std::string& type) {
            if (missing)
                ctx.Problem(p.where + ": reference to a missing object: " + path);
            else if (!bound)
                ctx.Problem(p.where + ": " + path + " has no " + type);
        };
        if (p.slot) {
            RefSlot& slot = *p.slot;
            GameObject* target = ResolvePath(slot.path, p.holder, p.scope, ctx, missing);
            // The marker of a reference that was unset in the original. It is cleared so that it
            // does not stay behind as a path, and remembered so that the copy does not complain
            // about a required reference.
            bool cloned = slot.path == "\x01none";
            if (cloned) slot.path.clear();
            bool bound = slot.Bind(target);
            check(slot.path, bound, slot.TypeName());
            if (!target && !missing && !cloned && slot.Required())
                ctx.Problem(p.where + ": required reference to a " + slot.TypeName() +
                            " is not set");
        } else {
            RefListSlot& list = *p.list;
            // The targets are built again from paths, in the same order.
            list.Clear();
            for (const std::string& path : list.paths) {
                GameObject* target = ResolvePath(path, p.holder, p.scope, ctx, missing);
                check(path, list.Append(target), list.TypeName());
            }
        }
    }
}

// The order matters: OnAfterLoad may use references, so they are resolved first, and the root is
// activated last, when its components have finished loading. desc is still read after the
// OnAfterLoad calls, so the document has to live until then.
void Finish(GameObject* root, const Json& desc, BuildContext& ctx) {
    ResolveReferences(ctx);
    for (Component* c : ctx.built) c->OnAfterLoad();
    bool active =
        desc.contains("active") && desc["active"].is_boolean() ? desc["active"].get<bool>() : true;
    root->SetActive(active);
}

// Validation walks the same structure without building objects.
void CheckNode(const Json& desc, BuildContext& ctx) {
    static const std::set<std::string> known{"name",       "active",   "rect",
                                             "components", "children", "prefab"};
    if (!desc.is_object()) return ctx.Problem("an object entry must be a JSON object");
    std::string where = desc.value("name", std::string("GameObject"));
    for (auto& [key, value] : desc.items())
        if (!known.contains(key)) ctx.Problem(where + ": unknown key " + key);
    if (desc.contains("prefab")) {
        std::string path = desc["prefab"].is_string() ? desc["prefab"].get<std::string>() : "";
        // Only the prefab's existence is tested here; its content is read in the trial build.
        if (!Resources::Exists(path)) ctx.Problem(where + ": prefab " + path + " not found");
    }
    if (desc.contains("rect")) {
        // The fields are read into a throwaway transform, because Reflect is what knows their
        // names and types. It belongs to no object, hence the null holder and scope.
        RectTransform t;
        if (desc["rect"].is_object())
            ApplyComponentFields(t, desc["rect"], ctx, nullptr, nullptr, where + ".rect");
        else
            ctx.Problem(where + ".rect: expected an object");
    }
    if (desc.contains("components")) {
        if (!desc["components"].is_array()) {
            ctx.Problem(where + ".components: expected a list");
        } else {
            for (auto& cd : desc["components"]) {
                if (!cd.is_object() || !cd.contains(kComponentKey) ||
                    !cd[kComponentKey].is_string()) {
                    ctx.Problem(where + ": a component entry needs a \"component\" type name");
                    continue;
                }
                std::string type = cd[kComponentKey].get<std::string>();
                if (!ComponentFactory::Has(type)) {
                    ctx.Problem(where + ": unknown component type " + type);
                    continue;
                }
                auto c = ComponentFactory::Create(type);
                ApplyComponentFields(*c, cd, ctx, nullptr, nullptr, where + "." + type);
            }
        }
    }
    if (desc.contains("children") && desc["children"].is_array())
        for (auto& child : desc["children"]) CheckNode(child, ctx);
    // Paths are checked by the trial build.
    ctx.refs.clear();
    // The noted slots point into the temporary transform and components above, which are gone by
    // now. slotIndex holds positions in slots, so the two have to be emptied together.
    ctx.slots.clear();
    ctx.slotIndex.clear();
}

// Writes the tree in the form BuildNode reads. Objects that came from prefabs are written out in
// full, with no "prefab" key, so the copy is one layout with a single root and reference paths
// start there. Objects and components already being destroyed are left out.
Json Serialize(const GameObject& go, const GameObject& root, BuildContext& ctx) {
    Json desc;
    desc["name"] = go.name();
    desc["active"] = go.activeSelf();
    Json rect = Json::object();
    Writer rw(rect, root, ctx);
    go.transform().Reflect(rw);
    desc["rect"] = rect;
    Json comps = Json::array();
    // Entry 0 is passed over; the transform's fields have already gone out under "rect".
    for (size_t i = 1; i < go.components().size(); ++i) {
        Component& c = *go.components()[i];
        if (c.IsDestroying()) continue;
        std::string_view type = c.TypeName();
        if (type.empty()) {
            Log::Warning("Clone: " + go.Path() +
                         " has a component of an unregistered type; skipped");
            continue;
        }
        Json cd;
        cd[kComponentKey] = std::string(type);
        // The fields go next to the "component" key in the same object, which is why
        // ApplyComponentFields exempts that key from its search for unknown fields.
        Writer w(cd, root, ctx);
        c.Reflect(w);
        comps.push_back(cd);
    }
    desc["components"] = comps;
    Json children = Json::array();
    for (auto& ch : go.children())
        if (!ch->IsDestroying()) children.push_back(Serialize(*ch, root, ctx));
    desc["children"] = children;
    return desc;
}

GameObject* BuildRoot(const Json& desc, GameObject* parent, BuildContext& ctx) {
    GameObject* root = BuildNode(desc, parent, ctx, nullptr, true);
    if (root) Finish(root, desc, ctx);
    return root;
}
}  // namespace

GameObject* Instantiate(std::string_view resourcePath, GameObject* parent) {
    const Json* doc = LoadDocument(resourcePath);
    if (!doc) return nullptr;
    BuildContext ctx;
    ctx.source = std::string(resourcePath);
    return BuildRoot(*doc, parent, ctx);
}

GameObject* InstantiateText(std::string_view json, GameObject* parent,
                            std::string_view sourceName) {
    Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Layout " + std::string(sourceName) + " is not a JSON object");
        return nullptr;
    }
    BuildContext ctx;
    ctx.source = std::string(sourceName);
    return BuildRoot(doc, parent, ctx);
}

// The whole original is written to JSON before the first new object is made, so parent may lie
// inside the original without the copy copying itself. The same ctx serves both halves, which is
// how references to outside objects reach ResolvePath.
GameObject* Clone(const GameObject& original, GameObject* parent) {
    BuildContext ctx;
    ctx.source = "clone of " + original.Path();
    Json desc = Serialize(original, original, ctx);
    std::string name = original.name();
    GameObject* copy = BuildRoot(desc, parent, ctx);
    if (copy) copy->SetName(name + "(Clone)");
    return copy;
}

bool ValidateText(std::string_view json, std::vector<std::string>& errors,
                  std::string_view sourceName) {
    // The list may already hold messages from other layouts, so success means that it has not
    // grown.
    size_t before = errors.size();
    Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        errors.push_back(std::string(sourceName) + ": not a JSON object");
        return false;
    }
    BuildContext ctx;
    ctx.source = std::string(sourceName);
    ctx.errors = &errors;
    CheckNode(doc, ctx);
    // A well-formed layout is built once, inactive, so its references are resolved and typed
    // as the game would; nothing wakes, and the trial tree is gone before this returns.
    if (errors.size() == before && Engine::Exists()) {
        // The trial gets a context of its own, with no references left over from CheckNode. Finish
        // is not called, since it would run OnAfterLoad and activate the root; ResolveReferences
        // alone adds the messages about missing or wrongly typed targets.
        BuildContext trial;
        trial.source = std::string(sourceName);
        trial.errors = &errors;
        if (GameObject* root = BuildNode(doc, nullptr, trial, nullptr, true)) {
            ResolveReferences(trial);
            DestroyImmediate(root);
        }
    }
    return errors.size() == before;
}

bool Validate(std::string_view resourcePath, std::vector<std::string>& errors) {
    // The text is read here and not taken from Cache(), so a document parsed earlier is not
    // checked in its place.
    auto text = Resources::LoadText(resourcePath);
    if (!text) {
        errors.push_back(std::string(resourcePath) + ": not found");
        return false;
    }
    return ValidateText(*text, errors, resourcePath);
}

// Ends the life of the documents LoadDocument has handed out, so it must not be called during a
// build, for instance from OnAfterLoad. The next Instantiate loads and parses its document again.
void ClearCache() {
    Cache().clear();
}

}  // namespace engine::Layout
