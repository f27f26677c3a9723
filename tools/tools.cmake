include(tools/render-demo/render_demo.cmake)
