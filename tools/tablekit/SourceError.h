#pragma once
#include <stdexcept>
#include <string>

// A table source that cannot be compiled, with the place of the fault as "file:line:column: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, int column, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message) {}
};
