// Lit meshes, drawn in instances. The soft light is worked out here, once per vertex.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in mat4 world;
layout(location = 8) in vec4 color;
layout(location = 9) in vec4 specular;  // a: strength of the highlight
layout(location = 10) in vec4 emission;  // a: strength of the rim light

uniform mat4 worldToClip;
uniform vec2 uvScale;  // for the part of the texture that the card holds
uniform vec3 eye;
uniform vec3 ambient;
uniform vec3 sun;
uniform vec3 towardsSun;
uniform vec2 haze;  // start, share per unit
uniform vec3 hazeColor;
uniform vec4 shadowSource;  // w: radius
uniform vec2 shadowFall;    // reach, darkness

// "centroid" keeps multisampling from reading beyond a thin bevel, which would speckle its edge.
out vec4 albedo;
centroid out vec3 light;
centroid out vec3 shine;
out vec3 shadow;  // xy: offset from the shadow's centre in radii, z: darkness
out vec2 tileUv;

void main() {
  vec3 place = (world * vec4(position, 1.0)).xyz;
  gl_Position = worldToClip * vec4(place, 1.0);

  // Dividing by the squared scale keeps normals true under a squash.
  mat3 axes = mat3(world);
  vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  vec3 facing = normalize(axes * (normal / squaredScale));
  vec3 towardsEye = normalize(eye - place);

  albedo = color;
  tileUv = uv * uvScale;
  float sunlit = max(dot(facing, towardsSun) * 0.8 + 0.2, 0.0);
  light = (ambient * (0.9 + 0.1 * facing.y) + sun * sunlit) * vertexColor.rgb;

  float highlight = pow(max(dot(facing, normalize(towardsSun + towardsEye)), 0.0), 40.0);
  float rim = pow(clamp(1.0 - dot(facing, towardsEye), 0.0, 1.0), 2.5);
  shine = emission.rgb + specular.rgb * (highlight * specular.a + rim * emission.a);

  float hazy = clamp((distance(eye, place) - haze.x) * haze.y, 0.0, 0.5);
  light *= 1.0 - hazy;
  shine = mix(shine, hazeColor * color.a, hazy);

  float drop = (shadowSource.y - place.y) / shadowFall.x;
  float darkness = drop > 0.0 && drop < 1.0 ? shadowFall.y * (1.0 - drop * drop) : 0.0;
  float radius = shadowSource.w * (1.0 - 0.3 * clamp(drop, 0.0, 1.0));
  shadow = vec3((place.xz - shadowSource.xz) / radius, darkness * smoothstep(0.0, 0.5, facing.y));
}
