// One triangle that covers the screen, with a picture of the whole screen laid over it.

out vec2 pictureUv;

void main() {
  vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
  gl_Position = vec4(corner, 0.0, 1.0);
  pictureUv = corner * 0.5 + 0.5;
}
