/*
 * Decodes picture files into textures and remembers them on the pictures themselves. Get follows
 * backendTexture to an Entry in mEntries, or makes one through Load; the entry holds its picture
 * weakly, so it does not keep it alive. Prune and Clear delete the textures.
 */
#include "engine/web/GlTextures.h"

#include <GLES2/gl2.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "engine/Log.h"

namespace engine {
namespace {

// A power of two shares no bit with the number below it: 64 & 63 is 0, but 96 & 95 is 64.
bool PowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

}  // namespace

GlTextures::~GlTextures() { Clear(); }

unsigned GlTextures::Load(const Texture2D& picture) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(picture.file.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        Debug::LogError("cannot load picture " + picture.file.string() + ": " + stbi_failure_reason());
        return 0;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    stbi_image_free(pixels);
    const bool mipmaps = mAnySizeMipmaps || (PowerOfTwo(width) && PowerOfTwo(height));
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // WebGL 1 samples sizes that are not powers of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

unsigned GlTextures::Get(const std::shared_ptr<Texture2D>& picture) {
    if (!picture) return 0;
    // A failed load has its entry too, with texture 0, so the file is not tried again on every
    // draw.
    if (picture->backendTexture) return static_cast<const Entry*>(picture->backendTexture)->texture;
    // Textures of vanished pictures are freed when a new picture arrives, which spares the
    // ordinary draws the walk.
    Prune();
    Entry& entry = mEntries.emplace_back();
    entry.picture = picture;
    entry.texture = Load(*picture);
    picture->backendTexture = &entry;
    return entry.texture;
}

void GlTextures::Prune() {
    mEntries.remove_if([](Entry& entry) {
        if (!entry.picture.expired()) return false;
        if (entry.texture) glDeleteTextures(1, &entry.texture);
        return true;
    });
}

void GlTextures::Clear() {
    for (Entry& entry : mEntries) {
        // A picture that outlives its entry must lose the pointer to it; its next Get then loads
        // afresh.
        if (auto picture = entry.picture.lock()) picture->backendTexture = nullptr;
        if (entry.texture) glDeleteTextures(1, &entry.texture);
    }
    mEntries.clear();
}

}  // namespace engine
