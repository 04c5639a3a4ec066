#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Files the tests read: the reference files in tests/data and the tables the build compiled.
inline std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::filesystem::path ReferenceFile(const std::string& name) {
    return std::filesystem::path(ORVANE_TESTDATA_DIR) / "nrbf" / name;
}

inline std::filesystem::path CompiledTable(const std::string& name) {
    return std::filesystem::path(ORVANE_RESOURCES_DIR) / "Config" / name;
}
