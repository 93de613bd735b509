// Interface pictures of what the player has not got: turned toward grey by `greyness`, then toward
// the `silhouette` colour by its alpha (all the way: only the outline stays), and faded to `fade`.
--- vertex sprite
--- fragment
uniform sampler2D mainTexture;
uniform vec4 silhouette;
uniform float greyness;
uniform float fade;
in vec4 vertexColor;
in vec2 uv;
out vec4 fragment;
void main() {
    vec4 picture = texture(mainTexture, uv) * vertexColor;
    float grey = dot(picture.rgb, vec3(0.299, 0.587, 0.114));
    vec3 muted = mix(mix(picture.rgb, vec3(grey), greyness), silhouette.rgb, silhouette.a);
    fragment = vec4(muted, picture.a * fade);
}
