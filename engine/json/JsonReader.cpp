// The reading half of Json: populate, read and try-populate through descriptions.
//
// Sections: path and error bookkeeping; scalars; enums; records and members; containers;
// polymorphic pointers; entry points.

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonConverters.h"
#include "engine/meta/Attributes.h"

namespace landrix {
namespace {

// Walks a JSON document and a type description side by side and stores what fits into raw object
// memory. ReadInPlace is the way in; ReadValue dispatches on the kind, and records, containers and
// pointers call back into it for their parts. Bad data is added to _report and reading goes on
// with the next member or element, so one pass can collect several errors. A type without a JSON
// form is a std::logic_error instead and ends the pass.
class Reader {
public:
    explicit Reader(const JsonReadOptions& options) : _options(options) {}

    JsonReport TakeReport() { return std::move(_report); }

    // A record, or a converter's value, read into the object itself (never replaced).
    void ReadInPlace(const TypeDescription& type, void* object, const JsonValue& json) {
        if (const auto* converter = ConverterOf(type)) {
            Convert(*converter, object, json);
        } else if (type.Kind() == TypeKind::Record) {
            // Not through ReadValue: that leads to ReadNestedRecord, which under
            // ObjectCreation::Replace may read into a fresh value and assign it over this one.
            ReadRecord(type, object, json);
        } else {
            ReadValue(type, object, json);
        }
    }

private:
    // --- path and error bookkeeping ------------------------------------------------------

    struct Segment {
        enum class Kind { Member, Index, Key } kind;
        std::string_view name;
        std::size_t index;
    };

    // Keeps _path in step with the recursion. The segment is removed on return, continue and
    // exception alike, so PathText names the value being read whenever Fail is called.
    class Step {
    public:
        Step(Reader& reader, Segment segment) : _reader(reader) { _reader._path.push_back(segment); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step() { _reader._path.pop_back(); }

    private:
        Reader& _reader;
    };

    // Counts the open records, lists and dictionaries. The count is raised before TooDeep is
    // asked, so exactly Json::MaxDepth levels are accepted and the next one fails. A document
    // built in code has not passed the parser's depth check, so the limit is needed here too.
    class Nesting {
    public:
        explicit Nesting(Reader& reader) : _reader(reader) { ++_reader._depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        ~Nesting() { --_reader._depth; }
        bool TooDeep() const { return _reader._depth > Json::MaxDepth; }

    private:
        Reader& _reader;
    };

    // Member Items, index 2 and member Price give Items[2].Price; key k inside member Prices gives
    // Prices["k"]. The dot is left out when a member comes first.
    std::string PathText() const {
        std::string text;
        for (const auto& segment : _path) {
            switch (segment.kind) {
                case Segment::Kind::Member:
                    if (!text.empty()) text += '.';
                    text += segment.name;
                    break;
                case Segment::Kind::Index:
                    text += "[" + std::to_string(segment.index) + "]";
                    break;
                case Segment::Kind::Key:
                    text += "[\"";
                    text += segment.name;
                    text += "\"]";
                    break;
            }
        }
        return text;
    }

    void Fail(std::string reason) { _report.Add(JsonError(PathText(), std::move(reason))); }
    // Callers compare this count before and after a nested read instead of asking whether the
    // report is empty, because earlier siblings may already have failed.
    std::size_t ErrorCount() const { return _report.Errors().size(); }

    static const JsonConverter* ConverterOf(const TypeDescription& type) {
        if (type.Kind() != TypeKind::Record && type.Kind() != TypeKind::Opaque) return nullptr;
        return JsonConverters::Find(type);
    }

    // Hands over the node itself, not a copy, because JsonNumberText::Of finds a number's text by
    // the node's address. What the converter throws becomes an error at the current path, so
    // reading can go on with the next value.
    void Convert(const JsonConverter& converter, void* object, const JsonValue& json) {
        try {
            converter.Read(json, object);
        } catch (const JsonError& error) {
            // Reason() and not what(), which may already start with a path, while Fail puts the
            // reader's own in front. This handler must come before the next one, since a JsonError
            // is also a std::exception.
            Fail(error.Reason());
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    // --- scalars ---------------------------------------------------------------------------

    // The JSON number as an integer: false (after reporting) when it is no whole number.
    bool WholeNumber(const JsonValue& json, bool& negative, std::int64_t& low, std::uint64_t& high) {
        // Asked first because the library counts unsigned numbers as integers too, and values
        // above 9223372036854775807 would not survive the signed branch.
        if (json.is_number_unsigned()) {
            negative = false;
            high = json.get<std::uint64_t>();
            return true;
        }
        if (json.is_number_integer()) {
            low = json.get<std::int64_t>();
            // The sign decides which output counts: low for negative values, high for all others.
            // So -5 is passed on in low, and 5 held as a signed number in high.
            negative = low < 0;
            high = static_cast<std::uint64_t>(low);
            return true;
        }
        if (json.is_number_float()) {
            const double value = json.get<double>();
            // A number such as 3.0 or 1e3 is a double in the document yet whole, so it is
            // accepted; 3.5 is not.
            if (!std::isfinite(value) || std::trunc(value) != value) {
                Fail("expected an integer");
                return false;
            }
            // The bounds are -2^63 and 2^64, both exact as doubles. The upper one is itself
            // excluded, because casting a double outside the target's range is undefined.
            if (value < -9223372036854775808.0 || value >= 18446744073709551616.0) {
                Fail(json.dump() + " is out of range");
                return false;
            }
            negative = value < 0;
            if (negative)
                low = static_cast<std::int64_t>(value);
            else
                high = static_cast<std::uint64_t>(value);
            return true;
        }
        Fail("expected a number");
        return false;
    }

    // A negative value never fits an unsigned I. For int8_t, -128 passes and -129 fails; for
    // uint8_t, 255 passes and 256 fails. Non-negative values are compared as unsigned, so no sign
    // conversion can distort them.
    template <class I>
    bool Fits(bool negative, std::int64_t low, std::uint64_t high) {
        if (negative)
            return std::is_signed_v<I> && low >= static_cast<std::int64_t>(std::numeric_limits<I>::min());
        return high <= static_cast<std::uint64_t>(std::numeric_limits<I>::max());
    }

    template <class I>
    bool Store(void* target, bool negative, std::int64_t low, std::uint64_t high, const JsonValue& json,
               TypeKind kind) {
        if (!Fits<I>(negative, low, high)) {
            Fail(json.dump() + " is out of range for " + std::string(KindName(kind)));
            return false;
        }
        const I value = negative ? static_cast<I>(low) : static_cast<I>(high);
        // Writes exactly sizeof(I) bytes. The storage may be wider: EnumFromNumber passes a 64-bit
        // variable whatever the kind, and Widen later reads the same first bytes back.
        std::memcpy(target, &value, sizeof(I));
        return true;
    }

    // Reads an integer of `kind` into `target` (storage of that width).
    bool ReadInteger(TypeKind kind, void* target, const JsonValue& json) {
        bool negative = false;
        std::int64_t low = 0;
        std::uint64_t high = 0;
        if (!WholeNumber(json, negative, low, high)) return false;
        switch (kind) {
            case TypeKind::Int8:
                return Store<std::int8_t>(target, negative, low, high, json, kind);
            case TypeKind::UInt8:
                return Store<std::uint8_t>(target, negative, low, high, json, kind);
            case TypeKind::Int16:
                return Store<std::int16_t>(target, negative, low, high, json, kind);
            case TypeKind::UInt16:
                return Store<std::uint16_t>(target, negative, low, high, json, kind);
            case TypeKind::Int32:
                return Store<std::int32_t>(target, negative, low, high, json, kind);
            case TypeKind::UInt32:
                return Store<std::uint32_t>(target, negative, low, high, json, kind);
            case TypeKind::Int64:
                return Store<std::int64_t>(target, negative, low, high, json, kind);
            default:
                return Store<std::uint64_t>(target, negative, low, high, json, kind);
        }
    }

    // Numbers, and the texts non-finite values are written as.
    bool ReadDouble(const JsonValue& json, double& value) {
        if (json.is_number()) {
            value = json.get<double>();
            return true;
        }
        if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            if (text == "NaN")
                value = std::numeric_limits<double>::quiet_NaN();
            else if (text == "Infinity")
                value = std::numeric_limits<double>::infinity();
            else if (text == "-Infinity")
                value = -std::numeric_limits<double>::infinity();
            else
                return Fail("expected a number"), false;
            return true;
        }
        Fail("expected a number");
        return false;
    }

    void ReadFloat(float* target, const JsonValue& json) {
        double value = 0;
        if (!ReadDouble(json, value)) return;
        // Round to nearest as a float conversion does: up to half a step past the largest float
        // still rounds to it, beyond is infinity (the plain cast of such values is undefined).
        constexpr double overflow = 3.4028235677973366e38;
        // For example, 3.4028235e38 lies above FLT_MAX but below the limit and becomes FLT_MAX,
        // while 3.5e38 becomes infinity; copysign puts the sign back. NaN and the infinities take
        // the plain cast, which is defined for them.
        const double magnitude = std::fabs(value);
        if (std::isfinite(value) && magnitude > FLT_MAX)
            *target = std::copysign(magnitude >= overflow ? std::numeric_limits<float>::infinity() : FLT_MAX,
                                    value);
        else
            *target = static_cast<float>(value);
    }

    // --- enums -----------------------------------------------------------------------------

    static const EnumMemberDescription* MemberNamed(const TypeDescription& type, std::string_view name) {
        // The description's own names win. EnumMemberAttribute values are searched only when no
        // name matches, so a serialized value equal to another member's name does not hide that
        // member.
        if (const auto* member = type.FindEnumMember(name)) return member;
        for (const auto& member : type.EnumMembers())
            if (const auto* serialized = member.Attributes.Get<EnumMemberAttribute>())
                if (serialized->Value && *serialized->Value == name) return &member;
        return nullptr;
    }

    static std::string_view Trim(std::string_view text) {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        return text;
    }

    // A member name (or several joined by commas for flags), or a number in decimal.
    bool EnumFromText(const TypeDescription& type, void* target, std::string_view text) {
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text has to be consumed: "12" is a number, while "12a", or a number beyond 64
        // signed bits, goes on to the name lookup.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty())
            return EnumFromNumber(type, target, JsonValue(number));
        std::int64_t combined = 0;
        std::string_view rest = text;
        // Runs at least once, so empty text is looked up as a name and not silently taken as 0.
        // For a flags type with Read = 1 and Write = 4, "Read, Write" is split at the comma,
        // trimmed and combined to 5. The target is set only after the loop, so an unknown name
        // leaves it alone.
        do {
            const auto comma = type.IsFlags() ? rest.find(',') : std::string_view::npos;
            const std::string_view name = Trim(rest.substr(0, comma));
            const auto* member = MemberNamed(type, name);
            if (!member) {
                Fail("\"" + std::string(text) + "\" is not a member of " + type.Name());
                return false;
            }
            combined |= member->Value;
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        } while (!rest.empty());
        type.SetInteger(target, combined);
        return true;
    }

    void ReadEnum(const TypeDescription& type, void* target, const JsonValue& json) {
        if (json.is_string()) {
            EnumFromText(type, target, json.get_ref<const std::string&>());
        } else if (json.is_number()) {
            EnumFromNumber(type, target, json);
        } else {
            Fail("expected a name or number of " + type.Name());
        }
    }

    // Any number in the underlying type's range, named or not.
    bool EnumFromNumber(const TypeDescription& type, void* target, const JsonValue& json) {
        std::int64_t stored = 0;
        if (!ReadInteger(type.UnderlyingKind(), &stored, json)) return false;
        type.SetInteger(target, Widen(type, stored));
        return true;
    }

    // ReadInteger stored only the underlying type's bytes; sign-extend them back to 64 bits.
    static std::int64_t Widen(const TypeDescription& type, std::int64_t stored) {
        // For Int8 and -1, ReadInteger wrote the single byte FF into a zeroed variable, which a
        // little-endian machine would read as 255; loading that byte as int8_t gives -1 again.
        switch (type.UnderlyingKind()) {
            case TypeKind::Int8:
                return Load<std::int8_t>(stored);
            case TypeKind::UInt8:
                return Load<std::uint8_t>(stored);
            case TypeKind::Int16:
                return Load<std::int16_t>(stored);
            case TypeKind::UInt16:
                return Load<std::uint16_t>(stored);
            case TypeKind::Int32:
                return Load<std::int32_t>(stored);
            case TypeKind::UInt32:
                return Load<std::uint32_t>(stored);
            default:
                return stored;
        }
    }

    template <class I>
    static std::int64_t Load(std::int64_t stored) {
        I value;
        std::memcpy(&value, &stored, sizeof(I));
        return static_cast<std::int64_t>(value);
    }

    // --- records and members -------------------------------------------------------------

    void ReadRecord(const TypeDescription& type, void* object, const JsonValue& json) {
        if (!json.is_object()) return Fail("expected an object");
        Nesting nesting(*this);
        if (nesting.TooDeep()) return Fail(detail::NestingTooDeep());
        // Each member is stored as soon as it is read, so after an error the object may hold a mix
        // of new and old values. TryPopulateValue avoids that by reading into a copy.
        for (const auto& [key, value] : json.items()) {
            // ReadPointer has already used the tag where it chooses a type; skipping it here keeps
            // Strict from reporting it as an unknown member.
            if (key == Json::TypeMember) continue;
            Step step(*this, {Segment::Kind::Member, key, 0});
            const MemberDescription* member = type.FindSerializedMember(key);
            if (!member) {
                if (_options.Strict) Fail("unknown member");
                continue;
            }
            // The member may be declared in a base record, whose part of the object can lie at
            // another address, and its accessors need that address.
            ReadMember(*member, type.CastTo(member->DeclaringType(), object), value);
        }
    }

    void ReadMember(const MemberDescription& member, void* declaring, const JsonValue& json) {
        if (void* field = member.Address(declaring)) return ReadValue(member.Type(), field, json);

        const TypeDescription& type = member.Type();
        ValueBox value(type);
        const bool keepsCurrent = type.Kind() == TypeKind::Record || type.Kind() == TypeKind::Opaque ||
                                  type.Kind() == TypeKind::Optional || type.Kind() == TypeKind::Pointer;
        // Without an address the value travels through a temporary. Loading the current value
        // first lets nested members the JSON leaves out survive when Set writes the whole
        // temporary back. The other kinds are replaced as a whole and need no current value.
        if (keepsCurrent && _options.Objects == ObjectCreation::Reuse && type.CanCopy())
            member.Get(declaring, value.Get());
        const auto before = ErrorCount();
        ReadValue(type, value.Get(), json);
        if (ErrorCount() == before) member.Set(declaring, value.Get());
    }

    // --- any value -------------------------------------------------------------------------

    void ReadValue(const TypeDescription& type, void* target, const JsonValue& json) {
        if (const auto* converter = ConverterOf(type)) return Convert(*converter, target, json);

        switch (type.Kind()) {
            case TypeKind::Bool:
                if (!json.is_boolean()) return Fail("expected true or false");
                *static_cast<bool*>(target) = json.get<bool>();
                return;
            case TypeKind::Char: {
                if (type.Size() != 1) break;
                // The size counts UTF-8 bytes, so a single non-ASCII letter is refused as well.
                if (!json.is_string() || json.get_ref<const std::string&>().size() != 1)
                    return Fail("expected a one-character string");
                *static_cast<char*>(target) = json.get_ref<const std::string&>()[0];
                return;
            }
            case TypeKind::Float:
                return ReadFloat(static_cast<float*>(target), json);
            case TypeKind::Double: {
                double value = 0;
                if (ReadDouble(json, value)) *static_cast<double*>(target) = value;
                return;
            }
            case TypeKind::String:
                // Unlike the other scalars, a string accepts null and becomes empty.
                if (json.is_null()) return static_cast<std::string*>(target)->clear();
                if (!json.is_string()) return Fail("expected a string");
                *static_cast<std::string*>(target) = json.get_ref<const std::string&>();
                return;
            case TypeKind::Enum:
                return ReadEnum(type, target, json);
            case TypeKind::Record:
                return ReadNestedRecord(type, target, json);
            case TypeKind::List:
                return ReadList(type, target, json);
            case TypeKind::Dictionary:
                return ReadDictionary(type, target, json);
            case TypeKind::Optional:
                return ReadOptional(type, target, json);
            case TypeKind::Pointer:
                return ReadPointer(type, target, json);
            case TypeKind::Opaque:
                break;
            default:
                if (IsIntegerKind(type.Kind())) {
                    ReadInteger(type.Kind(), target, json);
                    return;
                }
                break;
        }
        // Thrown and not reported, because the fault lies in how the type is described or
        // registered and not in the JSON. Step and Nesting undo their changes on the way out.
        throw std::logic_error("Type " + type.Name() +
                               " has no JSON form: describe it or register a converter");
    }

    void ReadNestedRecord(const TypeDescription& type, void* target, const JsonValue& json) {
        // A type that cannot be created or moved is read in place even under Replace, as no new
        // value could be built and put there.
        if (_options.Objects == ObjectCreation::Reuse || !type.CanCreate() || !type.CanMove())
            return ReadRecord(type, target, json);
        ValueBox fresh(type);
        const auto before = ErrorCount();
        ReadRecord(type, fresh.Get(), json);
        if (ErrorCount() == before) type.MoveAssign(target, fresh.Get());
    }

    // --- containers ------------------------------------------------------------------------

    // A list present in the JSON replaces the old contents, and only when every element read.
    void ReadList(const TypeDescription& type, void* target, const JsonValue& json) {
        if (!json.is_array()) return Fail("expected an array");
        Nesting nesting(*this);
        if (nesting.TooDeep()) return Fail(detail::NestingTooDeep());
        const auto& ops = *type.List();
        const auto& elementType = *type.Element();
        ValueBox fresh(type);
        const auto before = ErrorCount();
        for (std::size_t i = 0; i < json.size(); ++i) {
            Step step(*this, {Segment::Kind::Index, {}, i});
            // Each element gets its own box, so nothing carries over to the next. Reading goes on
            // after a bad element to check the rest: for a list of integers, [1, "x", 3] reports
            // index 1 and the old contents stay.
            ValueBox element(elementType);
            const auto elementBefore = ErrorCount();
            ReadValue(elementType, element.Get(), json[i]);
            if (ErrorCount() == elementBefore) ops.Append(fresh.Get(), element.Get());
        }
        if (ErrorCount() == before) type.MoveAssign(target, fresh.Get());
    }

    bool ReadKey(const TypeDescription& type, void* key, std::string_view text) {
        switch (type.Kind()) {
            case TypeKind::String:
                *static_cast<std::string*>(key) = std::string(text);
                return true;
            case TypeKind::Enum:
                return EnumFromText(type, key, text);
            default:
                if (!IsIntegerKind(type.Kind()))
                    throw std::logic_error("Type " + type.Name() + " cannot be a JSON dictionary key");
                std::int64_t low = 0;
                std::uint64_t high = 0;
                const char* end = text.data() + text.size();
                // Two parses cover both 64-bit ranges: text with a minus sign is read as signed,
                // other text as unsigned, so 18446744073709551615 still works as a UInt64 key.
                // Characters left over after the digits are refused. ReadInteger then checks the
                // key's own range, so -1 for a UInt8 key is reported as out of range.
                if (!text.empty() && text.front() == '-') {
                    if (auto parsed = std::from_chars(text.data(), end, low);
                        parsed.ec == std::errc() && parsed.ptr == end)
                        return ReadInteger(type.Kind(), key, JsonValue(low));
                } else if (auto parsed = std::from_chars(text.data(), end, high);
                           parsed.ec == std::errc() && parsed.ptr == end && !text.empty()) {
                    return ReadInteger(type.Kind(), key, JsonValue(high));
                }
                Fail("\"" + std::string(text) + "\" is not an integer");
                return false;
        }
    }

    void ReadDictionary(const TypeDescription& type, void* target, const JsonValue& json) {
        if (!json.is_object()) return Fail("expected an object");
        Nesting nesting(*this);
        if (nesting.TooDeep()) return Fail(detail::NestingTooDeep());
        const auto& ops = *type.Dictionary();
        ValueBox fresh(type);
        const auto before = ErrorCount();
        for (const auto& [text, value] : json.items()) {
            Step step(*this, {Segment::Kind::Key, text, 0});
            ValueBox key(*type.Key());
            ValueBox element(*type.Element());
            const auto entryBefore = ErrorCount();
            // The value of an entry with a bad key is not read; the error just reported already
            // keeps fresh from being assigned.
            if (!ReadKey(*type.Key(), key.Get(), text)) continue;
            ReadValue(*type.Element(), element.Get(), value);
            if (ErrorCount() == entryBefore) ops.Insert(fresh.Get(), key.Get(), element.Get());
        }
        if (ErrorCount() == before) type.MoveAssign(target, fresh.Get());
    }

    // null empties the optional. Under Reuse a present value is read in place, so a failed read
    // can leave it partly changed. Otherwise the value is read aside and Emplace runs only after
    // success, so an empty optional stays empty on an error.
    void ReadOptional(const TypeDescription& type, void* target, const JsonValue& json) {
        const auto& ops = *type.Optional();
        if (json.is_null()) return ops.Reset(target);
        const auto& valueType = *type.Element();
        if (void* current = ops.Value(target); current && _options.Objects == ObjectCreation::Reuse)
            return ReadValue(valueType, current, json);
        ValueBox fresh(valueType);
        const auto before = ErrorCount();
        ReadValue(valueType, fresh.Get(), json);
        if (ErrorCount() == before) valueType.MoveAssign(ops.Emplace(target), fresh.Get());
    }

    // --- polymorphic pointers ----------------------------------------------------------------

    // The type named by "$type" (which must be described and derive from the declared type), else
    // the existing pointee's own type, else the declared type.
    void ReadPointer(const TypeDescription& type, void* target, const JsonValue& json) {
        const auto& ops = *type.Pointer();
        if (json.is_null()) return ops.Reset(target, nullptr);
        const TypeDescription& declared = *type.Element();
        // Refused before a tag is looked for or an object created. A declared type with a
        // converter may have a form other than an object, so it is let through.
        if (declared.Kind() == TypeKind::Record && !json.is_object() && !ConverterOf(declared))
            return Fail("expected an object");

        const TypeDescription* chosen = nullptr;
        if (json.is_object())
            if (auto tag = json.find(std::string(Json::TypeMember)); tag != json.end()) {
                if (!_options.TypeNames) return Fail("type names are not accepted here");
                if (!tag->is_string())
                    return Fail("expected a type name in " + std::string(Json::TypeMember));
                const auto& name = tag->get_ref<const std::string&>();
                chosen = TypeRegistry::FindByName(name);
                if (!chosen) return Fail("unknown type \"" + name + "\"");
                if (!chosen->IsAssignableTo(declared))
                    return Fail("type \"" + name + "\" is not a " + declared.Name());
            }

        void* existing = ops.Get(target);
        // The existing object is kept only when its exact type agrees with the tag, or when there
        // is no tag; a different tag leads to a new object below.
        if (existing && _options.Objects == ObjectCreation::Reuse &&
            (!chosen || chosen->Type() == ops.DynamicType(existing))) {
            const TypeDescription* actual =
                chosen ? chosen : &detail::DynamicDescription(ops.DynamicType(existing), declared);
            // ops.Get points at the declared type's part of the object, while the actual type's
            // members are found from the start of the whole object.
            return ReadInPlace(*actual, ops.MostDerived(existing), json);
        }

        if (!chosen) {
            // Reached without a tag when the pointer is empty or under Replace. The old pointee's
            // type no longer counts then, so a subtype may give way to a plain object of the
            // declared type.
            if (!declared.CanCreate())
                return Fail("missing " + std::string(Json::TypeMember) + " for " + declared.Name());
            chosen = &declared;
        }
        if (!chosen->CanCreate()) return Fail("type \"" + chosen->Name() + "\" cannot be created");
        // The pointer will later destroy the object through the declared type, which is undefined
        // for a subtype unless that type has a virtual destructor.
        if (chosen != &declared && !declared.HasVirtualDestructor())
            throw std::logic_error("Type " + declared.Name() +
                                   " needs a virtual destructor to hold subtypes");
        // A raw pointer until Reset receives it, so both ways out before that have to delete it:
        // the catch block on an exception, the count check on reported errors. The target keeps
        // its old pointee in both cases.
        void* created = chosen->New();
        const auto before = ErrorCount();
        try {
            ReadInPlace(*chosen, created, json);
        } catch (...) {
            chosen->Delete(created);
            throw;
        }
        if (ErrorCount() != before) return chosen->Delete(created);
        // Reset needs a pointer to the declared type, which can differ from created when that base
        // is not at the start of the object.
        ops.Reset(target, chosen->CastTo(declared, created));
    }

    const JsonReadOptions& _options;
    JsonReport _report;
    std::vector<Segment> _path;
    int _depth = 0;
};

}  // namespace

// --- entry points ------------------------------------------------------------------------------

JsonReport Json::PopulateValue(const TypeDescription& type, void* object, const JsonValue& json,
                               const JsonReadOptions& options) {
    Reader reader(options);
    reader.ReadInPlace(type, object, json);
    return reader.TakeReport();
}

// All reading happens on a copy that starts with the object's value, so members absent from the
// JSON keep theirs. An error or an exception leaves before anything is assigned to the object.
JsonReport Json::TryPopulateValue(const TypeDescription& type, void* object, const JsonValue& json,
                                  const JsonReadOptions& options) {
    ValueBox copy(type);
    type.CopyAssign(copy.Get(), object);
    JsonReport report = PopulateValue(type, copy.Get(), json, options);
    if (!report) return report;
    // A record commits member by member, so what its description does not cover stays as it was.
    if (type.Kind() == TypeKind::Record)
        type.CopyAssign(object, copy.Get());
    else
        type.MoveAssign(object, copy.Get());
    return report;
}

}  // namespace landrix
