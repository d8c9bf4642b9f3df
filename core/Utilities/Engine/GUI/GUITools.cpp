/*
 * Draws the debug widgets through the GUI pass in progress: a widget takes a value, shows it and
 * returns the value after this pass's input. Number fields share one path, in which the value
 * becomes text, EditedText reports whether the text changed, and a parse and a clamp give the
 * result; text that does not parse leaves the old value. Rows, sections and boxes are nested
 * groups, so a begin call needs its matching end within the pass. Fold state of sections is kept
 * in Prefs, that of enum lists in a static map.
 */
#include "core/Utilities/Engine/GUI/GUITools.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "core/Utilities/Engine/Prefs.h"
#include "core/Utilities/Extensions/CatalogRefExtensions.h"
#include "engine/math/ColorUtility.h"
#include "engine/meta/FieldAttributes.h"
#include "engine/ui/Screen.h"

namespace landrix {

namespace {

std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// Optional white space, an optional sign, decimal digits only; out of range does not parse.
template <class I>
bool ParseInteger(std::string_view text, I& out) {
    text = Trim(text);
    // std::from_chars accepts a minus but no plus, so the plus is removed here; without the inner
    // check "+-5" would then read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    I value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the a and fails. The output is written only
    // on success, so callers keep their value otherwise.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

// Invariant float text with "," read as "."; a leading sign, a decimal point and an exponent are
// allowed. Text that gives no finite number does not parse: a NaN or an infinity stored in a
// record could not be written back to its file.
bool ParseFiniteFloat(std::string text, float& out) {
    std::replace(text.begin(), text.end(), ',', '.');
    std::string_view view = Trim(text);
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    if (view.empty()) return false;
    float value = 0.0f;
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value, std::chars_format::general);
    // from_chars also reads "inf" and "nan", which the finite check turns away. Since commas
    // became points, "1,5" gives 1.5 but "1,000.5" becomes "1.000.5", stops at the second point
    // and fails.
    if (error != std::errc() || end != view.data() + view.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

template <class N>
N Clamp(N value, N min, N max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int ColorByte(float channel) {
    // Clamped before the cast, as converting a double outside int's range is undefined. A channel
    // of 0.5 gives 127.5, which rounds to the even 128; 1.2 gives 306 and ends at 255.
    const double scaled = std::nearbyint(static_cast<double>(channel) * 255.0);
    return static_cast<int>(std::clamp(scaled, 0.0, 255.0));
}

}  // namespace

// --- constants and style -------------------------------------------------------------------------

const GuiStyle& GUITools::ButtonStyle() {
    static const GuiStyle style = GuiStyle::Button();
    return style;
}

IGui& GUITools::Gui() {
    auto* gui = IGui::Current();
    if (!gui) throw std::logic_error("GUITools draws only inside a GUI pass");
    return *gui;
}

// --- layout ----------------------------------------------------------------------------------------

void GUITools::BeginSection() { Gui().BeginVertical(GuiStyle::Box()); }

void GUITools::BeginSection(std::string_view title) {
    BeginSection();
    if (!title.empty()) Gui().Label(title);
}

void GUITools::EndSection() { Gui().EndVertical(); }

GUITools::SectionScope::SectionScope() { BeginSection(); }

GUITools::SectionScope::~SectionScope() { EndSection(); }

GUITools::EnabledScope::EnabledScope() : _saved(Gui().Enabled()) {}

GUITools::EnabledScope::~EnabledScope() {
    // Current is asked directly because Gui() throws outside a pass, and a destructor must not
    // throw.
    if (auto* gui = IGui::Current()) gui->SetEnabled(_saved);
}

void GUITools::Separation(Color colour) {
    auto style = GuiStyle::Box();
    style.Margin = GuiMargins{0, 0, 4, 4};
    style.FixedHeight = 1.0f;
    auto& gui = Gui();
    const Color tint = gui.Tint();
    gui.SetTint(colour);
    gui.Box("", style);
    gui.SetTint(tint);
}

bool GUITools::DrawFoldout(std::string_view label, bool value, float offset) {
    auto& gui = Gui();
    gui.BeginHorizontal();
    gui.Space(offset);
    // The arrow is drawn before the toggle takes input, so after a click it still shows the old
    // state until the next pass.
    gui.Label(value ? "▼" : "▶", GuiLayout{.Width = 18.0f});
    const bool open = gui.Toggle(value, label, ButtonStyle());
    gui.EndHorizontal();
    return open;
}

bool GUITools::IsFolded(std::string_view sectionName, Prefs& prefs) { return IsFolded(sectionName, sectionName, prefs); }

bool GUITools::IsFolded(std::string_view sectionName, std::string_view prefsKey, Prefs& prefs) {
    const std::string key = std::string(prefsKey) + "_fold-state";
    const bool stored = prefs.GetBool(key, false);
    const bool open = DrawFoldout(sectionName, stored);
    // Written only on a change, so drawing alone does not alter the prefs. Callers using one key
    // share one open state; the overload without a key uses the title as its key.
    if (open != stored) prefs.SetBool(key, open);
    return open;
}

bool GUITools::IsFolded(int leftSpace, std::string_view sectionName, std::string_view prefsKey, Prefs& prefs) {
    auto& gui = Gui();
    gui.BeginHorizontal();
    gui.Space(static_cast<float>(leftSpace));
    const bool open = IsFolded(sectionName, prefsKey, prefs);
    gui.EndHorizontal();
    return open;
}

Rect GUITools::ResizeGUI(int screenWidth, float botOffset) {
    const Rect safe = Screen::SafeArea();
    const float scale = safe.width / static_cast<float>(screenWidth);
    Gui().SetScale(scale);
    // The safe area's y counts from the bottom and the result's from the top. With a screen 2000
    // high, a safe area of 1080 x 1800 at y 100 and screenWidth 540, the scale is 2, the top is
    // (2000 - 1800 - 100) / 2 = 50 and the height, with botOffset 40, is (1800 - 40) / 2 = 880.
    return Rect(safe.x / scale, (static_cast<float>(Screen::Height()) - safe.height - safe.y) / scale,
                static_cast<float>(screenWidth), (safe.height - botOffset) / scale);
}

std::vector<std::string> GUITools::GetNumericEnum(int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(std::to_string(i));
    return texts;
}

std::string GUITools::DrawDropdownList(const std::string& currentValue, const std::vector<std::string>&) {
    return currentValue;
}

void GUITools::EndChangeCheck(const std::function<void()>&) {}

// --- scalar widgets --------------------------------------------------------------------------------

void GUITools::BeginRow(std::string_view label, int size) {
    auto& gui = Gui();
    gui.BeginHorizontal();
    if (!label.empty()) gui.Label(label, GuiLayout{.Width = static_cast<float>(size)});
}

void GUITools::EndRow() { Gui().EndHorizontal(); }

std::optional<std::string> GUITools::EditedText(std::string_view label, const std::string& shown, int size) {
    BeginRow(label, size);
    std::string text = Gui().TextArea(shown);
    EndRow();
    // Compares texts, not values: a value that its text rounds is not read back unless the user
    // typed, and typing the same text again counts as no edit.
    if (text == shown) return std::nullopt;
    return text;
}

bool GUITools::DrawToggleField(std::string_view label, bool value, int size) {
    BeginRow(label, size);
    const bool result = Gui().Toggle(value, "");
    EndRow();
    return result;
}

std::string GUITools::DrawTextField(std::string_view label, std::string_view value, int size) {
    BeginRow(label, size);
    std::string result = Gui().TextArea(value);
    EndRow();
    return result;
}

std::string GUITools::DrawTextField(std::string_view label, std::string_view value, int areaSize, int size) {
    BeginRow(label, size);
    std::string result = Gui().TextArea(value, GuiLayout{.Width = static_cast<float>(areaSize)});
    EndRow();
    return result;
}

template <class I>
I GUITools::DrawSignedField(std::string_view label, I value, I min, I max, int size) {
    // Typing "12" with a max of 10 gives 10, while "abc" or a number too large for the type gives
    // the old value. A value already outside the range is left alone until it is edited.
    auto edited = EditedText(label, std::to_string(value), size);
    I parsed = value;
    if (!edited || !ParseInteger(*edited, parsed)) return value;
    return Clamp(parsed, min, max);
}

bool GUITools::TryParseInt(std::string_view text, std::int32_t& value) {
    return ParseInteger(text, value);
}

std::int32_t GUITools::DrawIntField(std::string_view label, std::int32_t value, std::int32_t min, std::int32_t max,
                                    int size) {
    return DrawSignedField(label, value, min, max, size);
}

std::int64_t GUITools::DrawLongField(std::string_view label, std::int64_t value, std::int64_t min, std::int64_t max,
                                     int size) {
    return DrawSignedField(label, value, min, max, size);
}

std::uint64_t GUITools::DrawULongField(std::string_view label, std::uint64_t value, std::uint64_t max, int size) {
    auto edited = EditedText(label, std::to_string(value), size);
    if (!edited) return value;
    // A negative number parses as a signed one and clamps to 0.
    std::int64_t negative = 0;
    if (ParseInteger(*edited, negative) && negative < 0) return 0;
    // The unsigned parse takes no minus sign but reads numbers above the signed range, on which
    // the first parse fails. For a 32-bit field, where max is 4294967295, typing 5000000000 gives
    // max.
    std::uint64_t parsed = value;
    if (!ParseInteger(*edited, parsed)) return value;
    return std::min(parsed, max);
}

std::optional<float> GUITools::EditFloat(std::string_view label, float value, float min, float max, int size) {
    auto edited = EditedText(label, fmt::format("{}", value), size);
    float parsed = value;
    if (!edited || !ParseFiniteFloat(*edited, parsed)) return std::nullopt;
    return Clamp(parsed, min, max);
}

float GUITools::DrawFloatField(std::string_view label, float value, float min, float max, int size) {
    return EditFloat(label, value, min, max, size).value_or(value);
}

std::optional<float> GUITools::EditSlider(std::string_view label, float value, float min, float max, int size) {
    auto& gui = Gui();
    BeginRow(label, size);
    const float position = gui.HorizontalSlider(value, min, max);
    std::optional<float> result;
    // Rounding applies only to a moved slider, so a stored 0.123 survives being drawn. A position
    // of 0.125 gives 12.5 hundredths, then 12, so 0.12; 0.375 gives 37.5, then 38, so 0.38.
    if (!SameValue(position, value)) {
        // Two decimals, ties to the even neighbour.
        const float hundredths = position * 100.0f;
        result = static_cast<float>(std::nearbyint(static_cast<double>(hundredths))) / 100.0f;
    }
    gui.Label(fmt::format("[{}]", result.value_or(value)), GuiLayout{.Width = 45.0f});
    EndRow();
    return result;
}

float GUITools::DrawSliderField(std::string_view label, float value, float min, float max, int size) {
    return EditSlider(label, value, min, max, size).value_or(value);
}

Color GUITools::DrawColorField(std::string_view label, Color value, int size) {
    const std::string shown = fmt::format("{:02X}{:02X}{:02X}{:02X}", ColorByte(value.r), ColorByte(value.g),
                                          ColorByte(value.b), ColorByte(value.a));
    auto edited = EditedText(label, shown, size);
    Color32 parsed;
    // Unedited or unreadable text returns the float colour itself, since the text has 256 steps a
    // channel: 0.5 shows as 80 and would come back as 128 / 255, about 0.502.
    if (!edited || !ColorUtility::TryParseHtmlString(*edited, parsed)) return value;
    return Color(parsed.r / 255.0f, parsed.g / 255.0f, parsed.b / 255.0f, parsed.a / 255.0f);
}

CatalogRef GUITools::DrawCatalogRef(std::string_view label, const CatalogRef& value, int size) {
    std::string shown = value.AssetGuid();
    if (!value.SubObjectName().empty()) shown += ":" + value.SubObjectName();
    auto edited = EditedText(label, shown, size);
    if (!edited) return value;
    return CatalogRefExtensions::CreateCatalogRef(*edited);
}

// --- enum field ------------------------------------------------------------------------------------

std::map<const MemberDescription*, bool>& GUITools::EnumFoldouts() {
    // Keyed by the property's address, so all objects showing that property share one open list,
    // and a description must stay at its address while its entry is in use.
    static std::map<const MemberDescription*, bool> foldouts;
    return foldouts;
}

std::map<const MemberDescription*, TypeDescription::EnumPredicate>& GUITools::EnumConditions() {
    static std::map<const MemberDescription*, TypeDescription::EnumPredicate> conditions;
    return conditions;
}

std::int64_t GUITools::DrawEnumField(std::string_view label, std::int64_t value, const MemberDescription& propertyInfo,
                                     const TypeDescription& parentType) {
    static const std::function<bool(std::int64_t)> everyValue = [](std::int64_t) { return true; };
    const std::function<bool(std::int64_t)>* condition = &everyValue;
    if (auto* attribute = propertyInfo.GetAttribute<EnumConditionAttribute>()) {
        auto& conditions = EnumConditions();
        auto stored = conditions.find(&propertyInfo);
        if (stored == conditions.end()) {
            // The predicate is copied into the cache once found; a missing one is searched for
            // again in each pass, and until then all values are listed. The cache key is the
            // property alone, so the first parentType that supplies a predicate decides it.
            if (auto* predicate = parentType.FindPredicate(attribute->MethodName))
                stored = conditions.emplace(&propertyInfo, *predicate).first;
        }
        if (stored != conditions.end()) condition = &stored->second;
    }
    return DrawEnumValue(label, value, propertyInfo, *condition, SHORT_LABEL_SIZE, LABEL_SIZE);
}

std::int64_t GUITools::DrawEnumValue(std::string_view label, std::int64_t value, const MemberDescription& propertyInfo,
                                     const std::function<bool(std::int64_t)>& condition, int size, int labelSize) {
    auto& gui = Gui();
    const TypeDescription& type = propertyInfo.Type();
    gui.BeginHorizontal();
    if (!label.empty()) gui.Label(fmt::format("{}:", label), GuiLayout{.Width = static_cast<float>(labelSize)});
    auto& foldouts = EnumFoldouts();
    // A reference into the map, which dies when the entry is erased below; code after a pick must
    // not read it, so the list goes by the copy in listed.
    bool& open = foldouts.try_emplace(&propertyInfo, false).first->second;
    open = gui.Toggle(open, "...", ButtonStyle(), GuiLayout{.Width = static_cast<float>(EDIT_BUTTON_SIZE)});
    const bool listed = open;
    gui.BeginVertical();
    const auto* named = type.FindEnumValue(value);
    gui.Label(named ? named->Name : std::to_string(value), GuiLayout{.Width = static_cast<float>(size)});
    std::int64_t result = value;
    if (listed) {
        std::vector<const EnumMemberDescription*> members;
        for (const auto& member : type.EnumMembers()) members.push_back(&member);
        std::stable_sort(members.begin(), members.end(),
                         [](auto* a, auto* b) { return a->Value < b->Value; });
        gui.BeginVertical(GuiStyle::Box());
        for (const auto* member : members) {
            if (!condition(member->Value)) continue;
            const bool on = gui.Toggle(member->Value == result, member->Name);
            // Clicking the current value turns its toggle off, which is ignored, so one value
            // stays chosen. After a pick, result holds the new value, so later rows are drawn
            // against it.
            if (on && member->Value != result) {
                // Dropping the entry closes the list, as the next pass creates it again as false.
                foldouts.erase(&propertyInfo);
                result = member->Value;
            }
        }
        gui.EndVertical();
    }
    gui.EndVertical();
    gui.EndHorizontal();
    return result;
}

}  // namespace landrix
