// Unlit, textured triangles: sprites and particles in the scene, and the whole UI.

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float textureSlot;

uniform mat4 worldToClip;
// Each texture's card copy may hold only its top left part.
uniform vec2 uvScales[TEXTURES];

out vec2 pictureUv;
out vec4 tint;
flat out float slot;

void main() {
  gl_Position = worldToClip * vec4(position, 1.0);
  pictureUv = uv * uvScales[int(textureSlot)];
  tint = color;
  slot = textureSlot;
}
