// Paints every picture of the game into a folder: artgen <output folder> <font file> [face].
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <SDL.h>

#include "ArtCatalog.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <font file> [face index]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    artgen::GlyphStamp glyphs(argv[2], argc > 3 ? std::stoi(argv[3]) : 0);
    if (!glyphs.ok()) {
        std::fprintf(stderr, "artgen: cannot open the font %s\n", argv[2]);
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const artgen::ArtPiece& piece : artgen::ArtCatalog(glyphs)) {
        const std::filesystem::path file = folder / (piece.name + ".png");
        if (!piece.paint().SavePng(file)) {
            std::fprintf(stderr, "artgen: cannot write %s: %s\n", file.string().c_str(), SDL_GetError());
            return 1;
        }
    }
    // The build's record that the folder is complete.
    std::ofstream(folder / ".artgen-stamp") << "done\n";
    return 0;
}
