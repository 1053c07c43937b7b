/*
 * Turns a tween's progress into eased progress and translates curves to and from their text names.
 * ease() clamps the input and picks a case: linear and the flash curves are worked out here, the
 * rest go through run() to tweeny's easing objects. Both name lookups scan the one table kNames,
 * so a new curve needs a row there as well as a case in the switch. Nothing here keeps state
 * between calls.
 */
#include "platform/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Evaluates the curve between 0 and 1, so the value that comes back is the eased fraction itself.
template <class E>
float run(const E& e, float t) {
  return e.template run<float>(t, 0.0f, 1.0f);
}

struct Named {
  Ease curve;
  std::string_view name;
};

// The size must match the number of rows: extra rows fail to compile, while missing ones are
// filled with Linear and an empty name, which easeFromName would then match.
constexpr std::array<Named, 35> kNames{{
    {Ease::Linear, "linear"},
    {Ease::InSine, "easeInSine"}, {Ease::OutSine, "easeOutSine"}, {Ease::InOutSine, "easeInOutSine"},
    {Ease::InQuad, "easeInQuad"}, {Ease::OutQuad, "easeOutQuad"}, {Ease::InOutQuad, "easeInOutQuad"},
    {Ease::InCubic, "easeInCubic"}, {Ease::OutCubic, "easeOutCubic"}, {Ease::InOutCubic, "easeInOutCubic"},
    {Ease::InQuart, "easeInQuart"}, {Ease::OutQuart, "easeOutQuart"}, {Ease::InOutQuart, "easeInOutQuart"},
    {Ease::InQuint, "easeInQuint"}, {Ease::OutQuint, "easeOutQuint"}, {Ease::InOutQuint, "easeInOutQuint"},
    {Ease::InExpo, "easeInExpo"}, {Ease::OutExpo, "easeOutExpo"}, {Ease::InOutExpo, "easeInOutExpo"},
    {Ease::InCirc, "easeInCirc"}, {Ease::OutCirc, "easeOutCirc"}, {Ease::InOutCirc, "easeInOutCirc"},
    {Ease::InElastic, "easeInElastic"}, {Ease::OutElastic, "easeOutElastic"},
    {Ease::InOutElastic, "easeInOutElastic"},
    {Ease::InBack, "easeInBack"}, {Ease::OutBack, "easeOutBack"}, {Ease::InOutBack, "easeInOutBack"},
    {Ease::InBounce, "easeInBounce"}, {Ease::OutBounce, "easeOutBounce"},
    {Ease::InOutBounce, "easeInOutBounce"},
    {Ease::Flash, "easeFlash"}, {Ease::InFlash, "easeInFlash"}, {Ease::OutFlash, "easeOutFlash"},
    {Ease::InOutFlash, "easeInOutFlash"},
}};

// A flash rises to 1 at the middle and falls back; it still ends at 1 so that a tween lands on
// its end value, as every curve here does.
float flash(float t, float (*shape)(float)) {
  if (t >= 1.0f) return 1.0f;
  // A triangle: t = 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5 again. InFlash then squares
  // that 0.5 to 0.25.
  const float half = t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f;
  return shape(half);
}

}  // namespace

float ease(Ease curve, float t) {
  using E = tweeny::easing;
  // A last frame that overruns, say t = 1.03, counts as exactly 1, so no curve is evaluated
  // outside its range.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (curve) {
    case Ease::Linear: return t;
    case Ease::InSine: return run(E::sinusoidalIn, t);
    case Ease::OutSine: return run(E::sinusoidalOut, t);
    case Ease::InOutSine: return run(E::sinusoidalInOut, t);
    case Ease::InQuad: return run(E::quadraticIn, t);
    case Ease::OutQuad: return run(E::quadraticOut, t);
    case Ease::InOutQuad: return run(E::quadraticInOut, t);
    case Ease::InCubic: return run(E::cubicIn, t);
    case Ease::OutCubic: return run(E::cubicOut, t);
    case Ease::InOutCubic: return run(E::cubicInOut, t);
    case Ease::InQuart: return run(E::quarticIn, t);
    case Ease::OutQuart: return run(E::quarticOut, t);
    case Ease::InOutQuart: return run(E::quarticInOut, t);
    case Ease::InQuint: return run(E::quinticIn, t);
    case Ease::OutQuint: return run(E::quinticOut, t);
    case Ease::InOutQuint: return run(E::quinticInOut, t);
    // The exponential curves get their end value here, because a plain 1 - 2^(-10t) reaches only
    // about 0.999 at t = 1 and a tween would stop just short.
    case Ease::InExpo: return t >= 1.0f ? 1.0f : run(E::exponentialIn, t);
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : run(E::exponentialOut, t);
    case Ease::InOutExpo: return t >= 1.0f ? 1.0f : run(E::exponentialInOut, t);
    case Ease::InCirc: return run(E::circularIn, t);
    case Ease::OutCirc: return run(E::circularOut, t);
    case Ease::InOutCirc: return run(E::circularInOut, t);
    case Ease::InElastic: return run(E::elasticIn, t);
    case Ease::OutElastic: return run(E::elasticOut, t);
    case Ease::InOutElastic: return run(E::elasticInOut, t);
    case Ease::InBack: return run(E::backIn, t);
    case Ease::OutBack: return run(E::backOut, t);
    case Ease::InOutBack: return run(E::backInOut, t);
    case Ease::InBounce: return run(E::bounceIn, t);
    case Ease::OutBounce: return run(E::bounceOut, t);
    case Ease::InOutBounce: return run(E::bounceInOut, t);
    case Ease::Flash: return flash(t, [](float x) { return x; });
    case Ease::InFlash: return flash(t, [](float x) { return x * x; });
    case Ease::OutFlash: return flash(t, [](float x) { return 1.0f - (1.0f - x) * (1.0f - x); });
    case Ease::InOutFlash: return flash(t, [](float x) { return x * x * (3.0f - 2.0f * x); });
  }
  // Reached only by a value that matches no enumerator, such as a cast integer; it then behaves as
  // linear.
  return t;
}

// The match is exact and case-sensitive. An unknown name gives nullopt, so the caller chooses the
// fallback.
std::optional<Ease> easeFromName(std::string_view name) {
  for (const auto& n : kNames) {
    if (n.name == name) return n.curve;
  }
  return std::nullopt;
}

std::string_view easeName(Ease curve) {
  for (const auto& n : kNames) {
    if (n.curve == curve) return n.name;
  }
  // A curve without a row is named like the curve that ease() falls back to.
  return "linear";
}

}  // namespace platform
