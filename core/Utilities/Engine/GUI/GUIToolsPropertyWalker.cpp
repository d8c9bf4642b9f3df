// The property walker of GUITools: one row per editable member of a described record.

#include <algorithm>
#include <memory>

#include "core/Utilities/Engine/GUI/GUITools.h"
#include "engine/math/DateTime.h"
#include "engine/meta/Attributes.h"
#include "engine/meta/FieldAttributes.h"

namespace landrix {

namespace {

// A value of the member's type, read from the object; written back only when it changed.
template <class V>
class MemberValue {
public:
    // Reads the member at once, so Get is valid from construction on. The description is kept by
    // reference and the object as a bare pointer, so both must outlive this value.
    MemberValue(const MemberDescription& member, void* object) : _member(member), _object(object) {
        member.Get(object, &_value);
    }
    const V& Get() const { return _value; }
    // An unchanged value returns before Set, so merely drawing a row never writes to the object.
    void Store(V edited) {
        if (GUITools::SameValue(edited, _value)) return;
        _value = std::move(edited);
        // Set receives the address of a separate copy, so _value still holds the edit whatever Set
        // does with the storage it is handed.
        V moved = _value;
        _member.Set(_object, &moved);
    }

private:
    const MemberDescription& _member;
    void* _object;
    V _value{};
};

// Draws a member that has no use for a range: it passes 0 and 0, the same pair DrawNumberMember
// passes when the member has no range attribute.
template <class V>
void DrawTyped(const MemberDescription& member, void* object) {
    MemberValue<V> value(member, object);
    value.Store(GUITools::DrawField<V>(member.Name(), value.Get(), 0.0f, 0.0f, GUITools::LABEL_SIZE));
}

// The limits travel as float for every N, including the 64-bit integers and Decimal.
template <class N>
void DrawNumberMember(const MemberDescription& member, void* object) {
    float min = 0.0f;
    float max = 0.0f;
    if (auto* range = member.GetAttribute<ValueRangeAttribute>()) {
        min = range->MinValue;
        max = range->MaxValue;
    }
    MemberValue<N> value(member, object);
    value.Store(GUITools::DrawField<N>(member.Name(), value.Get(), min, max, GUITools::LABEL_SIZE));
}

template <class V>
void DrawVectorMember(const MemberDescription& member, void* object) {
    MemberValue<V> value(member, object);
    value.Store(GUITools::DrawVectorField<V>(member.Name(), value.Get()));
}

// The enum's C++ type is unknown here, so the value lives in storage made by its description and
// is edited as a 64-bit integer.
void DrawEnumMember(const MemberDescription& member, void* object, const TypeDescription& parentType) {
    const TypeDescription& type = member.Type();
    // A unique_ptr to void has no usable default deleter. Storage from type.New() goes back
    // through type.Delete, on the early return as well.
    auto release = [&type](void* value) { type.Delete(value); };
    std::unique_ptr<void, decltype(release)> value(type.New(), release);
    member.Get(object, value.get());
    const std::int64_t current = type.GetInteger(value.get());
    const std::int64_t picked = GUITools::DrawEnumField(member.Name(), current, member, parentType);
    if (picked == current) return;
    type.SetInteger(value.get(), picked);
    member.Set(object, value.get());
}

// A list of one of the element types the list editor takes, edited in place when the member has
// storage of its own, else as a copy written back when it changed.
template <class E>
bool TryDrawList(const MemberDescription& member, void* object) {
    // The match is on the exact vector type. False means "not mine" and lets DrawListMember try
    // the next element type; true means the row is drawn, whether or not anything changed.
    if (member.Type().Type() != typeid(std::vector<E>)) return false;
    const auto* range = member.GetAttribute<ValueRangeAttribute>();
    const auto* names = member.GetAttribute<MembersNameAttribute>();
    const float min = range ? range->MinValue : 0.0f;
    const float max = range ? range->MaxValue : 0.0f;
    const std::string label = names ? names->Label : std::string();
    // On this path the editor works on the member's own vector, so no Set call follows.
    if (auto* list = static_cast<std::vector<E>*>(member.Address(object))) {
        GUITools::DrawListField<E>(member.Name(), label, *list, min, max, GUITools::SHORT_LABEL_SIZE);
        return true;
    }
    std::vector<E> copy;
    member.Get(object, &copy);
    // The editor changes its argument in place, so the comparison needs a snapshot taken before
    // the call.
    const std::vector<E> before = copy;
    GUITools::DrawListField<E>(member.Name(), label, copy, min, max, GUITools::SHORT_LABEL_SIZE);
    // Sizes must be compared first, because std::equal walks the length of copy and would run past
    // the end of a shorter before. Growing from 3 to 4 elements gives 4 != 3, and the elements are
    // not compared.
    const bool changed = copy.size() != before.size() ||
                         !std::equal(copy.begin(), copy.end(), before.begin(),
                                     [](const E& a, const E& b) { return GUITools::SameValue(a, b); });
    if (changed) member.Set(object, &copy);
    return true;
}

// The fold over || stops at the first element type that matches. If none does, nothing is drawn
// and the row stays empty.
template <class... E>
void DrawListMember(const MemberDescription& member, void* object) {
    (TryDrawList<E>(member, object) || ...);
}

// Chooses the editor by kind first. Kinds without a case fall out of the switch and are told apart
// by exact type below.
void DrawRowContent(const MemberDescription& member, void* object, const TypeDescription& parentType) {
    const TypeDescription& type = member.Type();
    const auto& id = type.Type();
    switch (type.Kind()) {
        case TypeKind::Bool: return DrawTyped<bool>(member, object);
        case TypeKind::String: return DrawTyped<std::string>(member, object);
        case TypeKind::Enum: return DrawEnumMember(member, object, parentType);
        case TypeKind::Int8: return DrawNumberMember<std::int8_t>(member, object);
        case TypeKind::UInt8: return DrawNumberMember<std::uint8_t>(member, object);
        case TypeKind::Int16: return DrawNumberMember<std::int16_t>(member, object);
        case TypeKind::UInt16: return DrawNumberMember<std::uint16_t>(member, object);
        case TypeKind::Int32: return DrawNumberMember<std::int32_t>(member, object);
        case TypeKind::UInt32: return DrawNumberMember<std::uint32_t>(member, object);
        case TypeKind::Int64: return DrawNumberMember<std::int64_t>(member, object);
        case TypeKind::UInt64: return DrawNumberMember<std::uint64_t>(member, object);
        case TypeKind::Float: return DrawNumberMember<float>(member, object);
        case TypeKind::Double: return DrawNumberMember<double>(member, object);
        // Returns without drawing, so a character member gets an empty row.
        case TypeKind::Char: return;
        case TypeKind::List:
            return DrawListMember<std::uint8_t, std::int8_t, std::uint16_t, std::int16_t, std::uint32_t, std::int32_t,
                                  std::uint64_t, std::int64_t, double, float, std::string, Vec2, Vec2Int, Vec3,
                                  Vec3Int, CatalogRef>(member, object);
        default: break;
    }
    if (id == typeid(Decimal)) return DrawNumberMember<Decimal>(member, object);
    if (id == typeid(CatalogRef)) return DrawTyped<CatalogRef>(member, object);
    // Colors have a draw function of their own, so the read, draw and store steps are spelled out
    // here.
    if (id == typeid(Color)) {
        MemberValue<Color> value(member, object);
        return value.Store(GUITools::DrawColorField(member.Name(), value.Get(), GUITools::LABEL_SIZE));
    }
    if (id == typeid(Vec2)) return DrawVectorMember<Vec2>(member, object);
    if (id == typeid(Vec2Int)) return DrawVectorMember<Vec2Int>(member, object);
    if (id == typeid(Vec3)) return DrawVectorMember<Vec3>(member, object);
    if (id == typeid(Vec3Int)) return DrawVectorMember<Vec3Int>(member, object);
    // Date-times, other structures, nested records, dictionaries, pointers: an empty row.
}

}  // namespace

// Draws nothing for a null object. The offset is applied as leading space in each row.
void GUITools::DrawSimpleFields(void* object, const TypeDescription& type, float offset,
                                const std::vector<std::string>& exclude) {
    if (!object) return;
    auto& gui = Gui();
    // Reads and writes use the pointer supplied with each member, not object, while enum rows
    // still receive the type passed in.
    type.ForEachMember(object, [&](const MemberDescription& member, void* declaring) {
        // All filters run before BeginHorizontal, so a skipped member leaves no blank row and each
        // begin keeps its matching end.
        if (!member.IsPublic()) return;
        if (std::find(exclude.begin(), exclude.end(), member.Name()) != exclude.end()) return;
        // A row both reads the value and writes it back, so read-only and write-only members are
        // left out.
        if (!member.CanWrite() || !member.CanRead()) return;
        if (member.GetAttribute<HideInInspectorAttribute>()) return;
        gui.BeginHorizontal();
        gui.Space(offset);
        DrawRowContent(member, declaring, type);
        gui.EndHorizontal();
    });
}

}  // namespace landrix
