in vec4 albedo;
centroid in vec3 light;
centroid in vec3 shine;
in vec3 shadow;
in vec2 tileUv;

uniform sampler2D textures[1];

out vec4 pixel;

void main() {
  vec4 surface = vec4(albedo.rgb * albedo.a, albedo.a);
#if TEXTURES > 0
  vec4 paint = texture(textures[0], tileUv);
  surface = paint + surface * (1.0 - paint.a);
#endif
  float shade = shadow.z * clamp(2.2 - 2.2 * dot(shadow.xy, shadow.xy), 0.0, 1.0);
  // Shadows keep some blue, which looks cleaner than grey.
  pixel = vec4((surface.rgb * light + shine) * (1.0 - shade * vec3(1.0, 1.0, 0.7)), surface.a);
}
