#pragma once
// Assets taken out of bundles or the built-in resources: text assets, layout templates,
// textures, audio clips and fonts. An asset is shared: it lives while any holder keeps it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AssetType { Any, TextAsset, LayoutTemplate, Texture, AudioClip, Font };

class Asset {
 public:
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  // The file name without its last extension ("login.lua" for "hotfix/login.lua.txt").
  const std::string& GetName() const { return mName; }
  AssetType GetType() const { return mType; }
  // False once its bundle was unloaded together with its loaded assets; its content is gone.
  bool IsLoaded() const { return mLoaded; }

 protected:
  Asset(AssetType type, std::string name) : mName(std::move(name)), mType(type) {}
  // Drops the content when the asset is unloaded.
  virtual void Release() {}

 private:
  friend class AssetBundle;
  void Unload() {
    mLoaded = false;
    Release();
  }
  std::string mName;
  AssetType mType;
  bool mLoaded = true;
};

class TextAsset : public Asset {
 public:
  static constexpr AssetType TYPE = AssetType::TextAsset;
  TextAsset(std::string name, std::vector<std::uint8_t> bytes);
  const std::vector<std::uint8_t>& GetBytes() const { return mBytes; }
  // The bytes as UTF-8 text, without a leading byte-order mark.
  std::string_view GetText() const;

 private:
  void Release() override { std::vector<std::uint8_t>().swap(mBytes); }
  std::vector<std::uint8_t> mBytes;
};

class Texture : public Asset {
 public:
  static constexpr AssetType TYPE = AssetType::Texture;
  Texture(std::string name, int width, int height)
      : Asset(TYPE, std::move(name)), mWidth(width), mHeight(height) {}
  int GetWidth() const { return mWidth; }
  int GetHeight() const { return mHeight; }

 private:
  int mWidth;
  int mHeight;
};

class AudioClip : public Asset {
 public:
  static constexpr AssetType TYPE = AssetType::AudioClip;
  AudioClip(std::string name, double length) : Asset(TYPE, std::move(name)), mLength(length) {}
  // Seconds.
  double GetLength() const { return mLength; }

 private:
  double mLength;
};

class Font : public Asset {
 public:
  static constexpr AssetType TYPE = AssetType::Font;
  Font(std::string name, std::vector<std::uint8_t> bytes)
      : Asset(TYPE, std::move(name)), mBytes(std::move(bytes)) {}
  const std::vector<std::uint8_t>& GetBytes() const { return mBytes; }

 private:
  void Release() override { std::vector<std::uint8_t>().swap(mBytes); }
  std::vector<std::uint8_t> mBytes;
};

// An asset's own name for an entry path: the file name without its last extension.
std::string AssetNameOf(std::string_view path);
// The type an entry's extension gives: ".png" texture, ".wav" and ".ogg" audio clip,
// ".prefab" layout template, ".ttf" and ".otf" font, anything else text asset.
AssetType AssetTypeOfPath(std::string_view path);

// Builds the asset an entry's bytes hold. With type Any the extension decides; a type asked
// for must be the extension's type, or the entry must be plain data (a text-asset extension),
// which is then read as the asked type. Null when the bytes are not such an asset.
std::shared_ptr<Asset> MakeAsset(std::string_view path, AssetType type, std::vector<std::uint8_t> bytes);

// Header readers, exposed for tests: nothing when the bytes are not of that format.
bool ReadPngSize(const std::vector<std::uint8_t>& bytes, int& width, int& height);
bool ReadAudioLength(const std::vector<std::uint8_t>& bytes, double& seconds);

}  // namespace engine
