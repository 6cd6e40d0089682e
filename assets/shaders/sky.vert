// One triangle that covers the screen, behind everything.

out float height;  // -1 at the bottom edge, 1 at the top

void main() {
  vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
  gl_Position = vec4(corner, 1.0, 1.0);
  height = corner.y;
}
