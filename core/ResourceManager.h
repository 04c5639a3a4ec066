#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Assets.h"
#include "engine/Handle.h"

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

    // Multi-frame load: endcall gets the asset (null when missing) on a later frame, also while this object is
    // inactive; a second request for a path in flight is dropped.
    template <typename T>
    void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> endcall) {
        if (auto it = _loadeds.find(path); it != _loadeds.end()) {
            endcall(std::dynamic_pointer_cast<T>(it->second));
            return;
        }
        if (std::find(_loadings.begin(), _loadings.end(), path) != _loadings.end()) return;
        _loadings.push_back(path);
        StartLoad<T>(path, std::move(endcall));
    }

    void UnloadAsset(const std::string& path);
    bool IsCached(const std::string& path) const { return _loadeds.count(path) > 0; }
    // Whether a multi-frame load of the path is in flight.
    bool IsLoading(const std::string& path) const {
        return std::find(_loadings.begin(), _loadings.end(), path) != _loadings.end();
    }

private:
    // The engine's loader answers on a later frame whatever the state of this object, so a path never stays
    // in flight; a request that outlives the manager still gets its asset.
    template <typename T>
    void StartLoad(const std::string& path, std::function<void(std::shared_ptr<T>)> endcall) {
        engine::Resources::LoadAsync<T>(path, [self = engine::Handle<ResourceManager>(this), path,
                                               endcall = std::move(endcall)](std::shared_ptr<T> asset) {
            if (ResourceManager* manager = self.get()) std::erase(manager->_loadings, path);
            endcall(asset);
            if (!asset) LogMissing(path);
            else if (ResourceManager* manager = self.get()) manager->_loadeds[path] = asset;
        });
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
