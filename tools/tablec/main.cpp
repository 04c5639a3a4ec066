// tablec SOURCE.tsv OUTPUT: compiles one table source into the table file the game loads. The table class
// is the source's file name without extension. A bad source is refused with its file, line and column.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/tablekit/SourceError.h"
#include "tools/tablekit/TableCatalog.h"
#include "tools/tablekit/TsvTable.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "tablec: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tablec SOURCE.tsv OUTPUT\n");
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path output = argv[2];
    const TableCatalog::Table* table = TableCatalog::Find(source.stem().string());
    if (table == nullptr) return Fail(source.string() + ": no table class named " + source.stem().string());

    std::ifstream in(source, std::ios::binary);
    if (!in) return Fail(source.string() + ": cannot be read");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    std::vector<std::uint8_t> bytes;
    try {
        bytes = table->compile(TsvTable::Parse(text, source.string()));
    } catch (const SourceError& error) {
        return Fail(error.what());
    }

    // Written beside the output and renamed over it, so a reader never sees half a table.
    std::error_code ec;
    std::filesystem::create_directories(output.parent_path(), ec);
    const std::filesystem::path partial = output.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return Fail(partial.string() + ": cannot be written");
    }
    std::filesystem::rename(partial, output, ec);
    if (ec) return Fail(output.string() + ": " + ec.message());
    return 0;
}
