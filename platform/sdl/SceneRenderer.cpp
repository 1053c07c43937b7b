/*
 * Turns the items of a draw list into textured or flat shapes in output pixels. draw() clears the
 * output, fills the view and sets the clip, then drawItem() sends each item to the handler for its
 * type. Handlers map local or world units to pixels, fetch a texture from a cache where one
 * applies, and pass their triangles through the shared batch_ to submit(); flat upright quads go
 * to fillRect() instead. Each handler clears batch_ before filling it, and clip_ has to be set by
 * draw() before onScreen() can cull against it.
 */
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/sdl/Polyline.h"
#include "platform/sdl/TextWrap.h"
#include "platform/services/Log.h"

namespace platform::sdl {
namespace {

// Maps the object's origin and the tips of its local x and y axes to pixels, then subtracts the
// origin to leave two direction vectors. Rotation, scale and parent transforms are thus all folded
// into ax and ay.
PixelAffine pixelAffine(const Transform& t, const ViewMapping& mapping) {
  const glm::mat4 m = t.localToWorld();
  const glm::vec2 world(m[3]);
  const glm::vec2 origin = mapping.toPixels(world);
  return {origin, mapping.toPixels(world + glm::vec2(m[0])) - origin,
          mapping.toPixels(world + glm::vec2(m[1])) - origin};
}

// The order is top left, top right, bottom right, bottom left. drawQuad() pairs texture
// coordinates with it, and fillRect() relies on corners 0 and 2 being opposite.
std::array<glm::vec2, 4> rectCorners(const PixelAffine& at, float left, float top, float right, float bottom) {
  return {at({left, top}), at({right, top}), at({right, bottom}), at({left, bottom})};
}

float pulseOf(const GameObject& o) {
  const Animator* a = o.getComponent<Animator>();
  return a && a->enabled() ? a->pulseScale() : 1.0f;
}

glm::vec4 withAlpha(glm::vec4 color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string assetsDir)
    : renderer_(renderer), sprites_(renderer, std::move(assetsDir)), text_(renderer) {}

// settled_ keeps its entries: it holds only sizes, no textures.
void SceneRenderer::clearCaches() {
  sprites_.clear();
  text_.clear();
}

void SceneRenderer::draw(const Scene& scene, const DrawList& list, int outputWidth, int outputHeight) {
  const ViewMapping mapping(scene.view, outputWidth, outputHeight);
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Color bars = toSdlColor(kBarColor);
  SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
  SDL_RenderClear(renderer_);

  const PixelRect& v = mapping.viewRect();
  const SDL_Rect view{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
                      static_cast<int>(std::lround(v.w)), static_cast<int>(std::lround(v.h))};
  // Taken from the rounded view, so culling uses the same rectangle that SDL clips to.
  clip_ = {static_cast<float>(view.x), static_cast<float>(view.y), static_cast<float>(view.w),
           static_cast<float>(view.h)};
  const SDL_Color bg = toSdlColor(scene.view.background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // opaque: a blended fill is slow
  SDL_RenderFillRect(renderer_, &view);
  // Nothing spills into the bars.
  SDL_RenderSetClipRect(renderer_, &view);
  for (const DrawItem& item : list.items()) drawItem(item, mapping);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Frames are counted only after the last item, so everything drawn above counts as used in this
  // frame.
  sprites_.endFrame();
  text_.endFrame();
  settled_.endFrame();
}

// Tries the concrete types in turn and takes the first match; a renderable of another type draws
// nothing. A TextMesh goes through the same text path as a label, but always centred, regular
// weight and unwrapped.
void SceneRenderer::drawItem(const DrawItem& item, const ViewMapping& mapping) {
  const Renderable* r = item.renderable;
  if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(r)) {
    drawSprite(*sprite, item.alpha, mapping);
  } else if (const auto* image = dynamic_cast<const Image*>(r)) {
    drawImage(*image, item.alpha, mapping);
  } else if (const auto* label = dynamic_cast<const TextLabel*>(r)) {
    drawText(pixelAffine(label->transform(), mapping), label->text, label->fontSize,
             withAlpha(label->color, item.alpha), label->align, label->box.x, label->bold, label->wrap);
  } else if (const auto* mesh = dynamic_cast<const TextMesh*>(r)) {
    drawText(pixelAffine(mesh->transform(), mapping), mesh->text, mesh->size,
             withAlpha(mesh->color, item.alpha), TextAlign::Center, 0.0f, false, false);
  } else if (const auto* line = dynamic_cast<const LineRenderer*>(r)) {
    drawLine(*line, item.alpha, mapping);
  } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(r)) {
    drawParticles(*particles, item.alpha, mapping);
  } else if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(r)) {
    drawMesh(*meshRenderer, item.alpha, mapping);
  }
}

void SceneRenderer::drawSprite(const SpriteRenderer& r, float alpha, const ViewMapping& mapping) {
  if (!r.sprite) return;
  drawQuad(r, pixelAffine(r.transform(), mapping), r.sprite->size, pulseOf(r.gameObject()), r.sprite.get(),
           withAlpha(r.color, alpha), r.flipX, false);
}

void SceneRenderer::drawImage(const Image& image, float alpha, const ViewMapping& mapping) {
  glm::vec4 tint(1.0f);
  if (const Button* b = image.gameObject().getComponent<Button>(); b && b->enabled()) {
    // Disabled wins over pressed; a button in neither state keeps the white tint, which leaves the
    // image's colour as it is.
    tint = !b->interactable ? b->disabledTint : b->pressed ? b->pressedTint : tint;
  }
  // An image without a sprite is a plain rectangle of its colour.
  drawQuad(image, pixelAffine(image.transform(), mapping), image.size, pulseOf(image.gameObject()),
           image.sprite.get(), withAlpha(image.color * tint, alpha), false, true);
}

void SceneRenderer::drawMesh(const MeshRenderer& mesh, float alpha, const ViewMapping& mapping) {
  drawQuad(mesh, pixelAffine(mesh.transform(), mapping), glm::vec2(mesh.boundsSize), 1.0f, nullptr,
           withAlpha(mesh.color, alpha), false, true);
}

void SceneRenderer::drawQuad(const Renderable& owner, const PixelAffine& at, glm::vec2 size, float pulse,
                             const Sprite* sprite, glm::vec4 color, bool flipX, bool drawWithoutSprite) {
  if (!sprite && !drawWithoutSprite) return;
  // True when local x stays horizontal and local y vertical in pixels. Mirrored quads pass as
  // well, since the signs are not tested.
  const bool upright = std::abs(at.ax.y) < 1e-4f && std::abs(at.ay.x) < 1e-4f;
  auto cornersAt = [&](float scale) {
    const glm::vec2 half = size * scale * 0.5f;
    auto corners = rectCorners(at, -half.x, half.y, half.x, -half.y);
    // Upright quads sit on whole pixels: crisp, and copied pixel for pixel at their own size.
    if (upright) {
      for (glm::vec2& c : corners) c = glm::round(c);
    }
    return corners;
  };
  const auto corners = cornersAt(pulse);
  // Culled before the texture lookup, so a quad out of view costs no raster and leaves its settled
  // size untouched.
  if (!onScreen(corners)) return;
  const CachedTexture* texture = nullptr;
  if (sprite && !sprite->file.empty()) {
    // Rasterised at the resting size: a pulse is brief and draws the same picture scaled.
    const auto resting = pulse == 1.0f ? corners : cornersAt(1.0f);
    // Edge lengths rather than a bounding box, so a rotated sprite gets a raster of its own width
    // and height. With a pulse of 1.1, a sprite 100 pixels wide at rest is drawn 110 wide from a
    // raster for 100.
    const glm::ivec2 px(std::lround(glm::distance(resting[0], resting[1])),
                        std::lround(glm::distance(resting[0], resting[3])));
    // A size unchanged since this owner was last drawn asks for an exact raster, a changing one
    // for a stepped raster. An edge that rounds to zero pixels asks for none.
    if (px.x > 0 && px.y > 0) texture = sprites_.get(sprite->file, px.x, px.y, settled_.settled(&owner, px));
  }
  // The fallback colour stands in when the sprite names no file, is too small or fails to load; it
  // is multiplied by the tint, so alpha and button states still show.
  const glm::vec4 drawn = sprite && !texture ? sprite->fallbackColor * color : color;
  if (!texture && upright) {
    fillRect(corners, toSdlColor(drawn));
    return;
  }
  batch_.clear();
  const float u0 = flipX ? 1.0f : 0.0f, u1 = flipX ? 0.0f : 1.0f;
  batch_.addQuad(corners, {glm::vec2(u0, 0), glm::vec2(u1, 0), glm::vec2(u1, 1), glm::vec2(u0, 1)}, toSdlColor(drawn));
  // A texture may have transparent parts, so only flat quads of full alpha skip blending.
  submit(texture ? texture->texture : nullptr, !texture && drawn.a >= 1.0f);
}

// Points are read as world positions; the object's own transform is not applied. Width and colour
// run from start to end by distance along the line, not by point index: with segments of 3 and 1
// units the middle point has t = 0.75, so a width going from 2 to 4 is 3.5 there.
void SceneRenderer::drawLine(const LineRenderer& line, float alpha, const ViewMapping& mapping) {
  const auto& points = line.points;
  if (points.size() < 2) return;
  std::vector<float> along(points.size(), 0.0f);
  for (std::size_t i = 1; i < points.size(); ++i) {
    along[i] = along[i - 1] + glm::distance(glm::vec2(points[i - 1]), glm::vec2(points[i]));
  }
  const float total = along.back();
  std::vector<PolylinePoint> pixels;
  pixels.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    // If all points coincide the total is zero, and the division is avoided by using the start
    // values.
    const float t = total > 0.0f ? along[i] / total : 0.0f;
    const float width = glm::mix(line.startWidth, line.endWidth, t) * mapping.pixelsPerUnit();
    const glm::vec4 color = withAlpha(glm::mix(line.startColor, line.endColor, t), alpha);
    pixels.push_back({mapping.toPixels(glm::vec2(points[i])), width, toSdlColor(color)});
  }
  batch_.clear();
  appendPolyline(batch_, pixels);
  submit(nullptr);
}

// All particles share one texture, sized for the largest of them, so the whole system goes out as
// a single batch. The stepped raster is requested because that largest size can change from frame
// to frame.
void SceneRenderer::drawParticles(const ParticleSystem& system, float alpha, const ViewMapping& mapping) {
  const auto& particles = system.particles();
  if (particles.empty()) return;
  const CachedTexture* texture = nullptr;
  const Sprite* sprite = system.sprite.get();
  if (sprite && !sprite->file.empty()) {
    float largest = 0.0f;
    for (const Particle& p : particles) largest = std::max(largest, p.size);
    const int px = static_cast<int>(std::ceil(largest * mapping.pixelsPerUnit()));
    if (px > 0) texture = sprites_.get(sprite->file, px, px, false);
  }
  const float ppu = mapping.pixelsPerUnit();
  batch_.clear();
  for (const Particle& p : particles) {
    // Falls linearly with age: at age 1.5 of a lifetime of 2 the particle keeps 0.25 of its alpha.
    // A lifetime of zero skips the division and stays at full alpha.
    const float fade = system.settings.fadeOut && p.lifetime > 0.0f ? 1.0f - p.age / p.lifetime : 1.0f;
    glm::vec4 color = withAlpha(p.color, alpha * std::clamp(fade, 0.0f, 1.0f));
    if (sprite && !texture) color *= sprite->fallbackColor;
    const float angle = glm::radians(p.rotation);
    // World rotation is counter-clockwise with y up; pixel y points down.
    const glm::vec2 ax = glm::vec2(std::cos(angle), -std::sin(angle)) * ppu;
    // Local up, turned by the angle and with y flipped. At 0 degrees it is (0, -1) times ppu, up
    // on the screen; at 90 degrees it is (-1, 0), to the left.
    const glm::vec2 ay = glm::vec2(-std::sin(angle), -std::cos(angle)) * ppu;
    const PixelAffine at{mapping.toPixels(glm::vec2(p.position)), ax, ay};
    const float h = p.size * 0.5f;
    const auto corners = rectCorners(at, -h, h, h, -h);
    if (onScreen(corners)) batch_.addQuad(corners, toSdlColor(color));
  }
  submit(texture ? texture->texture : nullptr);
}

void SceneRenderer::drawText(const PixelAffine& at, const std::string& text, float fontSize, glm::vec4 color,
                             TextAlign align, float boxWidth, bool bold, bool wrap) {
  if (text.empty() || fontSize <= 0.0f) return;
  // The longer axis decides, so text under uneven scale is rasterised finely enough for its larger
  // direction.
  const float pixelsPerLocal = std::max(glm::length(at.ax), glm::length(at.ay));
  const float wanted = fontSize * pixelsPerLocal;
  if (wanted < 1.0f) return;
  const int fontPixels = std::clamp(static_cast<int>(std::lround(wanted)), 1, TextCache::kMaxPixelSize);
  const float localPerTexel = fontSize / static_cast<float>(fontPixels);
  // Upright text below the size cap is copied pixel for pixel from whole-pixel corners, which
  // keeps it crisp (its font size is the nearest whole pixel size to the one wanted).
  const bool upright = std::abs(at.ax.y) < 1e-4f && std::abs(at.ay.x) < 1e-4f && at.ax.x > 0.0f &&
                       at.ay.y < 0.0f && wanted < static_cast<float>(TextCache::kMaxPixelSize);

  // Measures with the same pixel size and weight as the drawing below, so lines break where the
  // drawn text really reaches the box width.
  const std::vector<std::string> lines = wrapLines(text, boxWidth, wrap, [&](const std::string& piece) {
    return static_cast<float>(text_.width(piece, fontPixels, bold)) * localPerTexel;
  });
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const CachedTexture* texture = text_.line(lines[i], fontPixels, bold);
    // A line without a texture is skipped but keeps its row, because positions come from the
    // index.
    if (!texture) continue;
    const float w = static_cast<float>(texture->width) * localPerTexel;
    const float h = static_cast<float>(texture->height) * localPerTexel;
    // Rows are one font size apart and centred on the origin: three lines sit at +1, 0 and -1 font
    // sizes, the first on top.
    const float centreY = (static_cast<float>(lines.size() - 1) * 0.5f - static_cast<float>(i)) * fontSize;
    const float left = align == TextAlign::Left    ? -boxWidth * 0.5f
                       : align == TextAlign::Right ? boxWidth * 0.5f - w
                                                   : -w * 0.5f;
    auto corners = rectCorners(at, left, centreY + h * 0.5f, left + w, centreY - h * 0.5f);
    if (upright) {
      // Only the top left corner is rounded; the others follow from the texture's size, so that
      // one texel covers exactly one pixel.
      const glm::vec2 topLeft = glm::round(corners[0]);
      const glm::vec2 bottomRight = topLeft + glm::vec2(texture->width, texture->height);
      corners = {topLeft, glm::vec2(bottomRight.x, topLeft.y), bottomRight, glm::vec2(topLeft.x, bottomRight.y)};
    }
    if (!onScreen(corners)) continue;
    batch_.clear();
    batch_.addQuad(corners, toSdlColor(color));
    submit(texture->texture);
  }
}

// Compares bounding boxes, so a rotated quad near a corner may pass without being visible; the
// clip rectangle then cuts it off. Touching an edge counts as on screen.
bool SceneRenderer::onScreen(const std::array<glm::vec2, 4>& corners) const {
  glm::vec2 lo = corners[0], hi = corners[0];
  for (const glm::vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return hi.x >= clip_.x && lo.x <= clip_.x + clip_.w && hi.y >= clip_.y && lo.y <= clip_.y + clip_.h;
}

void SceneRenderer::fillRect(const std::array<glm::vec2, 4>& corners, SDL_Color color) {
  // Taking the minimum and maximum keeps width and height from going negative when a mirrored
  // transform swaps the corners.
  const glm::vec2 lo = glm::min(corners[0], corners[2]);
  const glm::vec2 hi = glm::max(corners[0], corners[2]);
  const SDL_FRect rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRectF(renderer_, &rect);
}

void SceneRenderer::submit(SDL_Texture* texture, bool opaque) {
  SDL_SetRenderDrawBlendMode(renderer_, opaque && !texture ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // The batch is drawn on every call, but only the first failure is logged, so a lasting fault
  // does not fill the log each frame.
  if (batch_.draw(renderer_, texture) || reportedDrawFailure_) return;
  reportedDrawFailure_ = true;
  log::error(std::string("Drawing failed: ") + SDL_GetError());
}

}  // namespace platform::sdl
