// Nothing but the one texture, which a software renderer draws on its fastest path.

in vec2 pictureUv;

uniform sampler2D textures[1];

out vec4 pixel;

void main() { pixel = texture(textures[0], pictureUv); }
