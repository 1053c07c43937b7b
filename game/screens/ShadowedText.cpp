/*
 * Writes one string to whichever of the two labels is bound.
 */
#include "game/screens/ShadowedText.h"

namespace velmora {

void ShadowedText::SetText(const std::string& text) {
  if (Line1) Line1->text = text;
  if (Line2) Line2->text = Line1 ? Line1->text : text;
}

}  // namespace velmora
