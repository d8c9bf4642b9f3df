#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace landrix {

// One problem found while reading JSON: where (the member path, "Items[2].Price", empty for the
// document itself) and what.
class JsonError : public std::runtime_error {
public:
    JsonError(std::string path, std::string reason);
    // For converters: the reader adds the path of the value being read.
    explicit JsonError(std::string reason) : JsonError({}, std::move(reason)) {}

    const std::string& Path() const { return _path; }
    const std::string& Reason() const { return _reason; }

private:
    std::string _path;
    std::string _reason;
};

// Every problem of one read, in the order they were found. Empty means the read succeeded.
class JsonReport {
public:
    bool Ok() const { return _errors.empty(); }
    explicit operator bool() const { return Ok(); }
    const std::vector<JsonError>& Errors() const { return _errors; }
    // One line per error.
    std::string ToString() const;
    // Throws the first error, if any.
    void ThrowIfFailed() const;

    void Add(JsonError error) { _errors.push_back(std::move(error)); }
    void Append(const JsonReport& other);

private:
    std::vector<JsonError> _errors;
};

}  // namespace landrix
