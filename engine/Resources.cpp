/*
 * Loads assets from resource files and keeps them, so that asking again for the same kind, folder
 * and path gives the same object. LoadAs looks in the cache first and falls back to LoadFresh,
 * which picks a loader by kind. Async requests wait in the current world's queue until Pump finds
 * them due and sends them through LoadAs too. The cache itself is shared by the whole process, not
 * held per world.
 */
#include "engine/Assets.h"

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

// Loaded assets by kind, resource folder and path: a run that changes the folder reads the new one's files.
struct AssetCache {
    // Holds strong references: an asset stays in memory until Unload removes its path.
    std::map<std::tuple<int, std::filesystem::path, std::string>, std::shared_ptr<Asset>> loaded;
    // Keyed by the file found, so a texture and a sprite of one picture share a Texture2D. The
    // references are weak and do not keep it alive.
    std::map<std::filesystem::path, std::weak_ptr<Texture2D>> textures;
};

AssetCache& Cache() {
    static AssetCache cache;
    return cache;
}

std::uint32_t ReadBigEndian32(const unsigned char* p) {
    // The casts come before the shifts so that a high top byte does not run into the sign of an
    // int. Bytes 0, 0, 1, 0 give 256.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Width and height from a PNG file's header, without decoding it.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24];
    // 24 bytes reach just far enough: the 8-byte signature, the first chunk's length and type,
    // then width at 16 and height at 20.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature, signature + 8, header)) return false;
    width = static_cast<int>(ReadBigEndian32(header + 16));
    height = static_cast<int>(ReadBigEndian32(header + 20));
    // Sides must be 1 to 32767; a stored value of 2^31 or more turns negative in the cast and is
    // refused as well.
    return width > 0 && height > 0 && width < 1 << 15 && height < 1 << 15;
}

// Seconds of sound in a plain PCM WAV file, 0 when the header is not one.
float ReadWavLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[44];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
    auto le32 = [&](int at) {
        return std::uint32_t(header[at]) | (std::uint32_t(header[at + 1]) << 8) | (std::uint32_t(header[at + 2]) << 16) |
               (std::uint32_t(header[at + 3]) << 24);
    };
    // These offsets fit the 44-byte header in which the data chunk directly follows a 16-byte
    // format chunk: bytes per second at 28, data size at 40.
    const std::uint32_t byteRate = le32(28);
    // 176400 data bytes at 88200 a second make 2 seconds; a zero rate gives 0 instead of a
    // division by zero.
    return byteRate ? static_cast<float>(le32(40)) / static_cast<float>(byteRate) : 0;
}

std::shared_ptr<Texture2D> LoadTexture(const std::string& path) {
    auto file = ResourceFiles::Find(path, {".png", ""});
    if (!file) return nullptr;
    AssetCache& cache = Cache();
    // The lookup adds an empty entry for a new file; lock() gives null for that and for a texture
    // already freed, and both go on to load.
    if (auto shared = cache.textures[*file].lock()) return shared;
    auto texture = std::make_shared<Texture2D>();
    if (!ReadPngSize(*file, texture->width, texture->height)) return nullptr;
    texture->file = *file;
    cache.textures[*file] = texture;
    return texture;
}

std::optional<nlohmann::json> LoadJson(const std::string& path) {
    auto text = ResourceFiles::ReadText(path);
    if (!text) return std::nullopt;
    // With exceptions switched off, a syntax error comes back as a discarded value, tested next.
    auto data = nlohmann::json::parse(*text, nullptr, false);
    if (data.is_discarded()) {
        Debug::LogError(path + ": not valid JSON");
        return std::nullopt;
    }
    return data;
}

std::shared_ptr<Font> LoadFont(const std::string& path) {
    auto font = std::make_shared<Font>();
    // A real font file wins over a descriptor of the same path, and keeps the default face.
    if (auto file = ResourceFiles::Find(path, {".ttf", ".ttc", ".otf"})) {
        font->file = *file;
        return font;
    }
    // A font descriptor names candidate files, such as a system font installed by the setup.
    auto descriptor = LoadJson(path);
    if (!descriptor || !descriptor->contains("files")) return nullptr;
    font->faceIndex = descriptor->value("face", 0);
    std::error_code ec;
    for (const auto& candidate : (*descriptor)["files"]) {
        if (!candidate.is_string()) continue;
        std::filesystem::path file = candidate.get<std::string>();
        // Relative candidates are looked up under the resource root, absolute ones as they stand.
        // The first file that exists is taken, so their order is the order of preference.
        if (file.is_relative()) file = ResourceFiles::Root() / file;
        if (std::filesystem::is_regular_file(file, ec)) {
            font->file = file;
            return font;
        }
    }
    return nullptr;
}

std::shared_ptr<AnimatorController> LoadController(const std::string& path) {
    auto data = LoadJson(path);
    if (!data || !data->contains("states") || !(*data)["states"].is_object()) return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    controller->defaultState = data->value("default", std::string());
    for (auto& [state, clipPath] : (*data)["states"].items()) {
        if (!clipPath.is_string()) continue;
        auto clip = Resources::Load<AnimationClip>(clipPath.get<std::string>());
        if (!clip) {
            Debug::LogError(path + ": state " + state + " names a missing clip " + clipPath.get<std::string>());
            // Only the broken state is left out; the controller is still returned with the others.
            continue;
        }
        controller->states.emplace_back(state, clip);
    }
    return controller;
}

// Does not look at the loaded assets, which is LoadAs's part; null means the asset could not be
// loaded.
std::shared_ptr<Asset> LoadFresh(const std::string& path, Resources::AssetKind kind) {
    using Kind = Resources::AssetKind;
    switch (kind) {
        case Kind::Texture: return LoadTexture(path);
        case Kind::Sprite: {
            auto texture = LoadTexture(path);
            if (!texture) return nullptr;
            auto sprite = std::make_shared<Sprite>();
            sprite->texture = texture;
            return sprite;
        }
        case Kind::Font: return LoadFont(path);
        case Kind::Audio: {
            auto file = ResourceFiles::Find(path, {".wav", ".ogg"});
            if (!file) return nullptr;
            auto clip = std::make_shared<AudioClip>();
            clip->file = *file;
            // Only WAV lengths are read here; an .ogg clip keeps the length AudioClip starts with.
            if (file->extension() == ".wav") clip->length = ReadWavLength(*file);
            return clip;
        }
        case Kind::Text: {
            auto bytes = ResourceFiles::ReadBytes(path);
            if (!bytes) return nullptr;
            auto asset = std::make_shared<TextAsset>();
            asset->bytes = std::move(*bytes);
            return asset;
        }
        case Kind::Clip: {
            auto data = LoadJson(path);
            if (!data) return nullptr;
            std::string error;
            auto clip = AnimationClip::FromJson(*data, error);
            if (!clip) Debug::LogError(path + ": " + error);
            return clip;
        }
        case Kind::Controller: return LoadController(path);
        case Kind::Template: {
            auto data = LoadJson(path);
            if (!data) return nullptr;
            auto asset = std::make_shared<Template>();
            asset->data = std::move(*data);
            return asset;
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Asset> Resources::LoadAs(const std::string& path, AssetKind kind) {
    AssetCache& cache = Cache();
    // The kind is part of the key because one path can be loaded both as a texture and as a
    // sprite, which are different objects.
    const auto key = std::make_tuple(static_cast<int>(kind), ResourceFiles::Root(), path);
    if (auto it = cache.loaded.find(key); it != cache.loaded.end()) return it->second;
    auto asset = LoadFresh(path, kind);
    // Failures are not kept, so a later call looks for the file again.
    if (!asset) return nullptr;
    asset->mPath = path;
    cache.loaded[key] = asset;
    return asset;
}

void Resources::LoadAsyncAs(const std::string& path, AssetKind kind, std::function<void(std::shared_ptr<Asset>)> done) {
    // Due one frame on: a request made in frame 10 waits for frame 11, so done is not called from
    // inside this call.
    World::Current().loads.push_back({path, kind, std::move(done), Time::frameCount() + 1});
}

void Resources::Pump() {
    auto& queue = World::Current().loads;
    // Due requests leave the queue before any callback runs, since a callback may queue another
    // load and so invalidate the iterators of this loop.
    std::vector<AsyncLoad> due;
    for (auto it = queue.begin(); it != queue.end();) {
        if (it->dueFrame <= Time::frameCount()) {
            due.push_back(std::move(*it));
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    // The loading itself happens here, on the calling thread, in the order of the requests; done
    // receives null when it fails.
    for (auto& load : due) load.done(LoadAs(load.path, load.kind));
}

void Resources::ReportMissing(const std::string& path) {
    // Templates are instantiated over and over; their missing picture is one fault.
    static std::mutex mutex;
    static std::set<std::string> reported;
    {
        // The lock covers only the set and is released before the error is logged.
        std::lock_guard lock(mutex);
        if (!reported.insert(path).second) return;
    }
    Debug::LogError(path + " asset == null pls check the path");
}

std::size_t Resources::PendingAsync() { return World::Current().loads.size(); }

void Resources::Unload(const std::string& path) {
    // Drops the path for every kind and every folder. Assets still held elsewhere live on, and a
    // texture among them is found again through the weak references.
    std::erase_if(Cache().loaded, [&](const auto& entry) { return std::get<2>(entry.first) == path; });
}

}  // namespace engine
