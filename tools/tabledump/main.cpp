// tabledump FILE: prints a table file as JSON, the root's class and then each record in file order with
// every stored field; a file the game could not read exits non-zero with the reader's error.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "config/NrbfFormatError.h"
#include "config/NrbfReader.h"
#include "tools/tablekit/TableJson.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tabledump FILE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tabledump: %s: cannot be read\n", argv[1]);
        return 1;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        const nrbf::Document document = nrbf::Reader::Parse(bytes);
        std::cout << TableJson::Dump(document).dump(2) << '\n';
    } catch (const nrbf::FormatError& error) {
        std::fprintf(stderr, "tabledump: %s: %s at byte offset %zu\n", argv[1], error.what(), error.Offset());
        return 1;
    }
    return 0;
}
