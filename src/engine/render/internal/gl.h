#pragma once
// The one place the engine's drawing code takes the GL ES 3.0 declarations from.
#include <GLES3/gl3.h>
