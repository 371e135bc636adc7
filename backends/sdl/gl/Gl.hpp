// The one include for OpenGL entry points in the SDL backend. libepoxy resolves them for whichever
// context is current (GLX on a desktop, EGL on the offscreen driver).
#pragma once

#include <epoxy/gl.h>
