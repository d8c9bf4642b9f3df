#pragma once

// GUITools: the widgets the debug menu, its entries, the configuration editor and the inspector
// draw with, through the GUI pass that is running (IGui::Current()). A widget takes the value to
// show and returns the value after this pass's input. A control the user did not edit in this pass
// hands back exactly the value it was given, so drawing a record never changes it: callers write a
// result back only when it differs.
//
// Sections: constants and style; layout; scalar widgets; typed field dispatch; vector field;
// enum field; property walker; list editors; template definitions.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/CatalogRef.h"
#include "engine/gui/IGui.h"
#include "engine/math/Color.h"
#include "engine/math/Decimal.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec3Int.h"
#include "engine/meta/MemberDescription.h"
#include "engine/meta/TypeDescription.h"
#include "engine/meta/TypeOf.h"
#include "engine/meta/TypeRegistry.h"

namespace landrix {

class Prefs;

class GUITools {
public:
    // --- constants and style -------------------------------------------------------------------
    static constexpr int LABEL_SIZE = 210;
    static constexpr int SHORT_LABEL_SIZE = 75;
    static constexpr int LIST_INDEX_SIZE = 25;
    static constexpr int EDIT_BUTTON_SIZE = 23;

    // A copy of the skin's "button" style: toggles drawn in it look like buttons held down while on.
    static const GuiStyle& ButtonStyle();

    // --- layout ----------------------------------------------------------------------------------
    // A vertical group in the skin's "box" style, with a title label unless the title is empty.
    static void BeginSection();
    static void BeginSection(std::string_view title);
    static void EndSection();
    // Ends its section when destroyed.
    class SectionScope {
    public:
        SectionScope();
        ~SectionScope();
        SectionScope(const SectionScope&) = delete;
        SectionScope& operator=(const SectionScope&) = delete;
    };
    static SectionScope BeginSectionScope() { return SectionScope(); }
    // A one-unit line in the colour, 4 units of margin above and below.
    static void Separation(Color colour);
    // A foldout header ("▼" open, "▶" closed, then the label as a toggle); returns the new open state.
    static bool DrawFoldout(std::string_view label, bool value, float offset = 0.0f);
    // A foldout whose open state lives in `prefs` under prefsKey + "_fold-state"; true means open.
    static bool IsFolded(std::string_view sectionName, Prefs& prefs);
    static bool IsFolded(std::string_view sectionName, std::string_view prefsKey, Prefs& prefs);
    static bool IsFolded(int leftSpace, std::string_view sectionName, std::string_view prefsKey, Prefs& prefs);
    // Scales the GUI so that `screenWidth` units span the safe area's width; returns the usable
    // area in GUI units, `botOffset` screen pixels kept free at the bottom.
    static Rect ResizeGUI(int screenWidth, float botOffset = 0.0f);
    // "0", "1", ... up to count - 1.
    static std::vector<std::string> GetNumericEnum(int count);
    // Draws nothing; returns the current value.
    static std::string DrawDropdownList(const std::string& currentValue, const std::vector<std::string>& values);
    static void BeginChangeCheck() {}
    // Does nothing: the action is never called.
    static void EndChangeCheck(const std::function<void()>& onChangeCheck);

    // --- scalar widgets --------------------------------------------------------------------------
    // A row: the label at `size` units (none when the label is empty), then a multi-line text area.
    static std::string DrawTextField(std::string_view label, std::string_view value, int size = LABEL_SIZE);
    static std::string DrawTextField(std::string_view label, std::string_view value, int areaSize, int size);
    // The reference as "guid" or "guid:sub"; edited text is read back as a reference.
    static CatalogRef DrawCatalogRef(std::string_view label, const CatalogRef& value, int size = LABEL_SIZE);
    // The colour as eight hexadecimal digits RRGGBBAA; edited text is read as an HTML colour.
    static Color DrawColorField(std::string_view label, Color value, int size = LABEL_SIZE);
    // Reads typed text as the int fields do: optional white space and sign, decimal digits, in range.
    static bool TryParseInt(std::string_view text, std::int32_t& value);

    // --- typed field dispatch ----------------------------------------------------------------------
    // One labelled row for a value of any supported kind: toggle, text, number (a typed field when
    // min equals max, else a slider keeping two decimals), reference, colour, vector; a record is
    // walked property by property and returned as edited.
    template <class T>
    static T DrawField(std::string_view label, const T& value, float min = 0.0f, float max = 0.0f,
                       int size = LABEL_SIZE);
    // A fresh element for the list editors: "" for text, zero, an empty reference, a new record.
    template <class T>
    static T CreateInstance();

    // --- vector field --------------------------------------------------------------------------------
    // "label:" then one typed field per component ("x", "y", "z"); other types pass unchanged.
    template <class T>
    static T DrawVectorField(std::string_view label, const T& value);

    // --- enum field ----------------------------------------------------------------------------------
    // The current value's name beside a "..." toggle that lists the values the property allows;
    // picking one returns it and closes the list. The property's EnumConditionAttribute names a
    // predicate registered on `parentType` that narrows the list.
    static std::int64_t DrawEnumField(std::string_view label, std::int64_t value, const MemberDescription& propertyInfo,
                                      const TypeDescription& parentType);
    template <class T>
    static T DrawEnumField(std::string_view label, T value, const MemberDescription& propertyInfo,
                           const std::function<bool(T)>& condition, int size = SHORT_LABEL_SIZE,
                           int labelSize = LABEL_SIZE);

    // --- property walker -----------------------------------------------------------------------------
    // One row per public member of the object's run-time type that can be written and is not hidden
    // (own members first, then the base's), each with the widget of its kind; `exclude` names
    // members to leave out. An edited value is written back at once; others are not touched.
    template <class T>
    static void DrawSimpleFields(T& typeObject, const std::vector<std::string>& exclude = {}) {
        DrawSimpleFields(typeObject, 0.0f, exclude);
    }
    template <class T>
    static void DrawSimpleFields(T& typeObject, float offset, const std::vector<std::string>& exclude);
    static void DrawSimpleFields(void* object, const TypeDescription& type, float offset,
                                 const std::vector<std::string>& exclude);

    // --- list editors --------------------------------------------------------------------------------
    template <class T>
    using ListRowDrawer = std::function<T(std::string_view label, const T& value, float min, float max, int size)>;
    // Plain values in place: "-" removes, "▲" / "▼" move, "+" appends CreateInstance<T>().
    template <class T>
    static void DrawListField(std::string_view header, std::string_view label, std::vector<T>& list,
                              float min = 0.0f, float max = 0.0f, int size = SHORT_LABEL_SIZE,
                              ListRowDrawer<T> drawer = {});
    // Records in place: a header row per element ("▲", "▼", "x"), its content below, an add row.
    // A missing list is drawn as an empty one.
    template <class T>
    static void DrawListFieldManaged(std::string_view header, std::string_view addButtonLabel, std::vector<T>* list);
    template <class T>
    static void DrawListFieldManaged(std::string_view header, std::string_view addButtonLabel, std::vector<T>* list,
                                     const std::function<T()>& addToList);
    template <class T>
    static void DrawListFieldManaged(std::string_view header, std::string_view addButtonLabel, std::vector<T>* list,
                                     const std::function<T()>& addToList, const std::function<void(int)>& drawTitle);
    template <class T>
    static void DrawListFieldManaged(std::string_view header, std::string_view addButtonLabel, std::vector<T>* list,
                                     const std::function<T()>& addToList, const std::function<void(int)>& drawTitle,
                                     const std::function<bool(int)>& drawContent);

    // Values compared as stored: floats bit for bit (NaN equals NaN), vectors and colours by
    // component, everything else with ==.
    template <class T>
    static bool SameValue(const T& a, const T& b);

private:
    // Restores the GUI's enabled flag when it goes, also when drawing throws.
    class EnabledScope {
    public:
        EnabledScope();
        ~EnabledScope();
        EnabledScope(const EnabledScope&) = delete;
        EnabledScope& operator=(const EnabledScope&) = delete;
        bool Saved() const { return _saved; }

    private:
        bool _saved;
    };

    static IGui& Gui();
    static void BeginRow(std::string_view label, int size);
    static void EndRow();
    // The text area of a row; the edited text, or nothing when it was not edited in this pass.
    static std::optional<std::string> EditedText(std::string_view label, const std::string& shown, int size);

    template <class I>
    static I DrawSignedField(std::string_view label, I value, I min, I max, int size);
    static bool DrawToggleField(std::string_view label, bool value, int size = LABEL_SIZE);
    static std::int32_t DrawIntField(std::string_view label, std::int32_t value,
                                     std::int32_t min = std::numeric_limits<std::int32_t>::lowest(),
                                     std::int32_t max = std::numeric_limits<std::int32_t>::max(), int size = LABEL_SIZE);
    static std::int64_t DrawLongField(std::string_view label, std::int64_t value,
                                      std::int64_t min = std::numeric_limits<std::int64_t>::lowest(),
                                      std::int64_t max = std::numeric_limits<std::int64_t>::max(), int size = LABEL_SIZE);
    // Unsigned values have their own parse, so values past the signed range show and keep.
    static std::uint64_t DrawULongField(std::string_view label, std::uint64_t value, std::uint64_t max,
                                        int size = LABEL_SIZE);
    // The edited float, or nothing when the text was not edited or does not parse to a finite number.
    static std::optional<float> EditFloat(std::string_view label, float value, float min, float max, int size);
    static float DrawFloatField(std::string_view label, float value,
                                float min = std::numeric_limits<float>::lowest(),
                                float max = std::numeric_limits<float>::max(), int size = LABEL_SIZE);
    // The slider's position rounded to two decimals, or nothing when it was not moved.
    static std::optional<float> EditSlider(std::string_view label, float value, float min, float max, int size);
    static float DrawSliderField(std::string_view label, float value, float min, float max, int size = LABEL_SIZE);

    static std::int64_t DrawEnumValue(std::string_view label, std::int64_t value, const MemberDescription& propertyInfo,
                                      const std::function<bool(std::int64_t)>& condition, int size, int labelSize);

    template <class N>
    static N DrawNumber(std::string_view label, const N& value, float min, float max, int size);
    template <class T>
    static void DrawRecord(T& record);

    static std::map<const MemberDescription*, bool>& EnumFoldouts();
    static std::map<const MemberDescription*, TypeDescription::EnumPredicate>& EnumConditions();
};

// --- template definitions ------------------------------------------------------------------------

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
inline constexpr bool IsGuiVector =
    std::is_same_v<T, Vec2> || std::is_same_v<T, Vec2Int> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec3Int>;

template <class T>
bool SameFloat(T a, T b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

}  // namespace detail

template <class T>
bool GUITools::SameValue(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return detail::SameFloat(a, b);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return detail::SameFloat(a.x, b.x) && detail::SameFloat(a.y, b.y);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return detail::SameFloat(a.x, b.x) && detail::SameFloat(a.y, b.y) && detail::SameFloat(a.z, b.z);
    } else if constexpr (std::is_same_v<T, Color>) {
        return detail::SameFloat(a.r, b.r) && detail::SameFloat(a.g, b.g) && detail::SameFloat(a.b, b.b) &&
               detail::SameFloat(a.a, b.a);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return a == b && a.ToString() == b.ToString();
    } else {
        return a == b;
    }
}

template <class N>
N GUITools::DrawNumber(std::string_view label, const N& value, float min, float max, int size) {
    const bool fieldMode = min == max || (std::isnan(min) && std::isnan(max));
    if (!fieldMode) {
        float shown;
        if constexpr (std::is_same_v<N, Decimal>)
            shown = value.ToSingle();
        else
            shown = static_cast<float>(value);
        auto moved = EditSlider(label, shown, min, max, size);
        if (!moved) return value;
        if constexpr (std::is_integral_v<N>) {
            const double whole = std::trunc(static_cast<double>(*moved));
            if (whole <= static_cast<double>(std::numeric_limits<N>::lowest())) return std::numeric_limits<N>::lowest();
            if (whole >= static_cast<double>(std::numeric_limits<N>::max())) return std::numeric_limits<N>::max();
            return static_cast<N>(whole);
        } else if constexpr (std::is_same_v<N, Decimal>) {
            return Decimal(*moved);
        } else {
            return static_cast<N>(*moved);
        }
    }
    if constexpr (std::is_same_v<N, std::int64_t>) {
        return DrawLongField(label, value, std::numeric_limits<std::int64_t>::lowest(),
                             std::numeric_limits<std::int64_t>::max(), size);
    } else if constexpr (std::is_same_v<N, std::uint64_t> || std::is_same_v<N, std::uint32_t>) {
        return static_cast<N>(DrawULongField(label, value, std::numeric_limits<N>::max(), size));
    } else if constexpr (std::is_integral_v<N>) {
        return static_cast<N>(DrawIntField(label, value, std::numeric_limits<N>::lowest(), std::numeric_limits<N>::max(),
                                           size));
    } else if constexpr (std::is_same_v<N, float>) {
        return DrawFloatField(label, value, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(),
                              size);
    } else if constexpr (std::is_same_v<N, double>) {
        auto edited = EditFloat(label, static_cast<float>(value), -std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::max(), size);
        return edited ? static_cast<double>(*edited) : value;
    } else {
        static_assert(std::is_same_v<N, Decimal>, "DrawNumber: a number type");
        constexpr float decimalLimit = 7.9228162e28f;
        auto edited = EditFloat(label, value.ToSingle(), -decimalLimit, decimalLimit, size);
        if (!edited) return value;
        // The float bounds sit a hair above the decimal range: saturate rather than overflow.
        if (std::fabs(*edited) >= decimalLimit) return *edited < 0 ? Decimal::MinValue : Decimal::MaxValue;
        return Decimal(*edited);
    }
}

template <class T>
void GUITools::DrawRecord(T& record) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (auto* dynamic = TypeRegistry::Find(typeid(record))) {
            DrawSimpleFields(dynamic_cast<void*>(&record), *dynamic, 0.0f, {});
            return;
        }
    }
    DrawSimpleFields(static_cast<void*>(&record), TypeOf<T>(), 0.0f, {});
}

template <class T>
void GUITools::DrawSimpleFields(T& typeObject, float offset, const std::vector<std::string>& exclude) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (auto* dynamic = TypeRegistry::Find(typeid(typeObject))) {
            DrawSimpleFields(dynamic_cast<void*>(&typeObject), *dynamic, offset, exclude);
            return;
        }
    }
    DrawSimpleFields(static_cast<void*>(&typeObject), TypeOf<T>(), offset, exclude);
}

template <class T>
T GUITools::DrawField(std::string_view label, const T& value, float min, float max, int size) {
    if constexpr (std::is_same_v<T, bool>) {
        return DrawToggleField(label, value, size);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return DrawTextField(label, value, size);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Decimal>) {
        return DrawNumber<T>(label, value, min, max, size);
    } else if constexpr (std::is_same_v<T, CatalogRef>) {
        return DrawCatalogRef(label, value, size);
    } else if constexpr (std::is_same_v<T, Color>) {
        return DrawColorField(label, value, LABEL_SIZE);
    } else if constexpr (detail::IsGuiVector<T>) {
        return DrawVectorField(label, value);
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        if (value) DrawRecord(*value);
        return value;
    } else {
        T copy = value;
        DrawRecord(copy);
        return copy;
    }
}

template <class T>
T GUITools::CreateInstance() {
    if constexpr (detail::IsSharedPtr<T>::value)
        return std::make_shared<typename T::element_type>();
    else
        return T{};
}

template <class T>
T GUITools::DrawVectorField(std::string_view label, const T& value) {
    auto& gui = Gui();
    gui.BeginHorizontal();
    if (!label.empty()) gui.Label(fmt::format("{}:", label), GuiLayout{.Width = static_cast<float>(LABEL_SIZE)});
    T result = value;
    if constexpr (detail::IsGuiVector<T>) {
        constexpr int componentLabel = 20;
        result.x = DrawField("x", value.x, 0.0f, 0.0f, componentLabel);
        result.y = DrawField("y", value.y, 0.0f, 0.0f, componentLabel);
        if constexpr (std::is_same_v<T, Vec3> || std::is_same_v<T, Vec3Int>)
            result.z = DrawField("z", value.z, 0.0f, 0.0f, componentLabel);
    }
    gui.EndHorizontal();
    return result;
}

template <class T>
T GUITools::DrawEnumField(std::string_view label, T value, const MemberDescription& propertyInfo,
                          const std::function<bool(T)>& condition, int size, int labelSize) {
    static_assert(std::is_enum_v<T>, "DrawEnumField<T>: T is an enum");
    const auto picked = DrawEnumValue(
        label, static_cast<std::int64_t>(value), propertyInfo,
        [&condition](std::int64_t v) { return condition(static_cast<T>(v)); }, size, labelSize);
    return static_cast<T>(picked);
}

template <class T>
void GUITools::DrawListField(std::string_view header, std::string_view label, std::vector<T>& list, float min,
                             float max, int size, ListRowDrawer<T> drawer) {
    if (!drawer) {
        drawer = [](std::string_view rowLabel, const T& value, float lo, float hi, int width) {
            return DrawField<T>(rowLabel, value, lo, hi, width);
        };
    }
    auto& gui = Gui();
    const GuiLayout button{.Width = static_cast<float>(EDIT_BUTTON_SIZE)};
    BeginSection(header);
    gui.BeginVertical();
    for (std::size_t i = 0; i < list.size();) {
        gui.BeginHorizontal();
        if (gui.Button("-", button)) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            gui.EndHorizontal();
            continue;
        }
        gui.Label(fmt::format("{}:", i + 1), GuiLayout{.Width = static_cast<float>(LIST_INDEX_SIZE)});
        T edited = drawer(label, list[i], min, max, size);
        if (!SameValue(edited, list[i])) list[i] = std::move(edited);
        {
            EnabledScope enabled;
            gui.SetEnabled(enabled.Saved() && i > 0);
            if (gui.Button("▲", button)) std::swap(list[i], list[i - 1]);
            gui.SetEnabled(enabled.Saved() && i + 1 < list.size());
            if (gui.Button("▼", button)) std::swap(list[i], list[i + 1]);
        }
        ++i;
        gui.EndHorizontal();
    }
    if (gui.Button("+", button)) list.push_back(CreateInstance<T>());
    gui.EndVertical();
    EndSection();
}

template <class T>
void GUITools::DrawListFieldManaged(std::string_view header, std::string_view addButtonLabel, std::vector<T>* list) {
    DrawListFieldManaged<T>(header, addButtonLabel, list, [] { return CreateInstance<T>(); });
}

template <class T>
void GUITools::DrawListFieldManaged(std::string_view header, std::string_view addButtonLabel, std::vector<T>* list,
                                    const std::function<T()>& addToList) {
    DrawListFieldManaged<T>(header, addButtonLabel, list, addToList, [](int index) {
        Gui().Label(fmt::format("{}:", index + 1), GuiLayout{.Width = static_cast<float>(LIST_INDEX_SIZE)});
    });
}

template <class T>
void GUITools::DrawListFieldManaged(std::string_view header, std::string_view addButtonLabel, std::vector<T>* list,
                                    const std::function<T()>& addToList, const std::function<void(int)>& drawTitle) {
    std::vector<T>* items = list;
    DrawListFieldManaged<T>(header, addButtonLabel, list, addToList, drawTitle, [items](int index) {
        auto& element = (*items)[static_cast<std::size_t>(index)];
        if constexpr (detail::IsSharedPtr<T>::value) {
            if (element) DrawSimpleFields(*element);
        } else {
            DrawSimpleFields(element);
        }
        return true;
    });
}

template <class T>
void GUITools::DrawListFieldManaged(std::string_view header, std::string_view addButtonLabel, std::vector<T>* list,
                                    const std::function<T()>& addToList, const std::function<void(int)>& drawTitle,
                                    const std::function<bool(int)>& drawContent) {
    auto& gui = Gui();
    const GuiLayout button{.Width = 19.0f};
    std::vector<T> missing;
    auto& items = list ? *list : missing;
    BeginSection(header);
    {
        EnabledScope enabled;
        for (std::size_t i = 0; i < items.size(); ++i) {
            gui.BeginHorizontal();
            if (drawTitle) drawTitle(static_cast<int>(i));
            gui.SetEnabled(i != 0);
            if (gui.Button("▲", button)) {
                std::swap(items[i - 1], items[i]);
                gui.EndHorizontal();
                break;
            }
            gui.SetEnabled(i + 1 < items.size());
            if (gui.Button("▼", button)) {
                std::swap(items[i], items[i + 1]);
                gui.EndHorizontal();
                break;
            }
            gui.SetEnabled(true);
            if (gui.Button("x", button)) {
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
                gui.EndHorizontal();
                break;
            }
            gui.EndHorizontal();
            if (drawContent && drawContent(static_cast<int>(i)) && i + 1 != items.size()) {
                gui.Box("", GuiStyle::Box(), GuiLayout{.MinHeight = 7.0f, .MaxHeight = 7.0f, .ExpandWidth = true});
            }
        }
    }
    gui.BeginHorizontal();
    gui.Label(addButtonLabel);
    if (gui.Button("+", button)) items.push_back(addToList());
    gui.EndHorizontal();
    EndSection();
}

}  // namespace landrix
