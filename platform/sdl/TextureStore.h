#pragma once
// Textures by key, let go when they have not been used for a few seconds of frames (sizes that
// an animation passed through, texts no longer shown). Owns the textures it holds.
#include <map>
#include <utility>

#include <SDL2/SDL_render.h>

namespace platform::sdl {

struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
};

template <class Key>
class TextureStore {
 public:
  static constexpr unsigned long kKeepFrames = 300;  // about five seconds at 60 frames a second

  TextureStore() = default;
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;
  ~TextureStore() { clear(); }

  // The texture under key, marked as used this frame; nullptr when there is none.
  const CachedTexture* find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.texture;
  }
  const CachedTexture* insert(Key key, CachedTexture texture) {
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.texture, SDL_ScaleModeLinear);
    Entry& e = entries_[std::move(key)];
    if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    e = {texture, frame_};
    return &e.texture;
  }
  void endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (frame_ - it->second.lastUsed > kKeepFrames) {
        SDL_DestroyTexture(it->second.texture.texture);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }
  void clear() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture.texture);
    entries_.clear();
  }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    CachedTexture texture;
    unsigned long lastUsed = 0;
  };
  std::map<Key, Entry> entries_;
  unsigned long frame_ = 0;
};

}  // namespace platform::sdl
