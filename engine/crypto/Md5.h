#pragma once

#include <string>
#include <string_view>

namespace landrix::Md5 {

// The MD5 digest of the bytes as 32 upper-case hexadecimal digits.
std::string UpperHex(std::string_view bytes);

}  // namespace landrix::Md5
