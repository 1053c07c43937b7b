#pragma once
// The machine's symbol and winbox pools: every copy is made when the machine is created, and
// play only activates, deactivates and re-parents them. Reels take and return symbols, the win
// display boxes. Taking from an empty list (a build stopped by a missing template, or the
// machine enabled again after its pools were released) makes a new copy of the template, so
// play goes on; nullptr only for a symbol without a template.
#include <vector>

#include <glm/glm.hpp>

namespace platform {
class Component;
class GameObject;
}  // namespace platform

namespace slots {

struct SlotConfig;
struct SlotSignals;

class SlotPools {
 public:
  // The pools live under the machine's object, copy the machine's templates, scale the copies
  // like the machine and tell the machine's signals when a symbol comes back.
  SlotPools(platform::Component& machine, const SlotConfig& config, SlotSignals& signals)
      : machine_(machine), config_(config), signals_(signals) {}
  SlotPools(const SlotPools&) = delete;
  SlotPools& operator=(const SlotPools&) = delete;

  void createGlobalSymbolPool();
  void createGlobalWinboxPool();
  // Destroys both pools' copies and their containers (the machine is being disabled).
  void releasePools();
  platform::GameObject* getSymbolFromPool(int symbolIndex);
  void returnSymbolToPool(platform::GameObject* symbol);
  // The box comes at its template's own scale: the win display scales it by the machine's
  // scale once, so every use gives the same size.
  platform::GameObject* getWinboxFromPool(int symbolIndex);
  // Files the box under the symbol it is attached to; a box on no symbol is parked and never
  // handed out again.
  void returnWinboxToPool(platform::GameObject* winbox, int symbolIndex);
  // The winbox list a symbol draws from: neighbouring symbols with the same template share the
  // first one's list (their own poolWinbox entry stays empty).
  std::vector<platform::GameObject*>& winboxList(int symbolIndex);
  // A fresh copy of the symbol with its marker, scaled like the machine; pooled copies carry
  // the symbol's background too. nullptr (reported) for a symbol without a template.
  platform::GameObject* makeSymbolCopy(int symbolIndex, bool withBackground);

  std::vector<std::vector<platform::GameObject*>> pool;        // inactive copies, by symbol
  std::vector<std::vector<platform::GameObject*>> poolWinbox;  // inactive boxes, by symbol
  platform::GameObject* poolContainer = nullptr;
  platform::GameObject* poolWinboxContainer = nullptr;

 private:
  platform::GameObject* makeWinboxCopy(int symbolIndex);
  glm::vec3 machineScale() const;

  platform::Component& machine_;
  const SlotConfig& config_;
  SlotSignals& signals_;
  std::vector<int> winboxListOf_;               // symbol -> the poolWinbox entry it draws from
  std::vector<glm::vec3> winboxTemplateScale_;  // a fresh copy's scale, by symbol
};

}  // namespace slots
