#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Assets.h"

// Loads packaged assets by path and keeps every one it loaded, keyed by path alone.
class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    // Cached load; an asset cached under the path with another type gives null, without a reload.
    template <typename T>
    std::shared_ptr<T> Load(const std::string& path) {
        if (auto it = _loadeds.find(path); it != _loadeds.end()) return std::dynamic_pointer_cast<T>(it->second);
        auto asset = engine::Resources::Load<T>(path);
        if (asset) _loadeds[path] = asset;
        else LogMissing(path);
        return asset;
    }

    std::shared_ptr<engine::Template> LoadUI(const std::string& assetName);
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& assetName);
    std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& assetName);
    std::shared_ptr<engine::TextAsset> LoadBytes(const std::string& assetName);
    std::shared_ptr<engine::Template> LoadEffectObj(const std::string& assetName);
    std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& assetName);
    std::shared_ptr<engine::Font> LoadFont(const std::string& assetName);
    std::shared_ptr<engine::AnimationClip> LoadAnimationClip(const std::string& assetName);

    // Multi-frame load; a second request for a path in flight is dropped.
    template <typename T>
    void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> endcall) {
        if (auto it = _loadeds.find(path); it != _loadeds.end()) {
            endcall(std::dynamic_pointer_cast<T>(it->second));
            return;
        }
        if (std::find(_loadings.begin(), _loadings.end(), path) != _loadings.end()) return;
        _loadings.push_back(path);
        StartCoroutine(StartLoad<T>(path, std::move(endcall)));
    }

    void UnloadAsset(const std::string& path);
    bool IsCached(const std::string& path) const { return _loadeds.count(path) > 0; }

private:
    template <typename T>
    engine::Coroutine StartLoad(std::string path, std::function<void(std::shared_ptr<T>)> endcall) {
        // Shared with the loader's callback, which may outlive this sequence.
        struct Result {
            std::shared_ptr<T> asset;
            bool done = false;
        };
        auto result = std::make_shared<Result>();
        engine::Resources::LoadAsync<T>(path, [result](std::shared_ptr<T> loaded) {
            result->asset = std::move(loaded);
            result->done = true;
        });
        // Named first: GCC 12 destroys a capturing lambda made inside a co_await expression twice.
        auto loaded = engine::WaitUntil([result] { return result->done; });
        co_await loaded;
        std::shared_ptr<T> asset = result->asset;
        std::erase(_loadings, path);
        if (!asset) {
            endcall(nullptr);
            LogMissing(path);
            co_return;
        }
        endcall(asset);
        _loadeds[path] = asset;
    }

    template <typename T>
    std::shared_ptr<T> LoadTyped(const std::string& folder, const std::string& assetName) {
        auto asset = Load<T>(folder + assetName);
        if (!asset) LogMissing(folder + assetName);
        return asset;
    }
    static void LogMissing(const std::string& path);

    std::map<std::string, std::shared_ptr<engine::Asset>> _loadeds;
    std::vector<std::string> _loadings;
};
