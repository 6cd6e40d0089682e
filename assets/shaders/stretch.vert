// One triangle that covers the screen, showing the scene drawn at fewer pixels.

out vec2 sceneUv;

void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(corner, 0.0, 1.0);
  sceneUv = corner * 0.5 + 0.5;
}
