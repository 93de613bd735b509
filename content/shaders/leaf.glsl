// Leaves, flowers and fruit drawn as particles: the picture tinted by each particle's colour, its
// hue turned by the nutrients, and an outline for highlighting.
--- vertex sprite
--- fragment
uniform sampler2D mainTexture;
uniform float _Hue;         // set from the nutrients
uniform float _HueOrigin;   // the value of _Hue that leaves the colours as drawn
uniform float _HueRange;    // turns of the colour wheel for each unit of _Hue away from the origin
uniform vec4 _OutlineColor;
in vec4 vertexColor;
in vec2 uv;
out vec4 fragment;

// A turn of the hue about the grey axis, in the YIQ colour space.
vec3 TurnHue(vec3 rgb, float turns) {
    const mat3 toYiq = mat3(0.299, 0.596, 0.211, 0.587, -0.274, -0.523, 0.114, -0.322, 0.312);
    const mat3 toRgb = mat3(1.0, 1.0, 1.0, 0.956, -0.272, -1.106, 0.621, -0.647, 1.703);
    vec3 yiq = toYiq * rgb;
    float angle = turns * 6.2831853;
    float c = cos(angle);
    float s = sin(angle);
    yiq.yz = vec2(yiq.y * c - yiq.z * s, yiq.y * s + yiq.z * c);
    return clamp(toRgb * yiq, 0.0, 1.0);
}

void main() {
    vec4 picture = texture(mainTexture, uv);
    if (picture.a < 0.02) discard;
    vec3 rgb = TurnHue(picture.rgb * vertexColor.rgb, (_Hue - _HueOrigin) * _HueRange);
    // The soft rim of the picture takes the outline colour.
    float rim = 1.0 - smoothstep(0.35, 0.9, picture.a);
    rgb = mix(rgb, _OutlineColor.rgb, rim * _OutlineColor.a);
    fragment = vec4(rgb, picture.a * vertexColor.a);
}
