// Layout and motion of a reel: measuring the first symbol, placing the reel in the row, the
// chained steps of a spin, the snap, the final eased step and coming to rest.
#include "engine/reels/SlotReel.h"

#include <algorithm>
#include <limits>

#include "engine/machine/Slot.h"
#include "engine/machine/SlotErrors.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Stage.h"

namespace slots {

const SlotConfig& SlotReel::rules() const { return slot->definition(); }

void SlotReel::onEnable() {
  if (gameObject().parent() != nullptr) {
    if (Slot* machine = gameObject().parent()->getComponent<Slot>()) {
      slot = machine;
      pools = &machine->pools();
    }
  }
  if (slot == nullptr) return;
  if (!layout()) return;
  // Enabled again after a disable, the reel keeps its column.
  if (!symbols.empty()) return;
  homeY_ = transform().position().y;
  symbols.reserve(static_cast<std::size_t>(rules().reelHeight) + 1);
  for (int s = 0; s < rules().reelHeight; ++s) createSymbol(s);
}

bool SlotReel::layout() {
  if (rules().symbolPrefabs.empty()) {
    slot->logConfigError(SlotErrors::NO_SYMBOLS);
    return false;
  }
  cacheSymbolFrequency();
  if (rules().symbolPrefabs[0] == nullptr) return false;

  const glm::vec3 machineScale = slot->machineScale();
  platform::GameObject& probe = scene().instantiate(*rules().symbolPrefabs[0]);
  probe.transform().localScale *= machineScale;
  const glm::vec3 probeScale = probe.transform().localScale;
  bool measured = true;
  if (const auto* sprite = probe.getComponent<platform::SpriteRenderer>()) {
    const glm::vec2 size = sprite->boundsSize();
    symbolHeight = size.y * probeScale.y;
    symbolWidth = size.x * probeScale.x;
  } else if (const auto* mesh = probe.getComponent<platform::MeshRenderer>()) {
    // A mesh is measured with the machine's vertical scale on both axes.
    symbolHeight = mesh->boundsSize.y * machineScale.y;
    symbolWidth = mesh->boundsSize.x * machineScale.y;
  } else {
    slot->logConfigError(SlotErrors::MISSING_RENDERER);
    measured = false;
  }
  probe.setActive(false);
  scene().destroy(probe);
  if (!measured) return false;

  symbolPadding = symbolHeight * rules().verticalSymbolPaddingPercent / 100.0f;
  reelPadding = symbolWidth * rules().horizontalReelPaddingPercent / 100.0f;
  const glm::vec3 m = slot->transform().position();
  const auto h = static_cast<float>(rules().reelHeight / 2);
  const auto w = static_cast<float>(rules().numberOfReels / 2);
  heightOffset = symbolHeight * h + symbolPadding * h - m.y;
  widthOffset = symbolWidth * w + reelPadding * w - m.x;

  const auto before = static_cast<float>(reelIndex - 1);
  glm::vec3 p = transform().position();
  p.x = before * symbolWidth - widthOffset + reelPadding * before;
  transform().setPosition(p);
  return true;
}

void SlotReel::spinReel(float spinTime) {
  retatchBackgrounds();
  if (symbols.empty()) {
    // Set-up failed (and said why); the reel stays at rest so the spin can still end.
    slot->logConfigError(SlotErrors::NO_SYMBOLS);
    return;
  }
  snapped = false;
  stopped = false;
  // The steps are counted at the configured speed; a quicker motion only shortens each one.
  symbolsSpinRemaining = static_cast<int>(spinTime / slot->motion().spinningSpeed);
  speed = slot->motion().spinningSpeed * slot->timeScale();
  // Every cell of the landing column must enter from the top. (A count of 0 never runs out: the
  // reel spins until it is snapped.)
  if (!landing.empty() && symbolsSpinRemaining > 0)
    symbolsSpinRemaining = std::max(symbolsSpinRemaining, static_cast<int>(landing.size()) - 1);
  spinning_ = true;
  // The first step covers the symbol height only, without the padding.
  stage().tweens().moveYBy(transform(), -symbolHeight, speed, platform::Ease::Linear, [this] { OnNextSymbol(); });
}

void SlotReel::snapReel() {
  if (snapped || slot->waitingForResult()) return;
  snapped = true;
  // With a landing column, enough steps to bring every cell of it onto the reel (the cells below
  // the step count are already there).
  const int left = symbolsSpinRemaining > 0 ? symbolsSpinRemaining : std::numeric_limits<int>::max();
  symbolsSpinRemaining = landing.empty() ? 1 : std::clamp(static_cast<int>(landing.size()) - 1, 1, left);
}

void SlotReel::removeBottomSymbol() {
  if (rules().usePool) {
    returnToPool();
  } else {
    scene().destroy(*symbols.back());
  }
  symbols.pop_back();
}

void SlotReel::returnToPool() { pools->returnSymbolToPool(symbols.back()); }

void SlotReel::nextStep() {
  const float seconds = anticipation ? speed * 0.5f : speed;
  stage().tweens().moveYBy(transform(), -(symbolHeight + symbolPadding), seconds, platform::Ease::Linear,
                           [this] { OnNextSymbol(); });
}

void SlotReel::OnNextSymbol() {
  if (symbols.empty()) {
    slot->logConfigError(SlotErrors::NO_SYMBOLS);
    return;
  }
  removeBottomSymbol();
  createSymbol(rules().reelHeight - 1);
  if (--symbolsSpinRemaining == 0) stopped = true;
  if (slot->waitingForResult()) {
    stopped = false;
    symbolsSpinRemaining = rules().reelHeight;
  } else if (stopped) {
    const float easeOut = slot->motion().easeOutTime * slot->timeScale();
    stage().tweens().moveYBy(transform(), -(symbolHeight + symbolPadding), easeOut, rules().reelEase,
                             [this] { OnReelStopped(); });
    invoke(easeOut * 0.5f, [this] { checkScatterLanded(); });
    slot->reelLanding(*this);
    return;
  }
  nextStep();
}

void SlotReel::OnReelStopped() {
  if (symbols.empty()) {
    slot->logConfigError(SlotErrors::NO_SYMBOLS);
    return;
  }
  removeBottomSymbol();
  createSymbol(rules().reelHeight - 1);
  landing.clear();
  restAtHome();
  spinning_ = false;
  slot->reelStopped(*this);
  // A handler may already have started the next spin on this reel (a spin from the no-win
  // event): lifting its symbols' children or counting its scatters now would belong to the
  // finished spin and spoil the new one.
  if (!spinning_) {
    detatchBackgrounds();
    inlineScatterCalc();
  }
  anticipation = false;
}

// Every spin moves the reel down; left there, its height grows without limit and float rounding
// moves the rows off the drawn paylines a little more each time. At rest it goes back up, and
// each symbol takes its slot's exact place, so that every rest is the same as the first.
void SlotReel::restAtHome() {
  const bool wholeColumn = symbols.size() == static_cast<std::size_t>(rules().reelHeight);
  childScratch_.clear();
  std::vector<glm::vec3> kept;
  for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
    platform::GameObject* c = &gameObject().child(i);
    if (wholeColumn && std::find(symbols.begin(), symbols.end(), c) != symbols.end()) continue;
    childScratch_.push_back(c);
    kept.push_back(c->transform().position());
  }
  glm::vec3 p = transform().position();
  p.y = homeY_;
  transform().setPosition(p);
  for (std::size_t i = 0; i < childScratch_.size(); ++i) childScratch_[i]->transform().setPosition(kept[i]);
  if (!wholeColumn) return;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    platform::GameObject* s = symbols[i];
    if (s->getComponent<platform::SpriteRenderer>() == nullptr && s->getComponent<platform::MeshRenderer>() == nullptr) continue;
    s->transform().localPosition.y = slotLocalY(rules().reelHeight - 1 - static_cast<int>(i));
  }
}

void SlotReel::detatchBackgrounds() {
  for (platform::GameObject* symbol : symbols) {
    childScratch_.clear();
    for (std::size_t i = 0; i < symbol->childCount(); ++i) childScratch_.push_back(&symbol->child(i));
    for (platform::GameObject* child : childScratch_) {
      child->setParent(&gameObject());
      symbolsParents.push_back(symbol);
      symbolsChildren.push_back(child);
    }
  }
}

void SlotReel::retatchBackgrounds() {
  for (std::size_t i = 0; i < symbolsChildren.size(); ++i) symbolsChildren[i]->setParent(symbolsParents[i]);
  symbolsChildren.clear();
  symbolsParents.clear();
}

}  // namespace slots
