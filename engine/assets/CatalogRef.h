#pragma once

#include <string>
#include <utility>

namespace landrix {

// A reference to an asset of the asset catalog: the asset's identifier and, when it names a part
// of the asset, a sub-object name. An empty identifier references nothing the catalog knows.
class CatalogRef {
public:
    CatalogRef() = default;
    explicit CatalogRef(std::string assetGuid, std::string subObjectName = {})
        : _assetGuid(std::move(assetGuid)), _subObjectName(std::move(subObjectName)) {}

    const std::string& AssetGuid() const { return _assetGuid; }
    const std::string& SubObjectName() const { return _subObjectName; }
    // The key the catalog looks the asset up by.
    const std::string& RuntimeKey() const { return _assetGuid; }
    bool RuntimeKeyIsValid() const { return !_assetGuid.empty(); }

    friend bool operator==(const CatalogRef&, const CatalogRef&) = default;

private:
    std::string _assetGuid;
    std::string _subObjectName;
};

}  // namespace landrix
