#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace landrix::UrlPath {

// A path part taken from a reply or a file (a user id, a project tag, a version): letters, digits
// and "._~-", at most 128 characters, and neither "." nor "..". Anything else could climb the
// path or name another host, so it is refused rather than escaped.
bool IsSafeSegment(std::string_view segment);

// https, or http to a loopback host (the local backend); no user information in the authority.
bool IsAllowedAddress(std::string_view address);

// The base followed by the parts joined with "/", as plain text. Throws std::invalid_argument for a
// base that is not allowed or does not end with "/", and for an unsafe part.
std::string Join(std::string_view base, const std::vector<std::string>& segments);

}  // namespace landrix::UrlPath
