#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "nlohmann/json.hpp"

namespace engine {

// Base of everything loaded from the resource folder by path.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& path() const { return mPath; }
    // The last part of the path ("block_3" for "Image/block_3").
    std::string name() const {
        const auto slash = mPath.rfind('/');
        return slash == std::string::npos ? mPath : mPath.substr(slash + 1);
    }

protected:
    friend class Resources;
    std::string mPath;
};

// A picture file; the back end makes its texture the first time it is drawn.
class Texture2D : public Asset {
public:
    std::filesystem::path file;
    int width = 0, height = 0;
    // Back-end texture, owned by the back end's cache.
    mutable void* backendTexture = nullptr;
};

// A picture to draw on an image, with its own size in canvas units.
class Sprite : public Asset {
public:
    std::shared_ptr<Texture2D> texture;
    Vec2 size() const { return texture ? Vec2{float(texture->width), float(texture->height)} : Vec2{}; }
};

// A font: a font file (TTF/TTC, possibly one of the system's) and the face index inside it.
class Font : public Asset {
public:
    std::filesystem::path file;
    int faceIndex = 0;
};

// A sound file; the back end decodes it on first play.
class AudioClip : public Asset {
public:
    std::filesystem::path file;
    float length = 0;  // seconds, when known
    mutable void* backendChunk = nullptr;
};

// Raw bytes of a data file (tables).
class TextAsset : public Asset {
public:
    std::vector<std::uint8_t> bytes;
    std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

// Keyframed curves over the properties of an object and its children, with named events.
class AnimationClip : public Asset {
public:
    enum class Property { PositionX, PositionY, ScaleX, ScaleY, Rotation, Alpha, Active };
    struct Key {
        float time;
        float value;
    };
    struct Curve {
        std::string path;  // child path relative to the animated object, "" for itself
        Property property;
        std::vector<Key> keys;
        float Sample(float time) const;
        // The time up to which the curve keeps its value at `time` (time itself when it changes at once,
        // infinity when it never changes again).
        float HeldUntil(float time) const;
    };
    struct Event {
        float time;
        std::string function;
        std::string argument;
    };
    float length = 0;
    bool loop = false;
    // Frames a second the clip's look needs (0: every frame), unless its animator says otherwise.
    float frameRate = 0;
    std::vector<Curve> curves;
    std::vector<Event> events;

    // The time, at most the clip's length, up to which no curve changes from where it stands at `time`.
    float StillUntil(float time) const;

    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& data, std::string& error);
};

// Named states of an animator, each playing one clip.
class AnimatorController : public Asset {
public:
    std::string defaultState;
    std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> states;
    std::shared_ptr<AnimationClip> Find(const std::string& state) const;
};

// A scene-object tree as data, to instantiate.
class Template : public Asset {
public:
    nlohmann::json data;
};

// Loads assets by resource path ("Image/block_1", "Prefabs/UI/EndlessGameUI"), at once or over frames.
class Resources {
public:
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadAs(path, Kind<T>()));
    }
    // As Load, for an asset that data names (a template's picture or font): a missing one is logged, once a path.
    template <typename T>
    static std::shared_ptr<T> LoadNamed(const std::string& path) {
        auto asset = Load<T>(path);
        if (!asset) ReportMissing(path);
        return asset;
    }
    // Loads on a later frame and hands the asset (or null) to the callback.
    template <typename T>
    static void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> done) {
        LoadAsyncAs(path, Kind<T>(), [done = std::move(done)](std::shared_ptr<Asset> asset) {
            done(std::dynamic_pointer_cast<T>(asset));
        });
    }
    // Drops the engine's copy of an asset; holders keep theirs.
    static void Unload(const std::string& path);
    // Number of asynchronous loads of the engine in charge still waiting (tests, the frame loop).
    static std::size_t PendingAsync();
    // Completes due asynchronous loads; called once per frame by the engine.
    static void Pump();

    enum class AssetKind { Texture, Sprite, Font, Audio, Text, Clip, Controller, Template };
    // A load that completes on a later frame.
    struct AsyncLoad {
        std::string path;
        AssetKind kind;
        std::function<void(std::shared_ptr<Asset>)> done;
        std::uint64_t dueFrame;
    };

private:
    static void ReportMissing(const std::string& path);
    template <typename T>
    static constexpr AssetKind Kind() {
        if constexpr (std::is_same_v<T, Texture2D>) return AssetKind::Texture;
        else if constexpr (std::is_same_v<T, Sprite>) return AssetKind::Sprite;
        else if constexpr (std::is_same_v<T, Font>) return AssetKind::Font;
        else if constexpr (std::is_same_v<T, AudioClip>) return AssetKind::Audio;
        else if constexpr (std::is_same_v<T, TextAsset>) return AssetKind::Text;
        else if constexpr (std::is_same_v<T, AnimationClip>) return AssetKind::Clip;
        else if constexpr (std::is_same_v<T, AnimatorController>) return AssetKind::Controller;
        else return AssetKind::Template;
    }
    static std::shared_ptr<Asset> LoadAs(const std::string& path, AssetKind kind);
    static void LoadAsyncAs(const std::string& path, AssetKind kind, std::function<void(std::shared_ptr<Asset>)> done);
};

}  // namespace engine
