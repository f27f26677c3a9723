# Draws a small scene headless to a PNG: a look at sprites, terrain, lines and text without the game.
kelto_program(kelto-render-demo tools/render-demo/render_demo.cpp)
