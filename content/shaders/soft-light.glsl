// The garden's soft light, drawn over the whole view: the light parts bloom a little, the colours
// warm towards the hour's sun, and the corners fall off into a gentle shade.
--- vertex screen
--- fragment
uniform sampler2D sourceTexture;
uniform float bloom;     // how much of the light's halo is added
uniform float spread;    // the halo's reach, in parts of the picture's width
uniform vec4 warmth;     // the colour the picture leans towards
uniform float vignette;  // how dark the corners get
in vec2 uv;
out vec4 fragment;
vec3 bright(vec2 at) {
    vec3 c = texture(sourceTexture, at).rgb;
    return max(c - vec3(0.6), vec3(0.0));
}
void main() {
    vec3 base = texture(sourceTexture, uv).rgb;
    vec2 x = vec2(spread, 0.0);
    vec2 y = vec2(0.0, spread * 0.5625);
    vec3 halo = bright(uv + x) + bright(uv - x) + bright(uv + y) + bright(uv - y);
    halo += 0.5 * (bright(uv + 2.0 * x) + bright(uv - 2.0 * x) + bright(uv + 2.0 * y) + bright(uv - 2.0 * y));
    vec3 colour = base + halo * (bloom / 6.0);
    colour = mix(colour, colour * warmth.rgb, warmth.a);
    vec2 centre = uv - vec2(0.5);
    float fall = smoothstep(0.35, 0.85, length(centre * vec2(1.0, 1.3)));
    fragment = vec4(colour * (1.0 - vignette * fall), 1.0);
}
