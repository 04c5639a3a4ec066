#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

namespace nrbf {

// A table file that does not hold a well-formed object graph of the expected shape; names the byte offset.
class FormatError : public std::runtime_error {
public:
    FormatError(const std::string& message, std::size_t offset)
        : std::runtime_error(message), m_Offset(offset) {}

    // Where in the file the fault was found.
    std::size_t Offset() const { return m_Offset; }

private:
    std::size_t m_Offset;
};

}  // namespace nrbf
