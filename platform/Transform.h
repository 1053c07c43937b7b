#pragma once
// Position, scale and rotation of a scene object relative to its parent. Rotations are Euler
// angles in degrees, applied z first, then x, then y. World values are derived on demand.
#include <glm/glm.hpp>

namespace platform {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  glm::vec3 localPosition{0.0f};
  glm::vec3 localScale{1.0f};
  glm::vec3 localEulerAngles{0.0f};

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorld() const;

  glm::vec3 position() const;              // world position
  void setPosition(const glm::vec3& world);
  glm::vec3 lossyScale() const;            // world scale, ignoring rotation
  glm::vec3 eulerAngles() const;           // world rotation as the sum of the chain's angles
  void setEulerAngles(const glm::vec3& world);

 private:
  GameObject* owner_;
};

}  // namespace platform
