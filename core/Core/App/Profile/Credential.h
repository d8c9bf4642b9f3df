#pragma once

#include <optional>
#include <string>

namespace landrix {

// A secret text of a profile (a backend token): plain in memory, where it reads like any optional
// text, and sealed by CredentialProtector in the profile file. Null and empty differ.
class Credential : public std::optional<std::string> {
public:
    using std::optional<std::string>::optional;
    using std::optional<std::string>::operator=;
};

}  // namespace landrix
