/*
 * Gives each kind of asset a loader that puts its folder before the name and goes through
 * LoadTyped to the cached Load. UnloadAsset is the way out of that cache.
 */
#include "core/ResourceManager.h"

#include "rules/GlobalConst.h"
#include "engine/Log.h"

// Static, so a multi-frame load that ends after the manager is gone can still log.
void ResourceManager::LogMissing(const std::string& path) {
    engine::Debug::LogError(path + " asset == null pls check the path");
}

std::shared_ptr<engine::Template> ResourceManager::LoadUI(const std::string& assetName) {
    return LoadTyped<engine::Template>(GlobalConst::PATH_UI, assetName);
}

std::shared_ptr<engine::Sprite> ResourceManager::LoadSprite(const std::string& assetName) {
    return LoadTyped<engine::Sprite>(GlobalConst::PATH_IMAGE, assetName);
}

// Shares its folder with LoadSprite, and the cache key holds no type. Ask for one name as one type
// only, until UnloadAsset frees the entry.
std::shared_ptr<engine::Texture2D> ResourceManager::LoadTexture(const std::string& assetName) {
    return LoadTyped<engine::Texture2D>(GlobalConst::PATH_IMAGE, assetName);
}

std::shared_ptr<engine::TextAsset> ResourceManager::LoadBytes(const std::string& assetName) {
    return LoadTyped<engine::TextAsset>(GlobalConst::PATH_CONFIG, assetName);
}

std::shared_ptr<engine::Template> ResourceManager::LoadEffectObj(const std::string& assetName) {
    return LoadTyped<engine::Template>(GlobalConst::PATH_EFFECT, assetName);
}

std::shared_ptr<engine::AudioClip> ResourceManager::LoadAudioClip(const std::string& assetName) {
    return LoadTyped<engine::AudioClip>(GlobalConst::PATH_SOUND, assetName);
}

std::shared_ptr<engine::Font> ResourceManager::LoadFont(const std::string& assetName) {
    return LoadTyped<engine::Font>(GlobalConst::PATH_FONT, assetName);
}

std::shared_ptr<engine::AnimationClip> ResourceManager::LoadAnimationClip(const std::string& assetName) {
    return LoadTyped<engine::AnimationClip>(GlobalConst::PATH_ANIMATOR, assetName);
}

// Takes the full path, folder included, as the cache is keyed. A path that is not cached, even one
// still loading, is ignored.
void ResourceManager::UnloadAsset(const std::string& path) {
    auto it = _loadeds.find(path);
    if (it == _loadeds.end()) return;
    engine::Resources::Unload(path);
    // Drops the manager's share only; a caller holding the pointer keeps the object alive.
    _loadeds.erase(it);
}
