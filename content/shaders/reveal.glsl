// The landscape of a plot, shown inside a circle around the plot that widens as its tree grows:
// `_Center` is the circle's middle in the world, `_Radius` its radius, with a soft edge.
--- vertex sprite
--- fragment
uniform sampler2D mainTexture;
uniform vec4 _Center;
uniform float _Radius;
in vec4 vertexColor;
in vec2 uv;
in vec3 world;
out vec4 fragment;
void main() {
    vec4 texel = texture(mainTexture, uv) * vertexColor;
    float inside = clamp((_Radius - distance(world.xy, _Center.xy)) / 0.6, 0.0, 1.0);
    fragment = vec4(texel.rgb, texel.a * inside);
}
