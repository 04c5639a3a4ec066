// PNG files in the page, written with stb_image_write.
#include "platform/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/Log.h"
#include "platform/ScreenShotTool.h"

bool WritePng(const ScreenPicture& picture, const std::filesystem::path& file) {
    const auto rowBytes = static_cast<std::size_t>(picture.width) * 3;
    // The buffer must hold exactly three bytes a pixel with no row padding, so 4 by 2 needs 24.
    // The sign tests come first, so a negative width never reaches the size product.
    if (picture.width <= 0 || picture.height <= 0 || picture.rgb.size() != rowBytes * picture.height) {
        engine::Debug::LogError("cannot write " + file.string() + ": the picture has no pixels");
        return false;
    }
    if (!stbi_write_png(file.c_str(), picture.width, picture.height, 3, picture.rgb.data(), static_cast<int>(rowBytes))) {
        std::error_code ec;
        // Clears away a partly written file; the error code overload keeps a failed removal from
        // throwing.
        std::filesystem::remove(file, ec);
        engine::Debug::LogError("cannot write " + file.string());
        return false;
    }
    return true;
}
