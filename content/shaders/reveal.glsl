// The landscape of a plot, shown inside a circle around the plot that widens as its tree grows:
// `_Center` is the circle's middle in the world, `_Radius` its radius, with a soft edge.
--- vertex
uniform mat4 viewProjection;
uniform mat4 modelMatrix;
in vec3 position;
in vec4 color;
in vec2 uv0;
out vec4 vertexColor;
out vec2 uv;
out vec3 world;
void main() {
    vertexColor = color;
    uv = uv0;
    vec4 placed = modelMatrix * vec4(position, 1.0);
    world = placed.xyz;
    gl_Position = viewProjection * placed;
}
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
