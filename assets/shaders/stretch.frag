in vec2 sceneUv;

uniform sampler2D textures[1];

out vec4 pixel;

void main() { pixel = texture(textures[0], sceneUv); }
