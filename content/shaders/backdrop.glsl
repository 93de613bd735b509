// An interface backdrop, in passes: each blurs the picture with nine samples in a small cross,
// weighted toward the middle, and draws it `amount` of the way toward `tint`. The blur passes
// leave the colour alone; the last pass, with no spread, only tints.
--- vertex screen
--- fragment
uniform sampler2D sourceTexture;
uniform float spread;  // in parts of the picture's width
uniform vec4 tint;
uniform float amount;
in vec2 uv;
out vec4 fragment;
void main() {
    vec2 x = vec2(spread, 0.0);
    vec2 y = vec2(0.0, spread * 0.5625);  // the same distance on a portrait screen
    vec4 sum = texture(sourceTexture, uv) * 0.2;
    sum += (texture(sourceTexture, uv + x) + texture(sourceTexture, uv - x)) * 0.12;
    sum += (texture(sourceTexture, uv + y) + texture(sourceTexture, uv - y)) * 0.12;
    sum += (texture(sourceTexture, uv + 2.0 * x) + texture(sourceTexture, uv - 2.0 * x)) * 0.08;
    sum += (texture(sourceTexture, uv + 2.0 * y) + texture(sourceTexture, uv - 2.0 * y)) * 0.08;
    fragment = vec4(mix(sum.rgb, tint.rgb, amount), 1.0);
}
