#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Core/Info/BuildType.h"

namespace landrix {

// What kind of build this is, read from the shipped JSON text resource "BuildInfo" on first use.
// A missing or unreadable resource gives a development build on the development environment.
class BuildInfo {
public:
    struct Record {
        std::string _version;
        std::int32_t _versionCode = 0;
        BuildType _type = BuildType::Release;
        BuildEnvironment _environment = BuildEnvironment::None;
        std::string _distributor;
        std::string _branch;
        std::string _commit;
        bool _isValid = true;
    };

    // Where the text resource comes from (name -> text, none when there is no such resource); by
    // default the main asset catalog's text resources.
    using ResourceSource = std::function<std::optional<std::string>(std::string_view name)>;

    static bool IsValid() { return Info()->_isValid; }
    static std::string Version() { return Info()->_version; }
    static std::int32_t VersionCode() { return Info()->_versionCode; }
    static BuildType Type() { return Info()->_type; }
    static BuildEnvironment Environment() { return Info()->_environment; }
    static std::string Distributor() { return Info()->_distributor; }
    static std::string Branch() { return Info()->_branch; }
    static std::string Commit() { return Info()->_commit; }
    static bool IsDevelopment() { return Type() == BuildType::Development; }

    // The current record, from any thread: the cached one while it is valid, else read anew. Each
    // record is an immutable snapshot; reading anew makes a new one, so what a caller holds never
    // changes under it.
    static std::shared_ptr<const Record> Info();

    // Strict reading: only the seven keys, each of its type; enumerations by name or number.
    static std::optional<Record> TryParse(std::string_view json);

    // Replaces the resource source and forgets the cached record (start-up and tests).
    static void SetResourceSource(ResourceSource source);

private:
    static std::optional<Record> TryParseResourcesJson(std::string_view assetName);
};

}  // namespace landrix
