#pragma once
// The named easing curves. Each maps progress t in [0, 1] to eased progress (0 at 0, 1 at 1;
// elastic and back overshoot in between). The curves themselves come from tweeny.
#include <optional>
#include <string_view>

namespace platform {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  // Flash variants: a quick there-and-back pulse, linear, or eased in or out.
  Flash, InFlash, OutFlash, InOutFlash,
};

float ease(Ease curve, float t);

// Names as machine files write them: "linear", "easeInSine", "easeOutElastic", "easeFlash", ...
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease curve);

}  // namespace platform
