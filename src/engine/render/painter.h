#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/draw_command.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"
#include "engine/render/text_renderer.h"

namespace engine {

// Turns draw commands into SDL calls on a device: converts their space to output pixels
// (world through the camera onto the canvas, the canvas through the device's letterbox
// mapping), tessellates shapes, and batches consecutive untextured shapes into one
// geometry call. Everything is clipped to the canvas so the letterbox bars stay clean.
// Holds a texture of the device's renderer: destroy it before the device.
class Painter {
  public:
    // Width of the soft edge given to shapes, in output pixels.
    static constexpr float EDGE_FEATHER = 1.25f;

    Painter(RenderDevice& device, TextRenderer& text);

    // The camera's screen is the canvas: its screen size is set to the canvas size.
    void SetCamera(const Camera2D& camera);
    const Camera2D& Camera() const { return _camera; }

    // The size a text command would take, in the units of `space` (pieces on the play
    // field size their label in world units).
    Vec2 MeasureRichText(std::string_view markup, const TextStyle& style, Space space);

    void Draw(const DrawCommand& command);
    // Sends what is still batched; call once after the last command of a frame.
    void Finish();

  private:
    // Maps one command's space to output pixels.
    struct SpaceTransform {
        Vec2 origin;      // output position of the space's origin
        Vec2 axes{1, 1};  // output pixels per unit along x and y (y negative for world)
        Vec2 Point(Vec2 p) const { return origin + Vec2{p.x * axes.x, p.y * axes.y}; }
        Vec2 Vector(Vec2 v) const { return {v.x * axes.x, v.y * axes.y}; }
        float Length(float l) const { return l * axes.x; }
    };

    SpaceTransform TransformFor(Space space) const;
    // The style in canvas pixels, which is where text is laid out whatever its space.
    TextStyle CanvasStyle(const TextStyle& style, const SpaceTransform& t) const;
    void UseClip(const std::optional<Rect>& clip);
    void FlushBatch();
    void SubmitGeometry(SDL_Texture* texture, Mesh& mesh);

    void DrawShape(const SpriteCommand& c, const SpaceTransform& t);
    void DrawShape(const RoundedRectCommand& c, const SpaceTransform& t);
    void DrawShape(const FilledImageCommand& c, const SpaceTransform& t);
    void DrawShape(const DiscCommand& c, const SpaceTransform& t);
    void DrawShape(const RingCommand& c, const SpaceTransform& t);
    void DrawShape(const LineCommand& c, const SpaceTransform& t);
    void DrawShape(const TextCommand& c, const SpaceTransform& t);

    RenderDevice& _device;
    TextRenderer& _text;
    Camera2D _camera;
    Mesh _batch;
    Mesh _scratch;
    std::optional<SDL_Rect> _clip;
    // The software renderer truncates vertices to whole pixels; half a pixel turns that
    // into rounding, so shapes stay centred where they were asked to be.
    float _vertexBias = 0.0f;
    // Untextured shapes are drawn with a white pixel: the software renderer then blends
    // them straight into the target instead of through a scratch surface per triangle.
    Texture _white;
};

}  // namespace engine
