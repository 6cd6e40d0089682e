// Compiled once per number of textures, since a software renderer pays for every branch.

in vec2 pictureUv;
in vec4 tint;
flat in float slot;

uniform sampler2D textures[TEXTURES];

out vec4 pixel;

void main() {
  vec4 texel = texture(textures[0], pictureUv);
#if TEXTURES > 1
  if (slot == 1.0) texel = texture(textures[1], pictureUv);
#endif
#if TEXTURES > 2
  if (slot == 2.0) texel = texture(textures[2], pictureUv);
#endif
#if TEXTURES > 3
  if (slot == 3.0) texel = texture(textures[3], pictureUv);
#endif
  pixel = texel * tint;
}
