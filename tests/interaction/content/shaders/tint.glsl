--- vertex
uniform mat4 viewProjection;
uniform mat4 modelMatrix;
in vec3 position;
void main() { gl_Position = viewProjection * modelMatrix * vec4(position, 1.0); }
--- fragment
uniform vec4 _Tint;
uniform float _Red;
out vec4 fragment;
void main() { fragment = vec4(max(_Tint.r, _Red), _Tint.g, _Tint.b, 1.0); }
