/*
 * Sets up framebuffers to draw into offscreen and brings the result into a texture or an Image.
 * With one sample, colour goes straight into the texture; with more, it goes to multisampled
 * renderbuffers and Resolve blits it into a second framebuffer that holds the texture. MarkDrawn
 * clears resolved_ and Resolve sets it, so repeated reads between draws cost one blit. ReadPixels
 * resolves by itself, but ColorTexture does not, so Resolve has to come before a program samples a
 * multisampled target.
 */
#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/graphics_device.h"

namespace Engine {

namespace {

/// Restores the framebuffer bindings that it found, so that the device's target stays bound.
class FramebufferGuard {
public:
    FramebufferGuard() {
        // Draw and read bindings are separate in GL, and Resolve points them at different
        // framebuffers, so both are saved.
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_);
    }
    ~FramebufferGuard() {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_));
    }
    FramebufferGuard(const FramebufferGuard&) = delete;
    FramebufferGuard& operator=(const FramebufferGuard&) = delete;

private:
    GLint draw_ = 0;
    GLint read_ = 0;
};

// The caller owns the returned name. `samples` must match the colour attachment's count, or the
// framebuffer is incomplete.
GLuint DepthBuffer(Vector2Int size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (samples > 1)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    return buffer;
}

// Tests whichever framebuffer is bound for drawing, so it has to run before another one is bound.
void CheckComplete() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The driver refuses the render target's framebuffer");
}

}  // namespace

// With a device maximum of 4, a request for 8 gives 4 samples and a request for 0 gives 1. After
// that, samples_ > 1 alone decides which set of buffers exists.
RenderTarget::RenderTarget(GraphicsDevice& device, Vector2Int size, int samples)
    : device_(&device),
      size_(size),
      samples_(std::clamp(samples, 1, device.MaxSamples())),
      color_(
          Texture::Blank(device, size, "render target",
                         {.wrap = TextureWrap::Clamp, .filter = TextureFilter::Linear, .mipmaps = false})) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A render target needs a positive size");
    FramebufferGuard guard;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.GlName(), 0);
    if (samples_ > 1) {
        // This framebuffer gets no depth here, as it only takes the blit and serves ReadPixels.
        CheckComplete();
        // Draws go to multisampled buffers; Resolve brings them into the texture.
        glGenFramebuffers(1, &multisampleFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampleFramebuffer_);
        glGenRenderbuffers(1, &multisampleColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, multisampleColor_);
        // GLES 3.0 resolves samples only between equal colour formats, so this one has to stay the
        // same as the texture's.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampleColor_);
        multisampleDepth_ = DepthBuffer(size, samples_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, multisampleDepth_);
    } else {
        depth_ = DepthBuffer(size, 1);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    CheckComplete();
}

RenderTarget::~RenderTarget() {
    // The device is used here, so it must outlive its targets.
    device_->Forget(*this);
    // Names that were not generated are still 0, which GL ignores, so one list serves both sample
    // cases.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteFramebuffers(1, &multisampleFramebuffer_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &multisampleColor_);
    glDeleteRenderbuffers(1, &multisampleDepth_);
}

void RenderTarget::Resolve() {
    if (resolved_) return;
    resolved_ = true;
    if (samples_ <= 1) return;
    FramebufferGuard guard;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampleFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glDisable(GL_SCISSOR_TEST);  // the blit obeys the scissor
    // GLES 3.0 allows no scaling or offset while resolving samples, so both rectangles are the
    // same.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image RenderTarget::ReadPixels(PixelFormat format) {
    Resolve();
    FramebufferGuard guard;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size_.x) * size_.y * 4);
    // GLES accepts RGBA with unsigned bytes for any normalised colour buffer, so Rgb8 is made
    // afterwards by leaving out alpha. The call waits until the device has finished drawing.
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    Image image;
    image.width = size_.x;
    image.height = size_.y;
    image.channels = format == PixelFormat::Rgba8 ? 4 : 3;
    image.pixels.resize(static_cast<std::size_t>(size_.x) * size_.y * image.channels);
    // GL's rows start at the bottom; an Image's at the top.
    for (int y = 0; y < size_.y; ++y) {
        // In a picture of 4 rows, output row 0 comes from GL's row 3 and output row 3 from GL's
        // row 0.
        const std::uint8_t* source = rgba.data() + static_cast<std::size_t>(size_.y - 1 - y) * size_.x * 4;
        std::uint8_t* out = image.pixels.data() + static_cast<std::size_t>(y) * size_.x * image.channels;
        for (int x = 0; x < size_.x; ++x)
            for (int c = 0; c < image.channels; ++c) out[x * image.channels + c] = source[x * 4 + c];
    }
    return image;
}

}  // namespace Engine
