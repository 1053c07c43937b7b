/*
 * Derives world values by climbing the parent chain on each call. Nothing is cached, so a changed
 * local value shows at once and the cost grows with depth. The setters go the other way, from a
 * world value through the parent's to a local one.
 */
#include "platform/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"

namespace platform {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

glm::mat4 Transform::localMatrix() const {
  // Each step multiplies on the right, so a point is scaled first, then turned, and moved last.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
  m = glm::rotate(m, glm::radians(localEulerAngles.y), {0, 1, 0});
  m = glm::rotate(m, glm::radians(localEulerAngles.x), {1, 0, 0});
  m = glm::rotate(m, glm::radians(localEulerAngles.z), {0, 0, 1});
  return glm::scale(m, localScale);
}

glm::mat4 Transform::localToWorld() const {
  const Transform* p = parent();
  return p ? p->localToWorld() * localMatrix() : localMatrix();
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  if (!p) return localPosition;
  return glm::vec3(p->localToWorld() * glm::vec4(localPosition, 1.0f));
}

void Transform::setPosition(const glm::vec3& world) {
  const Transform* p = parent();
  // The inverse exists only if no scale up the chain is zero.
  localPosition = p ? glm::vec3(glm::inverse(p->localToWorld()) * glm::vec4(world, 1.0f)) : world;
}

glm::vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale : localScale;
}

glm::vec3 Transform::eulerAngles() const {
  const Transform* p = parent();
  return p ? p->eulerAngles() + localEulerAngles : localEulerAngles;
}

void Transform::setEulerAngles(const glm::vec3& world) {
  const Transform* p = parent();
  // Undoes the sum in eulerAngles: a world angle of 45 under a parent at 30 stores 15.
  localEulerAngles = p ? world - p->eulerAngles() : world;
}

}  // namespace platform
