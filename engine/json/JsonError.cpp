/*
 * Turns problems into text: an error joins its path and reason when it is built, and a report
 * strings those messages together or throws the first.
 */
#include "engine/json/JsonError.h"

namespace landrix {
namespace {

std::string Describe(const std::string& path, const std::string& reason) {
    return path.empty() ? reason : path + ": " + reason;
}

}  // namespace

// The base is initialised first, so the message is built before the members move both strings
// away.
JsonError::JsonError(std::string path, std::string reason)
    : std::runtime_error(Describe(path, reason)), _path(std::move(path)), _reason(std::move(reason)) {}

std::string JsonReport::ToString() const {
    std::string text;
    for (const auto& error : _errors) {
        if (!text.empty()) text += '\n';
        text += error.what();
    }
    return text;
}

void JsonReport::ThrowIfFailed() const {
    if (!_errors.empty()) throw _errors.front();
}

void JsonReport::Append(const JsonReport& other) {
    _errors.insert(_errors.end(), other._errors.begin(), other._errors.end());
}

}  // namespace landrix
