// The ribbon of a tree's branches: bark of two paper tones, its grain, and the highlight band that
// sweeps up the trunk. uv0.x runs from the left edge (0) to the right (1); uv1 spirals the grain.
--- vertex
uniform mat4 viewProjection;
uniform mat4 modelMatrix;
in vec3 position;
in vec2 uv0;
in vec2 uv1;
out vec2 across;
out vec2 grain;
out float height;
void main() {
    vec4 world = modelMatrix * vec4(position, 1.0);
    across = uv0;
    grain = uv1;
    height = world.y;
    gl_Position = viewProjection * world;
}
--- fragment
uniform vec4 color;             // the bark
uniform vec4 shadeColor;        // the shaded side's paper
uniform sampler2D mainTexture;  // grain, read as grey
uniform float _MainTexturePower;  // how strongly the grain shows, 0.5..1
uniform float _Saturation;        // 0.5 (greyish) .. 1 (full colour)
uniform float _HighlightSize;     // half-height of the band; 100 or more is the still setting, no band
uniform float _HighlightRadius;
uniform vec4 _HighlightPosition;
uniform vec4 highlightColor;
in vec2 across;
in vec2 grain;
in float height;
out vec4 fragment;
void main() {
    // Two tones of paper: the left third of every branch lies in shade.
    vec3 bark = across.x < 0.34 ? shadeColor.rgb : color.rgb;
    float streak = texture(mainTexture, fract(vec2(grain.x * 0.35, grain.y * 0.6))).r;
    bark *= mix(1.0, streak, 0.45 * _MainTexturePower);
    float grey = dot(bark, vec3(0.299, 0.587, 0.114));
    bark = mix(vec3(grey), bark, _Saturation);
    if (_HighlightSize > 0.0 && _HighlightSize < 100.0) {
        float distanceToBand = abs(height - _HighlightPosition.y - _HighlightRadius);
        float band = 1.0 - smoothstep(0.0, _HighlightSize, distanceToBand);
        bark = mix(bark, highlightColor.rgb, band * highlightColor.a);
    }
    fragment = vec4(bark, 1.0);
}
