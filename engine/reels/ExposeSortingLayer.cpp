/*
 * Copies one layer name and order onto whichever of the two renderers the object carries.
 */
#include "engine/reels/ExposeSortingLayer.h"

#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/TextMesh.h"

namespace slots {

void ExposeSortingLayer::update(float) {
  // Without realTime, fields changed after start take effect only through another setSorting()
  // call.
  if (realTime) setSorting();
}

void ExposeSortingLayer::setSorting() {
  if (auto* particles = gameObject().getComponent<platform::ParticleSystem>()) {
    particles->sortingLayer = sortingLayerName;
    particles->sortingOrder = sortingLayerOrder;
  }
  if (auto* text = gameObject().getComponent<platform::TextMesh>()) {
    text->sortingLayer = sortingLayerName;
    text->sortingOrder = sortingLayerOrder;
  }
}

}  // namespace slots
