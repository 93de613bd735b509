// A locked picture in the interface: its own shapes in pale greys, so it reads as not yet open.
--- vertex sprite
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
