/*
 * Encodes an RGB picture with libpng, row by row, into a file that replaces one of the same name.
 * WritePng checks the buffer size before it opens the file, and removes the partial file if
 * encoding or closing fails.
 */
#include "platform/PngFile.h"

#include <png.h>

#include <cstdio>
#include <csetjmp>
#include <memory>

#include "engine/Log.h"
#include "platform/ScreenShotTool.h"

bool WritePng(const ScreenPicture& picture, const std::filesystem::path& file) {
    const auto rowBytes = static_cast<std::size_t>(picture.width) * 3;
    // Rows are width * 3 bytes with no padding: 4 by 2 pixels need exactly 24 bytes.
    if (picture.width <= 0 || picture.height <= 0 || picture.rgb.size() != rowBytes * picture.height) {
        engine::Debug::LogError("cannot write " + file.string() + ": the picture has no pixels");
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!out) {
        engine::Debug::LogError("cannot write " + file.string());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // An error in the libpng calls below jumps back here, so the locals this branch reads must not
    // change between setjmp and those calls.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.reset();
        std::error_code ec;
        std::filesystem::remove(file, ec);
        engine::Debug::LogError("cannot write " + file.string() + ": the PNG encoder failed");
        return false;
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, picture.rgb.data() + static_cast<std::size_t>(y) * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered data may reach the disk only now, so closing can fail; release keeps the pointer
    // from closing the file twice.
    if (std::fclose(out.release()) != 0) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        engine::Debug::LogError("cannot write " + file.string());
        return false;
    }
    return true;
}
