/*
 * Decides which addresses may be requested and builds them from a base and path parts. Join checks
 * the base, then each part, and only then appends it, so a refused part never yields a partial
 * address. The checks work on plain text with no decoding, which is why characters such as "%" are
 * refused in a part.
 */
#include "core/Core/Server/Http/UrlPath.h"

#include <stdexcept>

namespace landrix::UrlPath {

namespace {

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '~' || c == '-';
}

bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    if (host.rfind("127.", 0) != 0) return false;
    for (char c : host) {
        if (!(c == '.' || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

}  // namespace

bool IsSafeSegment(std::string_view segment) {
    if (segment.empty() || segment.size() > 128 || segment == "." || segment == "..") return false;
    for (char c : segment) {
        if (!IsUnreserved(c)) return false;
    }
    return true;
}

bool IsAllowedAddress(std::string_view address) {
    bool secure = false;
    if (address.rfind("https://", 0) == 0) {
        secure = true;
        address.remove_prefix(8);
    } else if (address.rfind("http://", 0) == 0) {
        address.remove_prefix(7);
    } else {
        return false;
    }
    const std::string_view authority = address.substr(0, address.find_first_of("/?#"));
    // Text before an "@" is user information, so the real host would be what follows it; some
    // parsers read a backslash as "/".
    if (authority.empty() || authority.find('@') != std::string_view::npos ||
        authority.find('\\') != std::string_view::npos)
        return false;
    if (secure) return true;
    std::string_view host = authority;
    // Cuts off the port: "[::1]:8080" gives "[::1]" and "localhost:8080" gives "localhost".
    // Without a closing bracket, npos + 1 wraps to 0 and the empty host is refused.
    if (host.front() == '[') {
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return IsLoopbackHost(host);
}

std::string Join(std::string_view base, const std::vector<std::string>& segments) {
    if (base.empty() || base.back() != '/' || !IsAllowedAddress(base))
        throw std::invalid_argument("Refused base address: it must be https (http only on loopback) and end with /");
    std::string url(base);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!IsSafeSegment(segments[i]))
            throw std::invalid_argument("Refused path part of " + std::to_string(segments[i].size()) +
                                        " characters: only [A-Za-z0-9._~-], at most 128, not . or ..");
        if (i > 0) url += '/';
        url += segments[i];
    }
    return url;
}

}  // namespace landrix::UrlPath
