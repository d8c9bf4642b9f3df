#include "core/Core/CoreTypes.h"

#include "core/Utilities/Resolver/CatalogRefJsonConverter.h"

namespace landrix {

void RegisterCoreTypes() {
    CatalogRefJsonConverter::Register();
}

}  // namespace landrix
