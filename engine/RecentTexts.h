#pragma once
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/Assets.h"
#include "engine/Text.h"

namespace engine {

// The bookkeeping of the texts a back end renders to textures: each under a key of what makes it look as
// it does, the most recently drawn first; beyond a fixed count the least recently drawn are dropped, each
// handed to the back end to free its textures. Rendered is the back end's textures and sizes.
template <class Rendered>
class RecentTexts {
public:
    struct Entry {
        Rendered rendered;
        bool ok = false;  // false: the text could not be rendered, and is not tried again while kept
    };

    explicit RecentTexts(std::size_t capacity) : mCapacity(capacity) {}

    // The key of a text as drawn: the font, its size and outline, and the alignment of a text of lines.
    static std::string Key(const std::string& text, const Font& font, int pixelSize, int outlinePixels, TextAlign align) {
        const bool multiline = text.find('\n') != std::string::npos;
        return font.file.string() + '\x1f' + std::to_string(font.faceIndex) + '\x1f' + std::to_string(pixelSize) + '\x1f' +
               std::to_string(outlinePixels) + '\x1f' + std::to_string(multiline ? static_cast<int>(align) : 0) + '\x1f' +
               text;
    }

    // The entry under key, now the most recently drawn; null when none is kept.
    Entry* Find(const std::string& key) {
        const auto it = mIndex.find(key);
        if (it == mIndex.end()) return nullptr;
        mEntries.splice(mEntries.begin(), mEntries, it->second);
        return &it->second->second;
    }

    // Keeps entry under key (not kept yet) as the most recently drawn, and drops the least recently drawn
    // beyond the count, calling free(rendered) for each.
    template <class Free>
    Entry& Add(const std::string& key, Entry entry, Free free) {
        mEntries.emplace_front(key, std::move(entry));
        mIndex[key] = mEntries.begin();
        while (mEntries.size() > mCapacity && mEntries.size() > 1) {
            free(mEntries.back().second.rendered);
            mIndex.erase(mEntries.back().first);
            mEntries.pop_back();
        }
        return mEntries.front().second;
    }

    template <class Free>
    void Clear(Free free) {
        for (auto& [key, entry] : mEntries) free(entry.rendered);
        mEntries.clear();
        mIndex.clear();
    }

    std::size_t size() const { return mEntries.size(); }

private:
    using Entries = std::list<std::pair<std::string, Entry>>;
    std::size_t mCapacity;
    Entries mEntries;  // most recently drawn first
    std::unordered_map<std::string, typename Entries::iterator> mIndex;
};

}  // namespace engine
