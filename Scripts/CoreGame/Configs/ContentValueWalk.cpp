/*
 * Walks a value recursively by its type description and reports floating-point numbers that are
 * not finite and enum values without a matching member. The path grows with each record member and
 * list index, so a report names the exact spot. Reporting does not stop the walk, so one call can
 * yield several reports.
 */
#include "Scripts/CoreGame/Configs/ContentValueWalk.h"

#include <cmath>

#include <fmt/format.h>

namespace landrix {
namespace {

// Path "A[2]" and name "B" give "A[2].B"; at the root, an empty path gives just "B".
std::string Member(const std::string& path, const std::string& name) {
    return path.empty() ? name : fmt::format("{0}.{1}", path, name);
}

template <class F>
void CheckFinite(F number, const std::string& path, const ContentValueWalk::Report& report) {
    if (!std::isfinite(number)) report(path, fmt::format("{0} is no finite number", number));
}

}  // namespace

void ContentValueWalk::Walk(const TypeDescription& type, const void* value, const std::string& path,
                            const Report& report) {
    switch (type.Kind()) {
        case TypeKind::Float:
            return CheckFinite(*static_cast<const float*>(value), path, report);
        case TypeKind::Double:
            return CheckFinite(*static_cast<const double*>(value), path, report);
        case TypeKind::Enum: {
            const auto number = type.GetInteger(value);
            // A flags value may combine several members, so matching no single one is no error.
            if (!type.IsFlags() && type.FindEnumValue(number) == nullptr) {
                report(path, fmt::format("{0} names no {1} member", number, type.Name()));
            }
            return;
        }
        case TypeKind::Record:
            type.ForEachMember(value, [&](const MemberDescription& member, const void* declaring) {
                if (!member.IsSerialized()) return;
                if (const void* field = member.Address(declaring)) {
                    Walk(member.Type(), field, Member(path, member.SerializedName()), report);
                }
            });
            return;
        case TypeKind::List: {
            const auto* list = type.List();
            // At is given a non-const pointer, but the elements are only read here.
            auto* mutableList = const_cast<void*>(value);
            for (std::size_t i = 0; i < list->Size(value); ++i) {
                const void* element = list->At(mutableList, i);
                if (element == nullptr) return;
                Walk(*type.Element(), element, fmt::format("{0}[{1}]", path, i), report);
            }
            return;
        }
        case TypeKind::Optional: {
            if (!type.Optional()->HasValue(value)) return;
            Walk(*type.Element(), type.Optional()->Value(const_cast<void*>(value)), path, report);
            return;
        }
        case TypeKind::Pointer:
            // A null pointer is skipped. Pointees must not lead back to themselves, as the walk
            // keeps no record of where it has been.
            if (const void* pointee = type.Pointer()->Get(value)) Walk(*type.Element(), pointee, path, report);
            return;
        default:
            return;
    }
}

}  // namespace landrix
