in float height;

uniform vec3 skyColors[3];  // top, middle, bottom

out vec4 pixel;

void main() {
  // A parabola through the three colours has no visible crease; the dither hides its steps.
  vec3 slope = (skyColors[0] - skyColors[2]) * 0.5;
  vec3 bend = (skyColors[0] + skyColors[2]) * 0.5 - skyColors[1];
  float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
  pixel = vec4(skyColors[1] + (slope + bend * height) * height + dither / 255.0, 1.0);
}
