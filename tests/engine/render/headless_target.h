#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/painter.h"
#include "engine/render/render_device.h"
#include "engine/render/render_list.h"
#include "engine/render/text_renderer.h"

namespace engine::testing {

// A software-rendered target with its text renderer and painter, for tests that draw.
struct HeadlessTarget {
    explicit HeadlessTarget(int width = 1080, int height = 1920, Vec2 canvas = REFERENCE_CANVAS)
        : device(RenderDevice::CreateHeadless(width, height, canvas)),
          text(device ? device->Renderer() : nullptr),
          painter(*device, text) {}

    // Clears to `background`, draws the list and flushes.
    void DrawFrame(Color background = {0xF6, 0xF4, 0xEF, 0xFF}) {
        device->BeginFrame(background);
        list.Draw(painter);
        device->Present();
    }

    std::unique_ptr<RenderDevice> device;
    TextRenderer text;
    Painter painter;
    RenderList list;
};

}  // namespace engine::testing
