// A locked picture in the interface: its own shapes in pale greys, so it reads as not yet open.
--- vertex
uniform mat4 viewProjection;
uniform mat4 modelMatrix;
in vec3 position;
in vec4 color;
in vec2 uv0;
out vec4 vertexColor;
out vec2 uv;
void main() {
    vertexColor = color;
    uv = uv0;
    gl_Position = viewProjection * modelMatrix * vec4(position, 1.0);
}
--- fragment
uniform sampler2D mainTexture;
in vec4 vertexColor;
in vec2 uv;
out vec4 fragment;
void main() {
    vec4 texel = texture(mainTexture, uv) * vertexColor;
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    fragment = vec4(vec3(0.55 + 0.4 * grey), texel.a * 0.8);
}
