#pragma once
// The device's busy indicator (a spinner while a scene loads).
namespace platform {

class BusyIndicator {
 public:
  virtual ~BusyIndicator() = default;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool visible() const = 0;
};

}  // namespace platform
