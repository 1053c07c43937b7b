#pragma once
// The build's settings, read from assets/settings.json: who publishes the game, where its other
// games are, what the ad service knows it as. Kept out of the code so a release can change them.
#include <filesystem>
#include <string>

namespace velmora {

struct Settings {
  std::string publisherName = "Velmora Studio";
  std::string webAddress = "www.velmora.example";
  // Where "More Games" sends the player: a store search for the publisher's games.
  std::string storeLink = "https://play.google.com/store/search?q=pub:Velmora%20Studio&c=apps";
  std::string adGameId = "velmora-house";
  bool adsReadyAtStart = true;
  std::string version = VELMORA_VERSION;
  int copyrightFirstYear = 2026;
  // Not read from the file: the machine file to play (velmora --machine); empty for the one
  // in the assets.
  std::filesystem::path machineFile;

  // The settings of the file at path. A missing or malformed file (not JSON, a field of the
  // wrong type, an unknown field) gives the defaults, with one log line saying why.
  static Settings load(const std::filesystem::path& path);
  // The file beside the other assets.
  static std::filesystem::path defaultPath(const std::filesystem::path& assetsDir);
};

}  // namespace velmora
